// Keyboard, gamepad and pointer play of the rooms with controls: the focus
// moves in reading order and starts on nothing, Return, Space and A press the
// focused control exactly as a tap on it would, and the focused or hovered
// control is lit without anything else on the screen changing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless_game.h"
#include "story/answer_plate.h"

namespace velune::testing {
namespace {

ChapterScript chapter_with_a_choice() {
    return script_from_text(
        "chapter: 1\nlabel: Chapter 01\ntitle: \"   New Hire\"\nmusic: bgm_calm\n\n"
        "story bg=57: The first line.\n"
        "choice: Which way?\n  a: Left\n  b: Right\n  c: Straight\n"
        "branch a c:\n  story: Not that way.\nbranch b:\n  story: That way.\nrejoin\n"
        "story: The last line.\nend\nrestart\n");
}

std::vector<std::string> focus_names(const HeadlessGame& game) {
    std::vector<std::string> names;
    for (const TraceRecord& record : game.records("focus")) {
        names.push_back(record.text("control"));
    }
    return names;
}

// What the player asks for, by keyboard or by gamepad.
enum class Ask { press, next, previous };

struct Controller {
    const char* name;
    InputEvent press;
    InputEvent next;
    InputEvent previous;
};

const Controller keyboard{"keyboard", InputEvent::key_down(keys::return_key), InputEvent::key_down(keys::tab),
                          InputEvent::key_down(keys::back_tab)};
const Controller gamepad{"gamepad", InputEvent::pad_button(pad_buttons::a),
                         InputEvent::pad_button(pad_buttons::down), InputEvent::pad_button(pad_buttons::up)};

class ControllerPlay : public ::testing::TestWithParam<Controller> {
  protected:
    void ask(Ask what, int times = 1) {
        for (int i = 0; i < times; ++i) {
            const Controller& controller = GetParam();
            game.tick({what == Ask::press  ? controller.press
                       : what == Ask::next ? controller.next
                                           : controller.previous});
        }
    }
    HeadlessGame game{{chapter_with_a_choice()}};
};

TEST_P(ControllerPlay, GoesFromTheSplashThroughAChoiceAndTheCreditsToQuit) {
    game.start("myroom_splash");
    ask(Ask::press);  // the splash gives way to the title
    ASSERT_EQ(game.runtime().room_name(), "myroom_title");
    ask(Ask::press);
    ASSERT_EQ(game.runtime().room_name(), "myroom_mainmenu");
    ask(Ask::next, 3);  // New game, Continue, Credits
    ask(Ask::press);
    ASSERT_EQ(game.runtime().room_name(), "myroom_credits");
    ask(Ask::next);  // Back, the first control of the row along the bottom
    ask(Ask::press);
    ASSERT_EQ(game.runtime().room_name(), "myroom_mainmenu");
    EXPECT_EQ(game.records("play").back().text("sound"), "sfx_girl_laugh");  // the Back button's own laugh
    ask(Ask::next);
    ask(Ask::press);
    ASSERT_EQ(game.runtime().room_name(), "rm_chapter");
    ask(Ask::press, 2);  // past the card and the first line to the choice
    ASSERT_EQ(answers_standing(game), (std::vector<int>{0, 1, 2}));
    ask(Ask::next, 2);
    ask(Ask::press);
    EXPECT_EQ(game.store().last_answer, 1);
    EXPECT_TRUE(answers_standing(game).empty());
    EXPECT_EQ(chapter_of(game)->shown_line, "That way.");

    game.key(keys::backspace);  // back to the start of the game, which no gamepad button asks for
    ask(Ask::press, 2);
    ASSERT_EQ(game.runtime().room_name(), "myroom_mainmenu");
    ask(Ask::previous, 2);  // from nothing back to the sound toggle, then Quit
    ask(Ask::press);
    EXPECT_TRUE(game.runtime().ended());
    EXPECT_EQ(focus_names(game),
              (std::vector<std::string>{"button_newgame", "button_continue", "button_credits", "button_back",
                                        "button_newgame", "button_choice_a", "button_choice_b",
                                        "button_sound", "button_quit"}));
}

INSTANTIATE_TEST_SUITE_P(Controllers, ControllerPlay, ::testing::Values(keyboard, gamepad),
                         [](const auto& test) { return std::string(test.param.name); });

// Every record but the focus moves, with its tick.
std::vector<std::string> trace_without_focus(const HeadlessGame& game) {
    std::vector<std::string> lines;
    for (const TraceRecord& record : game.trace.records()) {
        if (record.event != "focus") {
            lines.push_back(record.to_json());
        }
    }
    return lines;
}

TEST(ControlFocus, PressingTheFocusedControlIsATapOnItInEveryRoom) {
    struct Case {
        const char* room;
        int steps;  // Tabs to the control
        double x, y;
    };
    // Credits in the menu, a link in the credits (which also returns to the
    // menu), the second answer of a choice.
    for (const Case& c : {Case{"myroom_mainmenu", 3, 400, 340}, Case{"myroom_credits", 3, 400, 416},
                          Case{"rm_chapter", 2, 370, 280}}) {
        SCOPED_TRACE(c.room);
        HeadlessGame tapped{{chapter_with_a_choice()}};
        HeadlessGame keyed{{chapter_with_a_choice()}};
        for (HeadlessGame* game : {&tapped, &keyed}) {
            game->start(c.room);
            if (std::string(c.room) == "rm_chapter") {
                game->tap();
                game->tap();
            }
        }
        tapped.ticks(c.steps);
        tapped.tick({InputEvent::press(c.x, c.y), InputEvent::release(c.x, c.y)});
        for (int step = 0; step < c.steps; ++step) {
            keyed.key(keys::tab);
        }
        keyed.key(keys::return_key);
        EXPECT_EQ(trace_without_focus(keyed), trace_without_focus(tapped));
        EXPECT_EQ(keyed.runtime().room_name(), tapped.runtime().room_name());
        EXPECT_EQ(keyed.store().story_frame, tapped.store().story_frame);
    }
}

TEST(ControlFocus, WithNothingFocusedTheKeysKeepTheirOwnMeaning) {
    HeadlessGame title;
    title.start("myroom_title");
    title.key(keys::space);
    EXPECT_EQ(title.runtime().room_name(), "myroom_mainmenu");

    HeadlessGame game{{chapter_with_a_choice()}};
    game.start("rm_chapter");
    game.key(keys::right_arrow);  // no control stands: the right arrow is the next line
    game.key(keys::return_key);
    ASSERT_EQ(answers_standing(game).size(), 3U);
    const double frame = game.store().story_frame;
    game.key(keys::return_key);  // a tap beside the buttons, as before
    EXPECT_EQ(game.store().story_frame, frame);
    EXPECT_EQ(answers_standing(game).size(), 3U);
    game.key(keys::right_arrow);  // with buttons up, the right arrow moves the focus
    EXPECT_EQ(focus_names(game), (std::vector<std::string>{"button_choice_a"}));
    game.key(keys::digit_3);  // the answer keys answer whatever is focused
    EXPECT_EQ(game.store().last_answer, 2);
    EXPECT_EQ(game.runtime().focused_control(), nullptr);
}

TEST(ControlFocus, MovesInReadingOrderWrapsRoundAndStartsAfreshInEachRoom) {
    HeadlessGame game;
    game.start("myroom_mainmenu");
    EXPECT_EQ(game.runtime().focused_control(), nullptr);
    game.key(keys::up_arrow);  // from nothing backwards: the last control
    game.key(keys::down_arrow);
    game.key(keys::down_arrow);
    game.key(keys::left_arrow);
    EXPECT_EQ(focus_names(game), (std::vector<std::string>{"button_sound", "button_newgame",
                                                           "button_continue", "button_newgame"}));
    for (int step = 0; step < 5; ++step) {
        game.key(keys::tab);
    }
    EXPECT_EQ(game.runtime().focused_control()->name(), "button_newgame");

    game.key(keys::tab);
    game.key(keys::tab);
    game.key(keys::return_key);  // from New game on to Credits, and into the credits
    ASSERT_EQ(game.runtime().room_name(), "myroom_credits");
    EXPECT_EQ(game.runtime().focused_control(), nullptr);
    std::vector<std::string> order;
    for (const Object* control : game.runtime().controls()) {
        order.push_back(control->name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"button_back", "button_credits_twitter",
                                               "button_credits_facebook", "button_moregames"}));
}

// The glows of the frame, one round each lit control: nothing else glows in the menu.
std::vector<DrawCommand> highlights(const DisplayList& frame) {
    std::vector<DrawCommand> found;
    for (const DrawCommand& command : frame.commands()) {
        if (command.kind == DrawCommand::Kind::shape && command.shape.paint == ShapeDraw::Paint::glow) {
            found.push_back(command);
        }
    }
    return found;
}

std::size_t shapes_in(const DisplayList& frame) {
    return static_cast<std::size_t>(
        std::count_if(frame.commands().begin(), frame.commands().end(),
                      [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::shape; }));
}

TEST(ControlHighlight, LightsTheControlUnderThePointerOverItsOwnDrawingAndMovesNothing) {
    HeadlessGame plain;
    HeadlessGame pointed;
    plain.start("myroom_mainmenu");
    pointed.start("myroom_mainmenu");
    plain.tick();
    pointed.tick({InputEvent::motion(400, 404)});  // over Quit
    ASSERT_FALSE(highlights(pointed.frame()).empty());
    EXPECT_TRUE(highlights(plain.frame()).empty());
    // The room's own drawing comes first and is untouched; the glow lies round Quit.
    const auto& lit = pointed.frame().commands();
    const auto& bare = plain.frame().commands();
    ASSERT_EQ(lit.size(), bare.size() + shapes_in(pointed.frame()));
    EXPECT_TRUE(std::equal(bare.begin(), bare.end(), lit.begin()));
    const auto quit = pointed.runtime().objects_named("button_quit").front()->sprite_area();
    for (const DrawCommand& ring : highlights(pointed.frame())) {
        EXPECT_LE(ring.shape.left, quit->left);
        EXPECT_GE(ring.shape.right, quit->right);
        EXPECT_LE(ring.shape.top, quit->top);
        EXPECT_GE(ring.shape.bottom, quit->bottom);
    }
    EXPECT_EQ(pointed.frame().draw_opacity(), plain.frame().draw_opacity());

    pointed.tick({InputEvent::motion(20, 20)});  // off every control
    EXPECT_TRUE(highlights(pointed.frame()).empty());
}

TEST(ControlHighlight, FocusAndHoverLightTwoControlsAndATapAloneLightsNone) {
    HeadlessGame game;
    game.start("myroom_mainmenu");
    game.tap(750, 430);  // a touch on the sound toggle: no pointer stays behind
    EXPECT_TRUE(highlights(game.frame()).empty());
    game.key(keys::tab);
    const std::size_t one = highlights(game.frame()).size();
    EXPECT_GT(one, 0U);
    game.tick({InputEvent::motion(400, 404)});
    EXPECT_EQ(highlights(game.frame()).size(), 2 * one);
    game.tick({InputEvent::motion(400, 212)});  // over the focused control itself: lit once
    EXPECT_EQ(highlights(game.frame()).size(), one);
    InputEvent dragged = InputEvent::motion(400, 404);
    dragged.by_touch = true;  // a finger leaves no pointer over Quit
    game.tick({dragged});
    EXPECT_EQ(highlights(game.frame()).size(), one);
}

// The answers' sprite is as tall as the two-line plate: a one-line answer's
// ring must hug its plate, not hang half a plate below it.
TEST(ControlHighlight, LightsAnAnswerRoundTheHeightOfItsOwnPlate) {
    HeadlessGame game{
        {script_from_text("chapter: 1\nlabel: Chapter 01\ntitle: \"   New Hire\"\nmusic: bgm_calm\n\n"
                          "story bg=57: The first line.\n"
                          "choice: Which way?\n  a: Left\n  b: Right#and on\n"
                          "branch a:\n  story: Not that way.\nbranch b:\n  story: That way.\nrejoin\n"
                          "story: The last line.\nend\nrestart\n")}};
    game.start("rm_chapter");
    game.tap();
    game.tap();  // the choice
    for (const auto& [name, plate_height] :
         {std::pair{"button_choice_a", AnswerPlate::one_line_height},
          std::pair{"button_choice_b", AnswerPlate::one_line_height + AnswerPlate::line_spacing}}) {
        game.key(keys::tab);
        const Object* answer = game.runtime().focused_control();
        ASSERT_NE(answer, nullptr);
        ASSERT_EQ(answer->name(), name);
        const std::vector<DrawCommand> rings = highlights(game.frame());
        ASSERT_FALSE(rings.empty());
        const Area frame = *answer->sprite_area();
        for (const DrawCommand& ring : rings) {
            EXPECT_NEAR(ring.shape.top, frame.top, 4) << name;
            EXPECT_NEAR(ring.shape.bottom, frame.top + plate_height, 4) << name;
            EXPECT_NEAR(ring.shape.left, frame.left, 4) << name;
            EXPECT_NEAR(ring.shape.right, frame.right, 4) << name;
        }
    }
}

TEST(GamepadComforts, BXYAndStartReachTheHistoryAutoVoiceAndHelp) {
    HeadlessGame game{{chapter_with_a_choice()}};
    game.start("rm_chapter");
    game.tick({InputEvent::pad_button(pad_buttons::a)});  // past the card
    const auto pad = [&](int button) { game.tick({InputEvent::pad_button(button)}); };
    pad(pad_buttons::b);
    pad(pad_buttons::up);  // scrolls the history, and moves no focus
    pad(pad_buttons::b);
    pad(pad_buttons::x);
    pad(pad_buttons::x);
    pad(pad_buttons::y);
    pad(pad_buttons::start);
    pad(pad_buttons::a);  // any button closes the help, and reads on no further
    const std::vector<std::string> expected{"history", "history", "auto", "auto", "voice", "help", "help"};
    std::vector<std::string> events;
    for (const TraceRecord& record : game.trace.records()) {
        if (std::find(expected.begin(), expected.end(), record.event) != expected.end()) {
            events.push_back(record.event);
        }
    }
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(game.records("focus").empty());
    EXPECT_EQ(chapter_of(game)->shown_line, "The first line.");
}

}  // namespace
}  // namespace velune::testing
