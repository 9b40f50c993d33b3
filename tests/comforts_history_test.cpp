// The history panel and the help panel over the story: what they record and
// show, how they open and close, and that no press reaches the story while
// one is open, while with both closed every press steps as before.
#include <gtest/gtest.h>

#include "comforts/control_bar.h"
#include "comforts/history_panel.h"
#include "comforts/key_guide.h"
#include "comforts/reading_history.h"
#include "core/store.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// The texts drawn this tick, in drawing order.
std::vector<std::string> texts_drawn(const HeadlessGame& game) {
    std::vector<std::string> texts;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::text) {
            texts.push_back(command.text);
        }
    }
    return texts;
}

// Compares the whole text of a command, so a part of a drawn text is not found.
bool drawn(const HeadlessGame& game, std::string_view text) {
    const auto texts = texts_drawn(game);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Six inputs give five entries: the card, the narration, Chris's line, the question and the reply.
// The tap beside the buttons shows the question again without recording it twice, and the chosen
// answer is kept in the question's own entry.
TEST(History, RecordsTheCardLinesAndTheQuestionWithItsAnswer) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap();          // the question
    game.tap();          // beside the buttons: the same question again
    game.tap(370, 280);  // the second answer, and its first line
    const auto& entries = game.comforts().history().entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].kind, HistoryEntry::Kind::chapter);
    EXPECT_EQ(entries[0].text, "Chapter 02");
    // Narration is recorded under the speaker "story"; the panel has to know that name and leave
    // it undrawn.
    EXPECT_EQ(entries[1].speaker, "story");
    EXPECT_EQ(entries[1].text, "The office was quiet at nine.");
    EXPECT_EQ(entries[2].speaker, "Chris");
    EXPECT_EQ(entries[3].kind, HistoryEntry::Kind::question);
    EXPECT_EQ(entries[3].text, "Which app made the company's name?");
    EXPECT_EQ(entries[3].answer, "Tidepool");
    EXPECT_EQ(entries[4].text, "Exactly right.");
}

TEST(History, KeepsTheNewestEntriesUpToItsLimit) {
    ReadingHistory history;
    for (std::size_t line = 0; line < ReadingHistory::most_entries + 50; ++line) {
        history.add_line("story", "line " + std::to_string(line));
    }
    ASSERT_EQ(history.entries().size(), ReadingHistory::most_entries);
    // A floor under the limit, so that lowering it below 200 entries is noticed here.
    EXPECT_GE(ReadingHistory::most_entries, 200u);
    EXPECT_EQ(history.entries().front().text, "line 50");
    EXPECT_EQ(history.entries().back().text, "line " + std::to_string(ReadingHistory::most_entries + 49));
}

TEST(History, OutlivesTheChapterAndTheRestartOfTheRoom) {
    std::vector<ChapterScript> scripts;
    scripts.push_back(script_from_file("tests/data/scripts/unbranched.txt"));
    ChapterScript next = script_from_file("tests/data/scripts/branching.txt");
    // Renumbered to follow the first script directly, whatever number its file gives, so that
    // finishing the one leads on to the other.
    next.number = scripts.front().number + 1;
    scripts.push_back(std::move(next));
    HeadlessGame game(std::move(scripts));
    game.start("rm_chapter", 3);
    const double first = game.store().current_chapter;
    // Ends as soon as the store moves to the next chapter; the bound of 50 makes a story that
    // never gets there fail instead of hanging the test.
    for (int press = 0; press < 50 && game.store().current_chapter == first; ++press) {
        game.tap(370, 200);  // on the first answer when the buttons stand
    }
    game.tap();  // the restart frame: the next chapter's card
    game.key(keys::h);
    EXPECT_TRUE(game.comforts().history_open());
    std::size_t chapters = 0;
    for (const HistoryEntry& entry : game.comforts().history().entries()) {
        chapters += entry.kind == HistoryEntry::Kind::chapter ? 1 : 0;
    }
    // Two chapter entries mean the first card is still remembered after the room was restarted for
    // the second.
    EXPECT_EQ(chapters, 2u);
}

// One way to open the history; the name becomes part of the test's name.
struct Opener {
    const char* name;
    std::vector<InputEvent> input;
};

class HistoryOpeners : public ::testing::TestWithParam<Opener> {};

// Two taps pass the card and the narration and leave Chris's line on show, the one looked for in
// the panel below.
TEST_P(HistoryOpeners, OpenOverTheStoryWithoutAStep) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    const std::size_t before = steps(game);
    const double frame = game.store().story_frame;
    game.tick(GetParam().input);
    EXPECT_TRUE(game.comforts().history_open());
    // Both are checked, since a step could be traced or the frame could move without the other.
    EXPECT_EQ(steps(game), before);
    EXPECT_EQ(game.store().story_frame, frame);
    EXPECT_EQ(std::get<bool>(*game.last("history")->field("open")), true);
    // Opened at its end: the newest line is on show, with the speaker's name.
    EXPECT_TRUE(drawn(game, "Morning. Ready for a question?"));
    EXPECT_TRUE(drawn(game, "Chris"));
}

// The last argument names each case after its opener. GoogleTest accepts no spaces or punctuation
// there, hence "PageUp" in one word.
INSTANTIATE_TEST_SUITE_P(Keys, HistoryOpeners,
                         ::testing::Values(Opener{"H", {InputEvent::key_down(keys::h)}},
                                           Opener{"PageUp", {InputEvent::key_down(keys::page_up)}},
                                           Opener{"WheelUp", {InputEvent::wheel(1)}}),
                         [](const auto& opened) { return std::string(opened.param.name); });

// One way to close the history, with its events given in a single tick.
struct Closer {
    const char* name;
    std::vector<InputEvent> input;
};

class HistoryClosers : public ::testing::TestWithParam<Closer> {};

// A press and its release can arrive in the same tick: if the press closed the panel and the
// release were then passed on, the story would step. The counts of steps and records both guard
// against that.
TEST_P(HistoryClosers, CloseItAndDoNothingElse) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    game.key(keys::h);
    ASSERT_TRUE(game.comforts().history_open());
    const std::size_t before = steps(game);
    const std::size_t records = game.trace.records().size();
    game.tick(GetParam().input);
    EXPECT_FALSE(game.comforts().history_open());
    EXPECT_EQ(steps(game), before) << "the press that closes the history moved the story";
    // Nothing but the closing is traced.
    ASSERT_EQ(game.trace.records().size(), records + 1);
    EXPECT_EQ(game.trace.records().back().event, "history");
    // And the next press steps exactly as before.
    game.tap();
    EXPECT_EQ(steps(game), before + 1);
}

// The wheel turned down closes the panel here only because it opens at its newest end, with
// nothing further down to scroll to.
INSTANTIATE_TEST_SUITE_P(
    Input, HistoryClosers,
    ::testing::Values(Closer{"Tap", {InputEvent::press(400, 300), InputEvent::release(400, 300)}},
                      Closer{"Return", {InputEvent::key_down(keys::return_key)}},
                      Closer{"Space", {InputEvent::key_down(keys::space)}},
                      Closer{"H", {InputEvent::key_down(keys::h)}},
                      Closer{"WheelDownAtTheEnd", {InputEvent::wheel(-1)}}),
    [](const auto& opened) { return std::string(opened.param.name); });

TEST(History, NoPressOrAnswerKeyReachesTheStoryWhileItIsOpen) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap();  // the question, with its buttons
    game.key(keys::h);
    const std::size_t before = steps(game);
    // No release follows, so the panel can't yet tell a tap from a drag and must stay open, or the
    // keys below would reach the story.
    game.tick({InputEvent::press(370, 280)});  // a press on an answer button: the start of a drag
    game.key(keys::digit_2);
    game.key(keys::right_arrow);
    game.key(keys::page_down);
    EXPECT_EQ(steps(game), before);
    // The 2 would have picked an answer and the arrow would have moved on. No answer in the trace
    // and three buttons still standing show that neither got through.
    EXPECT_TRUE(game.records("answer").empty());
    EXPECT_EQ(answers_standing(game).size(), 3u);
}

TEST(History, ScrollsByWheelKeysAndDragAndAPressThatDragsDoesNotClose) {
    ReadingHistory history;
    // Sixty lines are more than the list can show at once, so there is something to scroll.
    for (int line = 0; line < 60; ++line) {
        history.add_line("Chris", "Line number " + std::to_string(line));
    }
    EstimatedTextMetrics metrics;
    HistoryPanel panel(history, metrics);
    panel.open();
    EXPECT_TRUE(panel.at_newest());
    // The offset is measured from the newest end: it is 0 there, and a positive amount goes
    // towards older lines.
    panel.scroll_by(HistoryPanel::wheel_notch);
    EXPECT_EQ(panel.offset(), HistoryPanel::wheel_notch);
    // Overshoots on purpose, here and with 1e9 below, to show the offset held between 0 and
    // most_offset.
    panel.scroll_by(-1000);
    EXPECT_TRUE(panel.at_newest()) << "scrolling stops at the newest end";
    panel.scroll_by(1e9);
    EXPECT_EQ(panel.offset(), panel.most_offset()) << "and at the oldest";
    panel.scroll_to_newest();
    // Dragging down brings older lines into view and is no tap.
    panel.pointer_down(200);
    panel.pointer_moved(260);
    EXPECT_FALSE(panel.pointer_up(300));
    EXPECT_EQ(panel.offset(), 100);
    // A press that stays put is a tap.
    panel.pointer_down(200);
    // Moving 3 units between press and release is still a tap, which allows for an unsteady
    // finger.
    EXPECT_TRUE(panel.pointer_up(203));
}

TEST(History, DrawsOnlyTheLinesInsideItsListAndTheOldestAfterScrolling) {
    ReadingHistory history;
    for (int line = 0; line < 60; ++line) {
        history.add_line("story", "Line number " + std::to_string(line));
    }
    EstimatedTextMetrics metrics;
    HistoryPanel panel(history, metrics);
    panel.open();
    DisplayList frame;
    panel.draw(frame);
    // Besides gathering the texts it checks each history row it meets: the row must start at or
    // below the list's top, and its full height must end by the list's bottom, so no row is cut by
    // an edge.
    const auto texts_of = [](const DisplayList& list) {
        std::vector<std::string> texts;
        for (const DrawCommand& command : list.commands()) {
            if (command.kind == DrawCommand::Kind::text) {
                texts.push_back(command.text);
                if (command.text.starts_with("Line")) {
                    EXPECT_GE(command.y1, HistoryPanel::list_top);
                    EXPECT_LE(command.y1 + HistoryPanel::line_spacing, HistoryPanel::list_bottom);
                }
            }
        }
        return texts;
    };
    auto texts = texts_of(frame);
    // The panel opens at the newest end, so the last line is drawn and the first is not; after
    // scrolling to the oldest the two change places.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Line number 59"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Line number 0"), texts.end());
    panel.scroll_to_oldest();
    frame.begin_tick();
    panel.draw(frame);
    texts = texts_of(frame);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Line number 0"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Line number 59"), texts.end());
}

// A history laid out entry by entry as it grows, with the newest question
// answered after it was shown and the oldest entries gone past the limit,
// draws exactly what one laid out whole at the end draws.
TEST(History, LaidOutAsItGrowsItDrawsWhatALayoutOfTheWholeDraws) {
    ReadingHistory history;
    EstimatedTextMetrics metrics;
    // Made while the history is empty and drawn now and then as it fills, so it has to bring an
    // earlier layout up to date.
    HistoryPanel growing(history, metrics, &real_cast());
    // The return type is a plain vector, so the commands are copied out before the local frame is
    // destroyed.
    const auto drawn_by = [](HistoryPanel& panel) {
        DisplayList frame;
        panel.draw(frame);
        return frame.commands();
    };
    // Each round adds four entries, 1600 in all, which must be enough to pass the limit; the check
    // on dropped() below makes sure of it.
    for (int round = 0; round < 400; ++round) {
        const std::string number = std::to_string(round);
        history.add_chapter("Chapter " + number, "A#Title");
        history.add_line("Chris",
                         "A line long enough to run over more than one row of the history, " + number);
        history.add_line("story", "Narration " + number);
        history.add_question("Which one, " + number + "?");
        // True for rounds 0, 37 and so on up to 370, eleven drawings. Each lays out a question
        // that is answered straight afterwards, so an entry already laid out has to change.
        if (round % 37 == 0) {
            drawn_by(growing);  // with the question not answered yet
        }
        history.answer("The second#answer");
    }
    ASSERT_GT(history.dropped(), 0u);
    // Made only now, so its first layout covers the finished history at once and gives the measure
    // for the other panel.
    HistoryPanel whole(history, metrics, &real_cast());
    // The newest end, a place between, and the oldest end, where 1e9 is cut down to most_offset.
    // Both panels get the same calls in the same order, so a difference can only come from how
    // they were laid out.
    for (const double offset : {0.0, 500.0, 1e9}) {
        growing.open();
        whole.open();
        growing.scroll_by(offset);
        whole.scroll_by(offset);
        EXPECT_EQ(drawn_by(growing), drawn_by(whole)) << "scrolled by " << offset;
        EXPECT_EQ(growing.most_offset(), whole.most_offset());
    }
}

// The lines of the history as drawn, top to bottom.
std::vector<std::string> lines_in_view(const HeadlessGame& game) {
    // The frame holds the story beneath as well as the panel, so a row must also stand at the
    // panel's own text column to be counted.
    std::vector<std::string> lines;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::text && command.x1 == HistoryPanel::text_x &&
            command.text.starts_with("Line ")) {
            lines.push_back(command.text);
        }
    }
    return lines;
}

TEST(History, PageUpAndDownKeepOneLineInViewFromThePageBefore) {
    // Forty short lines, each numbered, so that the top and bottom rows of a page can be told by
    // their text.
    std::string script = "chapter: 2\nlabel: Chapter 02\ntitle: \"     Pages\"\nmusic: bgm_calm\n\n";
    for (int line = 0; line < 40; ++line) {
        script += std::string(line == 0 ? "story bg=56" : "story") + ": Line " + std::to_string(line) + "\n";
    }
    script += "end\nrestart\n";
    HeadlessGame game({script_from_text(script)});
    game.start("rm_chapter", 2);
    for (int line = 0; line < 40; ++line) {
        game.tap();
    }
    game.key(keys::h);
    const std::vector<std::string> newest = lines_in_view(game);
    ASSERT_FALSE(newest.empty());
    game.key(keys::page_up);
    const std::vector<std::string> up = lines_in_view(game);
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.back(), newest.front()) << "the top line comes to the bottom";
    game.key(keys::page_up);
    const std::vector<std::string> further_up = lines_in_view(game);
    EXPECT_EQ(further_up.back(), up.front());
    game.key(keys::page_down);
    // The bottom line of this page was the top line of the page before, so paging down lands where
    // paging up had left.
    EXPECT_EQ(lines_in_view(game).front(), further_up.back()) << "and the bottom line goes to the top";
}

TEST(History, NameLabelsKeepTheirColoursAndNarrationHasNoName) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.key(keys::h);
    // Without this flag the loop would pass even if no label were drawn at all.
    bool chris_drawn = false;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::text && command.text == "Chris") {
            chris_drawn = true;
            EXPECT_EQ(command.colours, CornerColours::diagonal(Colour::from_hex(0x00FF00), colours::silver));
        }
        // "story" only marks narration in the record and must not appear on the screen as a
        // speaker's name.
        EXPECT_NE(command.text, "story");
    }
    EXPECT_TRUE(chris_drawn);
}

TEST(History, OpensOnlyOverTheStory) {
    HeadlessGame game;
    game.start("myroom_mainmenu");
    game.key(keys::h);
    game.tick({InputEvent::wheel(1)});
    EXPECT_FALSE(game.comforts().history_open());
    // No record at all, so the panel was not opened and closed again within a tick.
    EXPECT_TRUE(game.records("history").empty());
}

TEST(Help, AnyKeyOrPressClosesItDoingNothingElse) {
    // Inputs that would act on the story if they got through: Space and the tap would step, and 1
    // is an answer key.
    for (const std::vector<InputEvent>& closer :
         {std::vector<InputEvent>{InputEvent::key_down(keys::space)},
          std::vector<InputEvent>{InputEvent::press(400, 300), InputEvent::release(400, 300)},
          std::vector<InputEvent>{InputEvent::key_down(keys::digit_1)}}) {
        HeadlessGame game = branching_game();
        game.start("rm_chapter", 2);
        game.tap();
        game.key(keys::f1);
        ASSERT_TRUE(game.comforts().help_open());
        EXPECT_TRUE(drawn(game, "Keys and controls"));
        const std::size_t before = steps(game);
        game.tick(closer);
        EXPECT_FALSE(game.comforts().help_open());
        EXPECT_EQ(steps(game), before);
        EXPECT_EQ(std::get<bool>(*game.last("help")->field("open")), false);
        // The press after the closing one must step again, so nothing may be left waiting to
        // swallow it.
        game.tap();
        EXPECT_EQ(steps(game), before + 1);
    }
}

// The help's rows name the keys the key table binds, so a key bound anew
// shows there as it is.
TEST(Help, NamesEveryKeyTheTableBindsToWhatItLists) {
    // Looks for a key's name anywhere within a row, since one row may list several keys.
    const auto listed = [](std::string_view name) {
        const std::vector<KeyGuideRow>& guide = key_guide();
        return std::any_of(guide.begin(), guide.end(),
                           [&](const KeyGuideRow& row) { return row.keys.find(name) != std::string::npos; });
    };
    for (const KeyBinding& binding : key_bindings) {
        switch (binding.action) {
            case PlayerAction::focus_next:
            case PlayerAction::focus_previous:
            case PlayerAction::chapter_down:
            case PlayerAction::chapter_up:
            case PlayerAction::skip_splash:
                break;  // for the menus and for testers, not on the panel
            // An action added to the key table falls in here, so its key must be put in the guide,
            // or the action named among the exceptions above.
            default:
                EXPECT_TRUE(listed(key_guide_name(binding.key))) << key_guide_name(binding.key);
        }
    }
    // Pins the order and the commas in which the keys for one action are joined.
    EXPECT_EQ(key_guide().front().keys, "Tap, Space, Return, Page Down, Right");
}

// A player who touches the screen has no keys to read of: the help opened by
// a finger lists what a finger does and the bar's icons by their names, and
// the keys come back once the mouse or a key opens it.
TEST(Help, ListsWhatAFingerDoesToAPlayerWhoTouches) {
    HeadlessGame game = branching_game();
    // The bar has buttons to find only once it is given room beside the picture.
    game.comforts().set_letterbox(wide_screen());
    game.start("rm_chapter", 2);
    game.tap();
    // Found by what it controls, not by its position, so reordering the bar does not upset the
    // test.
    const auto help_icon =
        std::find_if(game.comforts().bar().buttons().begin(), game.comforts().bar().buttons().end(),
                     [](const BarButton& button) { return button.control == BarControl::help; });
    ASSERT_NE(help_icon, game.comforts().bar().buttons().end());
    const double x = help_icon->area.x + help_icon->area.width / 2;
    const double y = help_icon->area.y + help_icon->area.height / 2;
    // Counts only what is drawn in the room's frame. The bar goes to a list of its own, so the
    // icons found here are those in the help's rows.
    const auto icons_in_the_room = [&game] {
        int icons = 0;
        for (const DrawCommand& command : game.frame().commands()) {
            icons +=
                command.kind == DrawCommand::Kind::sprite && command.name.starts_with("spr_bar_") ? 1 : 0;
        }
        return icons;
    };
    // A failed ASSERT leaves only this lambda, not the test, so the checks after a call still run.
    const auto open_help_with = [&](std::vector<InputEvent> press) {
        game.tick(press);
        ASSERT_TRUE(game.comforts().help_open());
    };

    InputEvent finger = InputEvent::press(x, y);
    // Press and release carry no touch mark unless it is set, so this flag alone separates the
    // finger from the mouse at the same spot.
    finger.by_touch = true;
    InputEvent lifted = InputEvent::release(x, y);
    lifted.by_touch = true;
    open_help_with({finger, lifted});
    EXPECT_TRUE(drawn(game, "the next line, or the answer tapped"));
    EXPECT_TRUE(drawn(game, "History"));
    EXPECT_FALSE(drawn(game, key_guide().front().keys));
    EXPECT_EQ(icons_in_the_room(), 6);
    // The press alone closes the panel, with no release needed.
    game.tick({finger});  // a tap closes it
    ASSERT_FALSE(game.comforts().help_open());

    // The mouse presses the very icon the finger did, so the change of list comes from the device
    // and not from the place.
    for (const auto& keys_again : {std::vector<InputEvent>{InputEvent::press(x, y)},
                                   std::vector<InputEvent>{InputEvent::key_down(keys::f1)}}) {
        open_help_with(keys_again);
        EXPECT_TRUE(drawn(game, key_guide().front().keys));
        EXPECT_FALSE(drawn(game, "the next line, or the answer tapped"));
        EXPECT_EQ(icons_in_the_room(), 0);
        // Closes the help again, since the next round must open it afresh.
        game.key(keys::escape);
    }
}

// Unlike the history, which opens only over the story, the help opens in the menu too.
TEST(Help, OpensWithTheQuestionMarkKeyInAnyRoom) {
    HeadlessGame game;
    game.start("myroom_mainmenu");
    game.key(keys::slash);
    EXPECT_TRUE(game.comforts().help_open());
    EXPECT_TRUE(drawn(game, "the history of what was read"));
}

// The font and opacity stay current in the display list until they are set again, so a panel that
// changed them and did not put them back would alter whatever is drawn next without setting its
// own.
TEST(Panels, LeaveTheCurrentFontAndOpacityAsTheyFoundThem) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);  // the card leaves the chapter-title face current
    game.key(keys::f1);
    game.tick();
    DisplayList& frame = const_cast<DisplayList&>(game.frame());
    EXPECT_EQ(frame.font(), "font_chapter_title");
    EXPECT_EQ(frame.draw_opacity(), 1);
}

TEST(Mute, TheMKeyIsTheMenusSoundSwitchInEveryRoom) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.key(keys::m);
    EXPECT_FALSE(game.store().sound_on);
    // Muting is looked for in three places: the store the menu reads, the trace, and the gain the
    // audio was given.
    EXPECT_EQ(game.last("gain")->number("value"), 0);
    EXPECT_EQ(game.audio.master_gain(), 0);
    game.key(keys::m);
    EXPECT_TRUE(game.store().sound_on);
    // The third press turns the sound off again, so that the menu is entered muted.
    game.key(keys::m);
    game.runtime().goto_room("myroom_mainmenu");
    // Lets the change of room take effect before the menu's objects are looked up.
    game.tick();
    const auto toggles = game.runtime().objects_named("button_sound");
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_EQ(toggles.front()->sub_image(), 0) << "the menu's sound button shows the sound off";
}

}  // namespace
}  // namespace velune::testing
