// Lines typed out letter by letter, at the text speed the player chose,
// played headless: what the box draws as a line is typed, a press that only
// shows it whole, auto-forward and skip around it, and the story's own
// steps, which move exactly as they do with lines shown at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comforts/auto_forward.h"
#include "engine/key_names.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

constexpr const char* first_line = "The office was quiet at nine.";  // 29 characters
constexpr const char* second_line = "Morning. Ready for a question?";

// `speed` empty: the file does not say. `more`: lines of other preferences.
MemorySaveStorage preferences_at(const std::string& speed, const std::string& more = "") {
    MemorySaveStorage preferences;
    preferences.text_ = "[preferences]\n" + (speed.empty() ? "" : "text_speed=" + speed + "\n") + more;
    return preferences;
}

// The chapter's box line as drawn this tick: its shown characters, for each
// copy drawn (the line and any outline under it); empty when not drawn.
std::vector<int> line_drawn(const HeadlessGame& game, std::string_view line) {
    std::vector<int> shown;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::text && command.text == line) {
            shown.push_back(command.shown_characters);
        }
    }
    return shown;
}

std::vector<std::int64_t> step_ticks(const HeadlessGame& game) {
    std::vector<std::int64_t> ticks;
    for (const TraceRecord& record : game.records("step")) {
        ticks.push_back(record.tick);
    }
    return ticks;
}

struct TypedGame {
    explicit TypedGame(const std::string& speed, const std::string& more = "")
        : preferences(preferences_at(speed, more)) {
        EXPECT_TRUE(game.comforts().load_preferences().empty());
        game.start("rm_chapter", 2);
    }
    MemorySaveStorage preferences;
    HeadlessGame game = branching_game(ComfortServices{.preferences = &preferences});
};

TEST(Typewriter, TypesTheLineAtItsSpeedKeepingEveryCopyAlikeThenDrawsItWhole) {
    TypedGame typed("40", "box_opacity=40\n");  // a faint box: the line is drawn over an outline
    typed.game.tap();
    const std::int64_t shown_at = typed.game.runtime().tick_count();
    std::vector<int> drawn = line_drawn(typed.game, first_line);
    ASSERT_GT(drawn.size(), 1u) << "the line and its outline";
    EXPECT_EQ(drawn, std::vector<int>(drawn.size(), 1)) << "the first letter at once";
    typed.game.ticks(30);  // 40 letters a second: 20 more in half a second
    EXPECT_EQ(line_drawn(typed.game, first_line), std::vector<int>(drawn.size(), 21));
    // 28 letters after the first take 42 ticks.
    while (typed.game.runtime().tick_count() < shown_at + 41) {
        typed.game.tick();
    }
    EXPECT_EQ(line_drawn(typed.game, first_line), std::vector<int>(drawn.size(), 28));
    EXPECT_NE(typed.game.runtime().quiet_ticks_ahead(), quiet_for_ever);
    typed.game.tick();
    EXPECT_EQ(line_drawn(typed.game, first_line), std::vector<int>(drawn.size(), -1));
    EXPECT_EQ(typed.game.runtime().quiet_ticks_ahead(), quiet_for_ever);
}

TEST(Typewriter, InstantTheStandardDrawsEveryLineWhole) {
    for (const std::string speed : {"", "0"}) {
        TypedGame typed(speed);
        typed.game.tap();
        EXPECT_EQ(line_drawn(typed.game, first_line), std::vector<int>{-1}) << "text_speed=" << speed;
        EXPECT_EQ(typed.game.runtime().quiet_ticks_ahead(), quiet_for_ever);
    }
}

// A press, Return or the pad's A while the line is typed shows it whole and
// nothing more: the story does not move, and the next one moves it.
TEST(Typewriter, APressWhileTypingShowsTheLineWholeAndDoesNothingElse) {
    const std::vector<std::vector<InputEvent>> presses = {
        {InputEvent::press(400, 300), InputEvent::release(400, 300)},
        {InputEvent::key_down(keys::return_key), InputEvent::key_up(keys::return_key)},
        {InputEvent::pad_button(pad_buttons::a)},
    };
    for (const auto& press : presses) {
        TypedGame typed("20");
        typed.game.tap();
        ASSERT_EQ(steps(typed.game), 1u);
        typed.game.ticks(5);
        typed.game.tick(press);
        EXPECT_EQ(steps(typed.game), 1u) << "the press moved the story on";
        EXPECT_EQ(line_drawn(typed.game, first_line), std::vector<int>{-1});
        EXPECT_EQ(typed.game.records("typewriter").size(), 1u);
        typed.game.tick(press);
        EXPECT_EQ(steps(typed.game), 2u) << "the next press is the story's";
        EXPECT_EQ(line_drawn(typed.game, second_line), std::vector<int>{1});
    }
}

TEST(Typewriter, KeepsTheStorysStepsWherePressesComeAfterEachLineIsWhole) {
    std::vector<std::vector<std::int64_t>> runs;
    for (const std::string speed : {"0", "80"}) {
        TypedGame typed(speed);
        for (int press = 0; press < 4; ++press) {
            typed.game.ticks(120);
            typed.game.tap();
        }
        runs.push_back(step_ticks(typed.game));
        EXPECT_TRUE(typed.game.records("typewriter").empty());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(Typewriter, AutoForwardWaitsForTheLineToBeWholeAndSkipShowsItWhole) {
    TypedGame typed("40");
    typed.game.tap();
    const std::int64_t shown_at = typed.game.runtime().tick_count();
    typed.game.key(keys::a);
    typed.game.ticks(600);
    ASSERT_GE(step_ticks(typed.game).size(), 2u);
    EXPECT_EQ(step_ticks(typed.game)[1], shown_at + 42 + AutoForward().pause_ticks(29));

    TypedGame skipping("40", "skip_unread=1\n");
    skipping.game.tick({InputEvent::key_down(keys::left_ctrl)});
    for (int tick = 0; tick < 30; ++tick) {
        skipping.game.tick();
        for (const DrawCommand& command : skipping.game.frame().commands()) {
            EXPECT_EQ(command.shown_characters, -1) << command.text;
        }
    }
    EXPECT_GE(steps(skipping.game), 2u);
}

TEST(Typewriter, ASpeedTheFileDoesNotKnowIsAFaultAndLinesComeWhole) {
    MemorySaveStorage preferences = preferences_at("50");
    HeadlessGame game = branching_game(ComfortServices{.preferences = &preferences});
    const std::vector<ScriptFault> faults = game.comforts().load_preferences();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].to_string(),
              "preferences.ini:2: text_speed takes 20, 40, 80 or 0 (letters a second; 0: at once)");
    game.start("rm_chapter", 2);
    game.tap();
    EXPECT_EQ(line_drawn(game, first_line), std::vector<int>{-1});
}

}  // namespace
}  // namespace velune::testing
