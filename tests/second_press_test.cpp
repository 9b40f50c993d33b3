// The second press of a double click or tap never presses a control the
// press before it brought up: it is a press beside that control, and the
// trace names the control it missed. Every other press keeps its meaning,
// however soon after another it comes.
#include <gtest/gtest.h>

#include "comforts/reading_history.h"
#include "engine/input_event.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

void second_press(HeadlessGame& game, double x, double y) {
    game.tick({InputEvent::second_press(x, y), InputEvent::release(x, y)});
}

const HistoryEntry& question(HeadlessGame& game) {
    return game.comforts().history().entries().at(3);
}

// A double tap on the line before a question: the first tap puts the
// question up, the second lands on Tidepool and chooses nothing.
TEST(ASecondPress, OnAnAnswerTheFirstPutUpChoosesNothing) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap(370, 280);  // the question comes up under the finger
    second_press(game, 370, 280);
    EXPECT_EQ(answers_standing(game).size() % 3, 0u);
    EXPECT_FALSE(answers_standing(game).empty());
    EXPECT_FALSE(question(game).answer);
    const auto dropped = game.records("press_dropped");
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].text("object"), "button_choice_b");
    // A press of its own, however soon, is an answer as before.
    game.tap(370, 280);
    EXPECT_TRUE(answers_standing(game).empty());
    EXPECT_EQ(question(game).answer, "Tidepool");
}

// The same two presses, the second not counted as a double's: it answers.
TEST(ASecondPress, NotCountedAsADoublesIsAPressAsBefore) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap(370, 280);
    game.tap(370, 280);
    EXPECT_EQ(question(game).answer, "Tidepool");
    EXPECT_TRUE(game.records("press_dropped").empty());
}

// A double click on the title shows the menu, and its second press on New
// game starts nothing.
TEST(ASecondPress, OnTheMenuTheTitleBroughtUpStartsNoGame) {
    HeadlessGame game;
    game.start("myroom_title");
    game.tap(400, 212);
    ASSERT_EQ(game.runtime().room_name(), "myroom_mainmenu");
    second_press(game, 400, 212);
    game.ticks(2);
    EXPECT_EQ(game.runtime().room_name(), "myroom_mainmenu");
    EXPECT_TRUE(game.records("ad_remove_banner").empty());
    ASSERT_EQ(game.records("press_dropped").size(), 1u);
    EXPECT_EQ(game.records("press_dropped")[0].text("object"), "button_newgame");
}

// A double click on a control that stood before it began presses it twice.
TEST(ASecondPress, OnAControlInSightBeforeItPressesIt) {
    HeadlessGame game;
    game.start("myroom_mainmenu");
    game.ticks(60);
    game.tap(750, 430);
    second_press(game, 750, 430);
    const auto gains = game.records("gain");
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(gains[0].number("value"), 0);
    EXPECT_EQ(gains[1].number("value"), 1);
    EXPECT_TRUE(game.records("press_dropped").empty());
}

// A first press that closes a panel uncovers the controls beneath it: the
// second press of that double tap presses none of them either.
TEST(ASecondPress, OnAControlAPanelHidTillTheFirstPressesNothing) {
    HeadlessGame game;
    game.start("myroom_mainmenu");
    game.ticks(60);
    game.tap(750, 430);  // the sound off, a press the menu sees
    game.key(keys::f1);
    ASSERT_TRUE(game.comforts().help_open());
    game.tap(400, 212);  // closes the help
    ASSERT_FALSE(game.comforts().help_open());
    second_press(game, 400, 212);
    game.ticks(2);
    EXPECT_EQ(game.runtime().room_name(), "myroom_mainmenu");
    EXPECT_EQ(game.records("press_dropped").size(), 1u);
}

}  // namespace
}  // namespace velune::testing
