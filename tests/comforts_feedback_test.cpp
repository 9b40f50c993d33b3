// What the comforts show and say of what the player changed: the notice of
// a comfort key, drawn over the room and said when self-voicing is on, and
// the controls self-voicing names as the focus comes to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "comforts/comfort_notice.h"
#include "core/store.h"
#include "engine/key_names.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// The opacity the text is drawn at this tick, if it is drawn.
std::optional<double> drawn(const HeadlessGame& game, std::string_view text) {
    // The text must match in full, and the first command that carries it decides the opacity.
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::text && command.text == text) {
            return command.opacity;
        }
    }
    // Not drawn is kept apart from drawn at opacity 0, so a check that this is false means the
    // text is absent from the frame, not merely invisible.
    return std::nullopt;
}

// Everything spoken since the game began, oldest first, taken from the trace; the last element is
// therefore the newest utterance.
std::vector<std::string> said(const HeadlessGame& game) {
    std::vector<std::string> texts;
    for (const TraceRecord& record : game.records("speak")) {
        texts.push_back(std::get<std::string>(*record.field("text")));
    }
    return texts;
}

// The shown and spoken texts are kept apart because they differ: the screen has a multiplication
// sign where the voice says "times normal".
struct NoticeCase {
    int key;
    std::string shown;
    std::string spoken;  // with self-voicing on
};

TEST(Notice, ShowsWhatAComfortKeyChangedAndSaysIt) {
    for (const NoticeCase& notice : {
             NoticeCase{keys::m, "Sound off", "Sound off."},
             NoticeCase{keys::minus, "Auto-forward pause \u00D71.25",
                        "Auto-forward pause 1.25 times normal."},
             NoticeCase{keys::equals, "Auto-forward pause \u00D70.75",
                        "Auto-forward pause 0.75 times normal."},
         }) {
        for (const bool voice : {false, true}) {
            // A new game for each pass starts from the same settings and an empty trace. Sharing
            // one would let an earlier key press move the pause factor or leave speech behind.
            HeadlessGame game = branching_game();
            game.start("rm_chapter", 2);
            game.tap();
            if (voice) {
                // Turning the voice on is itself spoken, which is why the check below takes the
                // last utterance and not the only one.
                game.key(keys::v);
            }
            game.key(notice.key);
            EXPECT_EQ(drawn(game, notice.shown), 1) << notice.shown;
            EXPECT_EQ(game.comforts().notice(), notice.shown);
            const std::vector<std::string> spoken = said(game);
            if (voice) {
                EXPECT_EQ(spoken.back(), notice.spoken);
            } else {
                EXPECT_TRUE(spoken.empty()) << notice.shown;
            }
        }
    }
}

TEST(Notice, ShowsSelfVoicingTurnedOnAndOffAndSaysItOnce) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.key(keys::v);
    EXPECT_EQ(drawn(game, "Self-voicing on"), 1);
    EXPECT_EQ(said(game), std::vector<std::string>{"Self-voicing on."});
    game.key(keys::v);
    EXPECT_EQ(drawn(game, "Self-voicing off"), 1);
    EXPECT_FALSE(drawn(game, "Self-voicing on"));
    // The count stays at the one announcement made when the voice came on.
    EXPECT_EQ(said(game).size(), 1u) << "off, it says nothing";
}

// The number of quiet ticks tells how long nothing on screen will change. It must cover the hold
// exactly: a larger number would run into the fade, a smaller one would end before it.
TEST(Notice, StaysASecondAndAHalfThenFadesAndItsQuietTicksSaySo) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();  // a line waits: nothing else moves
    game.key(keys::m);
    const std::int64_t shown_at = game.runtime().tick_count();
    const std::int64_t quiet = game.runtime().quiet_ticks_ahead();
    EXPECT_EQ(quiet, ComfortNotice::held_ticks);
    game.ticks(static_cast<int>(quiet));
    EXPECT_EQ(drawn(game, "Sound off"), 1) << "held to the end of its quiet ticks";
    // The next tick starts the fade, so no quiet tick is left although the notice is still at full
    // opacity.
    EXPECT_EQ(game.runtime().quiet_ticks_ahead(), 0);
    std::optional<double> before = drawn(game, "Sound off");
    // The loop covers all but the last tick of the fade, and the opacity must fall strictly at
    // each one. The single tick after the loop then removes the notice altogether.
    while (game.runtime().tick_count() <
           shown_at + ComfortNotice::held_ticks + ComfortNotice::fade_ticks - 1) {
        game.tick();
        const std::optional<double> now = drawn(game, "Sound off");
        ASSERT_TRUE(now);
        EXPECT_LT(*now, *before);
        before = now;
    }
    game.tick();
    EXPECT_FALSE(drawn(game, "Sound off"));
    EXPECT_FALSE(game.comforts().notice());
    // With the notice gone and the line still waiting, nothing is due to change until the player
    // acts.
    EXPECT_EQ(game.runtime().quiet_ticks_ahead(), quiet_for_ever);
}

TEST(Notice, ANewerNoticeTakesThePlaceOfTheOlder) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.key(keys::m);
    // Part of the first notice's time passes before the second key press, so the two would end at
    // different ticks.
    game.ticks(60);
    game.key(keys::m);
    EXPECT_EQ(drawn(game, "Sound on"), 1);
    EXPECT_FALSE(drawn(game, "Sound off"));
    // Had the new notice kept the older one's start, it would be past its hold by now and below
    // full opacity.
    game.ticks(static_cast<int>(ComfortNotice::held_ticks) - 1);
    EXPECT_EQ(drawn(game, "Sound on"), 1) << "held from its own tick";
}

// With self-voicing on, each control is named as the focus comes to it, on
// the menu, the credits and at a question; with it off, nothing is said.
TEST(SelfVoicing, NamesEachControlTheFocusComesTo) {
    HeadlessGame menu;
    menu.start("myroom_mainmenu");
    menu.key(keys::v);
    // One press of Tab for each of the five controls, so the list below also fixes the order of
    // the focus.
    for (int control = 0; control < 5; ++control) {
        menu.key(keys::tab);
    }
    const std::vector<std::string> spoken = said(menu);
    // The first utterance is the announcement that self-voicing is on, so the comparison starts
    // after it.
    EXPECT_EQ(std::vector<std::string>(spoken.begin() + 1, spoken.end()),
              (std::vector<std::string>{"New game", "Continue", "Credits", "Quit", "Sound, on"}));

    HeadlessGame credits;
    credits.start("myroom_credits");
    credits.key(keys::v);
    credits.key(keys::tab);
    EXPECT_EQ(said(credits).back(), "Back");

    HeadlessGame story = branching_game();
    story.start("rm_chapter", 2);
    story.key(keys::v);
    story.tap();
    story.tap();
    story.tap();  // the question
    story.key(keys::tab);
    story.key(keys::tab);
    // Two presses of Tab reach the second answer, and the spoken number counts from 1, unlike the
    // answer indexes of a script.
    EXPECT_EQ(said(story).back(), "2: Tidepool");

    HeadlessGame silent;
    silent.start("myroom_mainmenu");
    silent.key(keys::tab);
    EXPECT_TRUE(said(silent).empty());
}

TEST(SelfVoicing, ReadsTheHelpAndTheNewestEntryOfTheHistoryAsTheyOpen) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.key(keys::v);
    game.tap();
    game.key(keys::f1);
    const std::string help = said(game).back();
    // Searching backwards from position 0 can match only at the start, so this checks the opening
    // words.
    EXPECT_EQ(help.rfind("Keys and controls. ", 0), 0u) << help;
    EXPECT_NE(help.find(": the history"), std::string::npos) << help;
    EXPECT_TRUE(help.ends_with("Any key or tap: back.")) << help;
    // The help is closed first so that the history opens over the room and its reading is the last
    // utterance.
    game.key(keys::f1);
    game.key(keys::h);
    // Only one line has been shown so far, so it is the newest entry, read after the heading.
    EXPECT_EQ(said(game).back(), "History. The office was quiet at nine.");
}

}  // namespace
}  // namespace velune::testing
