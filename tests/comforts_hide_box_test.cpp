// Hiding the box to look at the picture: what stays drawn and what goes,
// that every way back brings it back and does nothing else, that auto-forward
// and skip wait for it, and where it cannot be hidden.
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "comforts/auto_forward.h"
#include "comforts/control_bar.h"
#include "comforts/help_panel.h"
#include "comforts/spoken_text.h"
#include "core/room_names.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// The branching chapter on what it shows `line` presses after its first line
// (0), the question answered with its second answer, with the bar beside the
// room.
HeadlessGame game_at_line(int line) {
    HeadlessGame game = branching_game();
    game.comforts().set_letterbox(wide_screen());
    game.start("rm_chapter", 2);
    for (int press = 0; press <= line; ++press) {
        answers_standing(game).empty() ? game.tap() : game.key(keys::digit_2);
    }
    return game;
}

// Reads the place from a bar of its own, given the same letterbox as game_at_line, so a test can
// have it before it builds a game. It relies on the history button being first in the bar's list.
RoomArea history_icon() {
    ControlBar bar;
    bar.set_letterbox(wide_screen());
    return bar.buttons()[0].area;
}

// What the picture is made of: the backgrounds and the speakers' portraits.
std::vector<DrawCommand> picture_of(const std::vector<DrawCommand>& commands) {
    // Keeps whole commands in their drawing order, so a test can compare the result directly with
    // a frame. Portraits are known by the sprite names the cast gives Chris and Marelle; a third
    // speaker's portrait would be left out until added here.
    std::vector<DrawCommand> picture;
    for (const DrawCommand& command : commands) {
        const bool portrait = command.kind == DrawCommand::Kind::sprite &&
                              (command.name == real_cast().find("Chris")->portrait ||
                               command.name == real_cast().find("Marelle")->portrait);
        if (command.kind == DrawCommand::Kind::background || portrait) {
            picture.push_back(command);
        }
    }
    return picture;
}

// The bar is drawn into a display list of its own, apart from the room's frame, so its absence has
// to be checked separately.
std::size_t bar_commands(HeadlessGame& game) {
    DisplayList bar;
    game.comforts().draw_bar(bar);
    return bar.commands().size();
}

// Also false when no hide was ever traced, so a false answer proves a return only where the box is
// known to have been hidden before.
bool hidden_in_trace(const HeadlessGame& game) {
    const auto hide = game.last("hide");
    return hide && std::get<bool>(*hide->field("on"));
}

// One frame to hide the box over: line goes to game_at_line, and portrait says whether a speaker's
// picture must stay beside the background.
struct Scene {
    const char* name;
    int line;  // the frame on show; 2 is the question, 6 the end picture
    bool portrait;
};

TEST(HideBox, LeavesThePictureAndPortraitAndDrawsNoBoxLabelButtonsOrBar) {
    for (const Scene& scene : {Scene{"narration", 0, false}, Scene{"Chris speaking", 1, true},
                               Scene{"the question", 2, false}, Scene{"the end picture", 6, false}}) {
        SCOPED_TRACE(scene.name);
        HeadlessGame game = game_at_line(scene.line);
        game.tick({InputEvent::key_down(keys::tab)});  // a lit answer button, at the question
        // A copy, taken with the box on show, since the frame is drawn again by the ticks that
        // follow.
        const std::vector<DrawCommand> shown = game.frame().commands();
        ASSERT_GT(bar_commands(game), 0u);
        const std::size_t steps_before = steps(game);

        game.key(keys::d);
        EXPECT_TRUE(game.comforts().box_hidden());
        EXPECT_TRUE(hidden_in_trace(game));
        EXPECT_EQ(game.frame().commands(), picture_of(shown));
        // Guards the comparison above, which two empty lists would pass as well: one background,
        // and a second command only where Chris speaks.
        EXPECT_EQ(picture_of(shown).size(), scene.portrait ? 2u : 1u);
        EXPECT_EQ(bar_commands(game), 0u);

        game.key(keys::d);  // the key that hid it brings it back, as any other
        EXPECT_FALSE(game.comforts().box_hidden());
        // At the question this covers the button lit by Tab too: hiding the box must not lose the
        // focus.
        EXPECT_EQ(game.frame().commands(), shown);
        EXPECT_GT(bar_commands(game), 0u);
        EXPECT_EQ(steps(game), steps_before);
    }
}

// No letterbox is set here, so there is no bar beside the room and the auto-forward badge is drawn
// in the room's own frame, where hiding must remove it.
TEST(HideBox, WithoutABarTheBadgesGoToo) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    // Counted before auto-forward is switched on, so that the larger count afterwards shows the
    // badge really was there to be hidden.
    const std::size_t without_badge = game.frame().commands().size();
    game.key(keys::a);
    const std::vector<DrawCommand> with_badge = game.frame().commands();
    ASSERT_GT(with_badge.size(), without_badge);
    game.key(keys::d);
    EXPECT_EQ(game.frame().commands(), picture_of(with_badge));
}

// The events of one way back are all given in a single tick, press and release together.
struct WayBack {
    const char* name;
    std::vector<InputEvent> input;
};

TEST(HideBox, EveryPressKeyButtonOrNotchBringsItBackAndDoesNothingElse) {
    const RoomArea icon = history_icon();
    const double icon_x = icon.x + icon.width / 2;
    const double icon_y = icon.y + icon.height / 2;
    // Most of these have a meaning of their own when the box is on show, such as a step, an
    // answer, the history, the help or skip. The tap on the icon also shows that a hidden bar
    // takes no press.
    const WayBack ways[] = {
        {"a tap", {InputEvent::press(400, 300), InputEvent::release(400, 300)}},
        {"a tap on the bar's history icon",
         {InputEvent::press(icon_x, icon_y), InputEvent::release(icon_x, icon_y)}},
        {"Space", {InputEvent::key_down(keys::space), InputEvent::key_up(keys::space)}},
        {"the answer key 1", {InputEvent::key_down(keys::digit_1), InputEvent::key_up(keys::digit_1)}},
        {"Escape", {InputEvent::key_down(keys::escape), InputEvent::key_up(keys::escape)}},
        {"H", {InputEvent::key_down(keys::h), InputEvent::key_up(keys::h)}},
        {"F1", {InputEvent::key_down(keys::f1), InputEvent::key_up(keys::f1)}},
        {"the skip key", {InputEvent::key_down(keys::left_ctrl), InputEvent::key_up(keys::left_ctrl)}},
        {"the middle button",
         {InputEvent::key_down(keys::middle_button), InputEvent::key_up(keys::middle_button)}},
        {"the pad's A", {InputEvent::pad_button(pad_buttons::a)}},
        {"the pad's right shoulder", {InputEvent::pad_button(pad_buttons::right_shoulder)}},
        {"the wheel up", {InputEvent::wheel(1)}},
        {"the wheel down", {InputEvent::wheel(-1)}},
    };
    for (const int line : {1, 2}) {  // a line, and the question with its buttons
        for (const WayBack& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (line == 2 ? " at the question" : " on a line"));
            // A new game for each pair of place and input, so nothing one way back leaves behind
            // can help or spoil the next.
            HeadlessGame game = game_at_line(line);
            const std::size_t before = steps(game);
            // Taken before the hiding, which adds one record; the way back adds the second. A
            // third would mean the press had also done its usual work.
            const std::size_t records_before = game.trace.records().size();
            game.key(keys::d);
            game.tick(way.input);
            EXPECT_FALSE(game.comforts().box_hidden());
            EXPECT_EQ(steps(game), before);
            EXPECT_FALSE(game.runtime().ended());
            EXPECT_FALSE(game.comforts().history_open());
            EXPECT_FALSE(game.comforts().help_open());
            EXPECT_FALSE(game.comforts().skip().on());
            EXPECT_EQ(game.store().last_answer, 0);
            // Hidden and back: nothing else was traced.
            ASSERT_EQ(game.trace.records().size(), records_before + 2);
            EXPECT_FALSE(hidden_in_trace(game));
            // The next press is the player's as ever (no release was left to swallow it).
            game.tap();
            EXPECT_EQ(steps(game), before + 1);
        }
    }
}

// D is often still down just after it hid the box. If its repeats, or its release, counted as a
// new press, the box would come back under the player's finger.
TEST(HideBox, APointerMovingOrAKeyHeldDownRepeatingLeavesItHidden) {
    HeadlessGame game = game_at_line(1);
    game.key(keys::d);
    game.tick({InputEvent::motion(300, 200), InputEvent::release(300, 200),
               InputEvent::key_down(keys::d, true), InputEvent::key_up(keys::d)});
    EXPECT_TRUE(game.comforts().box_hidden());
}

TEST(HideBox, AutoForwardWaitsAndReadsTheLineAfreshOnceItIsBack) {
    HeadlessGame game = game_at_line(0);
    game.key(keys::a);
    game.key(keys::d);
    const std::size_t before = steps(game);
    // Far longer than the line's pause, so a countdown that went on behind the hidden box would
    // show as a step.
    game.ticks(2000);
    EXPECT_EQ(steps(game), before);
    // With the box hidden the runtime must foresee no tick at which something happens by itself.
    EXPECT_EQ(game.runtime().quiet_ticks_ahead(), quiet_for_ever);

    // This tap only brings the box back, and the tick it is traced at is where the pause must
    // start counting from nothing.
    game.tap();
    const std::int64_t back = game.last("hide")->tick;
    game.ticks(1000);
    ASSERT_GT(steps(game), before);
    const std::int64_t pause = AutoForward{}.pause_ticks(character_count("The office was quiet at nine."));
    // Records count from zero, so with `before` steps already made this index is the first step
    // after the return. Ticks spent on the line before it was hidden would make it come too early.
    EXPECT_EQ(game.records("step")[before].tick, back + pause);
}

TEST(HideBox, SkipWaitsAndGoesOnOnceItIsBack) {
    // Declared before the game, which is handed a pointer to it and so must not outlive it.
    MemorySaveStorage preferences;
    // The story is new to this player, so skip needs leave to pass over unread lines, or it would
    // have nothing here to run through.
    preferences.text_ = "[preferences]\nskip_unread=1\n";
    HeadlessGame game = branching_game(ComfortServices{.preferences = &preferences});
    ASSERT_TRUE(game.comforts().load_preferences().empty());
    game.start("rm_chapter", 2);
    game.tap();
    // Given as an action rather than a key press, so no key is held or released and skip stays on
    // by itself.
    game.comforts().take(PlayerAction::skip);
    game.key(keys::d);
    const std::size_t before = steps(game);
    game.ticks(300);
    EXPECT_EQ(steps(game), before);
    EXPECT_TRUE(game.comforts().skip().on());
    // The press must be used up by the return: it opens no history, makes no step, and leaves skip
    // on to run in the ticks that follow.
    game.tick({InputEvent::pad_button(pad_buttons::b)});
    EXPECT_FALSE(game.comforts().history_open());
    EXPECT_EQ(steps(game), before) << "the tick that brought it back is the player's";
    game.ticks(60);
    EXPECT_EQ(answers_standing(game).size(), 3u) << "skip ran on to the choice";
}

TEST(HideBox, OnTheCardAndInTheMenusTheKeyDoesNothing) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);  // the card
    const std::vector<DrawCommand> card = game.frame().commands();
    game.key(keys::d);
    // The pad's right shoulder is tried beside D, since neither may hide anything while the card
    // stands.
    game.tick({InputEvent::pad_button(pad_buttons::right_shoulder)});
    EXPECT_FALSE(game.comforts().box_hidden());
    EXPECT_EQ(game.frame().commands(), card);
    // The help panel there offers no Hide box control: a tap on its place only closes the panel.
    game.key(keys::f1);
    const Area& hide = HelpPanel::hide_box_control;
    game.tap(hide.centre_x(), hide.centre_y());
    EXPECT_FALSE(game.comforts().help_open());
    EXPECT_FALSE(game.comforts().box_hidden());

    HeadlessGame menu = branching_game();
    menu.start(menu_room_name);
    menu.key(keys::d);
    EXPECT_FALSE(menu.comforts().box_hidden());
    // An empty trace shows the key was ignored, not that the box was hidden and brought back at
    // once.
    EXPECT_TRUE(menu.records("hide").empty());
}

TEST(HideBox, TouchHidesItFromTheHelpPanelAndTheKeyDoesFromThere) {
    HeadlessGame game = game_at_line(1);
    game.key(keys::f1);
    const Area& hide = HelpPanel::hide_box_control;
    // One tap does both: it closes the help and hides the box, so the same tap must not then count
    // as the press that brings it back.
    game.tap(hide.centre_x(), hide.centre_y());
    EXPECT_FALSE(game.comforts().help_open());
    EXPECT_TRUE(game.comforts().box_hidden());
    game.tap();
    EXPECT_FALSE(game.comforts().box_hidden());

    game.key(keys::f1);
    game.key(keys::d);  // closes the help and hides, as O opens the settings in its place
    EXPECT_FALSE(game.comforts().help_open());
    EXPECT_TRUE(game.comforts().box_hidden());
}

TEST(HideBox, PlayingTheChapterAfreshUnderItBringsItBack) {
    HeadlessGame game = game_at_line(1);
    game.key(keys::d);
    game.runtime().restart_room_now();  // as an edit of the script read again does
    // The restart is called from outside a tick, so one tick is run before the box is looked at.
    game.tick();
    EXPECT_FALSE(game.comforts().box_hidden());
    EXPECT_FALSE(hidden_in_trace(game));
}

TEST(HideBox, SelfVoicingSaysItHidesAndComesBack) {
    HeadlessGame game = game_at_line(1);
    game.key(keys::v);
    // Reads the newest speech record at the moment of the call, without checking that there is
    // one, so use it only after something has been spoken.
    const auto said = [&] { return std::get<std::string>(*game.last("speak")->field("text")); };
    game.key(keys::d);
    EXPECT_EQ(said(), spoken_box_hidden);
    game.key(keys::space);
    EXPECT_EQ(said(), spoken_box_shown);
}

TEST(HideBox, AnInputFileNamesTheMiddleButtonAndThePadsShoulder) {
    // The number opening each row is the tick its input falls on, and a key's name may hold a
    // space.
    const InputScriptResult script =
        read_input_script("3 key Middle Button\n4 pad RightShoulder\n", "input.txt");
    ASSERT_TRUE(script.faults.empty());
    EXPECT_EQ(script.schedule.at(3).front().key, keys::middle_button);
    EXPECT_EQ(script.schedule.at(4).front().key, pad_buttons::right_shoulder);
    // Keys and pad buttons share the field `key`, so the kind is checked as well to tell them
    // apart.
    EXPECT_EQ(script.schedule.at(4).front().kind, InputEvent::Kind::pad_button);
}

}  // namespace
}  // namespace velune::testing
