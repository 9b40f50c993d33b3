// Auto-forward, skip and self-voicing, played headless: the pace of each
// move on, where they stop, and what is said, in order.
#include <gtest/gtest.h>

#include "comforts/auto_forward.h"
#include "comforts/spoken_text.h"
#include "core/store.h"
#include "engine/headless/recording_speech.h"
#include "engine/key_names.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// A game whose preferences let skip run through lines not read before, as
// the tests of its pace and of its stops at choices and end pictures need on
// a first play (by default it stops at the first line not read before).
struct SkippingUnread {
    static MemorySaveStorage preferences_skipping_unread() {
        MemorySaveStorage preferences;
        preferences.text_ = "[preferences]\nskip_unread=1\n";
        return preferences;
    }
    SkippingUnread() { EXPECT_TRUE(game.comforts().load_preferences().empty()); }

    MemorySaveStorage preferences = preferences_skipping_unread();
    HeadlessGame game = branching_game(ComfortServices{.preferences = &preferences});
};

std::vector<std::int64_t> step_ticks(const HeadlessGame& game) {
    std::vector<std::int64_t> ticks;
    for (const TraceRecord& record : game.records("step")) {
        ticks.push_back(record.tick);
    }
    return ticks;
}

struct PauseCase {
    std::size_t characters;
    int longer_steps;  // from the default factor of 1
    std::int64_t ticks;
};

TEST(AutoForward, PausesOneAndAHalfSecondsAndThirtyFiveMillisecondsACharacter) {
    for (const PauseCase& pause : {PauseCase{0, 0, 90}, PauseCase{40, 0, 174}, PauseCase{40, -2, 87},
                                   PauseCase{40, 5, 522}, PauseCase{10, 3, 222}}) {
        AutoForward forward;
        for (int step = 0; step < std::abs(pause.longer_steps); ++step) {
            pause.longer_steps > 0 ? forward.longer() : forward.shorter();
        }
        EXPECT_EQ(forward.pause_ticks(pause.characters), pause.ticks)
            << pause.characters << " characters at " << forward.pause_factor();
    }
}

TEST(AutoForward, StepsItsFactorBetweenAHalfAndThree) {
    AutoForward forward;
    EXPECT_EQ(forward.pause_factor(), 1);
    while (forward.shorter()) {
    }
    EXPECT_EQ(forward.pause_factor(), 0.5);
    while (forward.longer()) {
    }
    EXPECT_EQ(forward.pause_factor(), 3);
    forward.set_pause_factor(1.4);
    EXPECT_EQ(forward.pause_factor(), 1.5);
}

TEST(AutoForward, PlaysLineByLineAtItsPaceAndStopsAtTheChoice) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.key(keys::a);  // tick 1
    EXPECT_EQ(std::get<bool>(*game.last("auto")->field("on")), true);
    EXPECT_EQ(game.last("auto")->number("speed"), 1);
    game.ticks(2000);
    const AutoForward pace;
    // The card ("Chapter 02" and "Fair Test") was on show from tick 0; auto
    // came on at tick 1, so its pause counts from there.
    const std::int64_t first = 1 + pace.pause_ticks(10 + 9);
    const std::int64_t second = first + pace.pause_ticks(character_count("The office was quiet at nine."));
    const std::int64_t third = second + pace.pause_ticks(character_count("Morning. Ready for a question?"));
    EXPECT_EQ(step_ticks(game), (std::vector<std::int64_t>{first, second, third}));
    EXPECT_EQ(answers_standing(game).size(), 3u) << "it waits at the choice";
    // After the answer it goes on by itself.
    game.tap(370, 200);
    const std::int64_t answered = game.runtime().tick_count();
    game.ticks(pace.pause_ticks(character_count("Close, but no.")));
    ASSERT_EQ(game.records("step").size(), 5u);
    EXPECT_EQ(game.records("step").back().tick,
              answered + pace.pause_ticks(character_count("Close, but no.")));
}

TEST(AutoForward, StepsExactlyAsAPressWould) {
    HeadlessGame automatic = branching_game();
    automatic.start("rm_chapter", 2);
    automatic.key(keys::a);
    automatic.ticks(1000);
    HeadlessGame pressed = branching_game();
    pressed.start("rm_chapter", 2);
    for (const std::int64_t step : step_ticks(automatic)) {
        while (pressed.runtime().tick_count() + 1 < step) {
            pressed.tick();
        }
        pressed.tap(-1, -1);
    }
    const auto without_auto = [](const HeadlessGame& game) {
        std::vector<std::string> lines;
        for (const TraceRecord& record : game.trace.records()) {
            if (record.event != "auto") {
                lines.push_back(record.to_json());
            }
        }
        return lines;
    };
    EXPECT_EQ(without_auto(automatic), without_auto(pressed));
}

TEST(AutoForward, APressTurnsNothingOffAndAOffStopsIt) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.key(keys::a);
    game.tap();  // the player's own press: frame 0, and a new pause
    EXPECT_TRUE(game.comforts().auto_forward().on());
    const std::int64_t pressed = game.runtime().tick_count();
    game.ticks(AutoForward().pause_ticks(character_count("The office was quiet at nine.")));
    ASSERT_EQ(game.records("step").size(), 2u);
    EXPECT_EQ(game.records("step").back().tick,
              pressed + AutoForward().pause_ticks(character_count("The office was quiet at nine.")));
    game.key(keys::a);
    game.ticks(2000);
    EXPECT_EQ(game.records("step").size(), 2u);
}

TEST(AutoForward, PlusAndMinusStepThePauseAndAreTraced) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.key(keys::equals);
    EXPECT_EQ(game.last("auto")->number("speed"), 0.75);
    game.key(keys::keypad_minus);
    game.key(keys::minus);
    EXPECT_EQ(game.last("auto")->number("speed"), 1.25);
    EXPECT_EQ(std::get<bool>(*game.last("auto")->field("on")), false);
}

// With self-voicing on, the pause is over only once the voice has said the
// line: a voice slower than the pause holds each step back to its end.
TEST(AutoForward, WaitsForTheVoiceToFinish) {
    RecordingSpeech speech;
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")}, 1,
                      ComfortServices{.speech = &speech});
    constexpr std::int64_t saying = 300;  // longer than any of the chapter's pauses
    speech.speak_for(saying, [&] { return game.runtime().tick_count(); });
    game.comforts().take(PlayerAction::self_voicing);
    game.start("rm_chapter", 2);  // the card is said at tick 0
    game.key(keys::a);
    game.ticks(1000);
    EXPECT_EQ(step_ticks(game), (std::vector<std::int64_t>{saying, 2 * saying, 3 * saying}));
    EXPECT_LT(AutoForward().pause_ticks(character_count("Morning. Ready for a question?")), saying);
}

// Keypad + and - step the pause as = (the key that carries +) and - do.
TEST(AutoForward, TheKeypadsPlusAndMinusStepThePauseAsTheMainKeysDo) {
    for (const auto& [key, speed] : {std::pair{keys::equals, 0.75}, std::pair{keys::keypad_plus, 0.75},
                                     std::pair{keys::minus, 1.25}, std::pair{keys::keypad_minus, 1.25}}) {
        HeadlessGame game = branching_game();
        game.start("rm_chapter", 2);
        game.key(key);
        ASSERT_TRUE(game.last("auto")) << key_name(key);
        EXPECT_EQ(game.last("auto")->number("speed"), speed) << key_name(key);
    }
}

TEST(Skip, ControlHeldRunsToTheChoiceEveryFourTicksAndStops) {
    SkippingUnread skipping;
    HeadlessGame& game = skipping.game;
    game.start("rm_chapter", 2);
    game.tick({InputEvent::key_down(keys::left_ctrl)});  // tick 1
    EXPECT_EQ(std::get<bool>(*game.last("skip")->field("on")), true);
    game.ticks(200);
    EXPECT_EQ(step_ticks(game), (std::vector<std::int64_t>{5, 9, 13}));
    EXPECT_EQ(answers_standing(game).size(), 3u) << "skip never answers a choice";
    game.tick({InputEvent::key_up(keys::left_ctrl)});
    EXPECT_EQ(std::get<bool>(*game.last("skip")->field("on")), false);
}

// A pad has no key to hold: its left shoulder turns skip on until the
// choice, and a second press stops it short of there.
TEST(Skip, ThePadsLeftShoulderTurnsItOnAndOff) {
    SkippingUnread skipping;
    HeadlessGame& game = skipping.game;
    game.start("rm_chapter", 2);
    game.tick({InputEvent::pad_button(pad_buttons::left_shoulder)});  // tick 1
    EXPECT_EQ(std::get<bool>(*game.last("skip")->field("on")), true);
    game.ticks(6);
    game.tick({InputEvent::pad_button(pad_buttons::left_shoulder)});  // tick 8
    EXPECT_EQ(std::get<bool>(*game.last("skip")->field("on")), false);
    game.ticks(200);
    EXPECT_EQ(step_ticks(game), (std::vector<std::int64_t>{5})) << "stopped after one step";
    EXPECT_TRUE(answers_standing(game).empty());

    game.tick({InputEvent::pad_button(pad_buttons::left_shoulder)});
    game.ticks(200);
    EXPECT_EQ(step_ticks(game).size(), 3u) << "on again, to the choice";
    EXPECT_EQ(answers_standing(game).size(), 3u);
    EXPECT_EQ(std::get<bool>(*game.last("skip")->field("on")), false) << "and off there";
}

TEST(Skip, StopsAtTheEndPicture) {
    SkippingUnread skipping;
    HeadlessGame& game = skipping.game;
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap();
    game.tap(370, 200);
    game.tick({InputEvent::key_down(keys::right_ctrl)});
    game.ticks(200);
    EXPECT_GT(game.store().story_frame, game.runtime().all<ChapterObject>().front()->script().end_frame);
    EXPECT_EQ(game.store().current_chapter, 3) << "the end frame ran and saved";
    EXPECT_EQ(game.runtime().all<ChapterObject>().size(), 1u) << "and the restart frame did not";
}

TEST(SelfVoicing, SpeaksTheCardEveryLineTheQuestionAndTheEndInOrder) {
    HeadlessGame game = branching_game();
    game.comforts().take(
        PlayerAction::self_voicing);  // on before the game starts, as a kept preference would have it
    game.start("rm_chapter", 2);
    EXPECT_EQ(std::get<bool>(*game.last("voice")->field("on")), true);
    game.tap();
    game.tap();
    game.tap();
    game.tap();  // beside the buttons: the question is not said again
    game.tap(370, 280);
    game.tap();
    game.tap();
    game.tap();  // the end picture
    std::vector<std::string> said;
    for (const TraceRecord& record : game.records("speak")) {
        said.push_back(record.text("text"));
    }
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Self-voicing on.",
                        "Chapter 02. Fair Test.",
                        "The office was quiet at nine.",
                        "Chris: Morning. Ready for a question?",
                        "Which app made the company's name? 1: Lanternly, 2: Tidepool, 3: Quillmark",
                        "Chris: Exactly right.",
                        "Marelle: I did my homework.",
                        "The music began again from the top.",
                        "End of chapter. Saved.",
                    }));
    game.key(keys::v);
    EXPECT_EQ(std::get<bool>(*game.last("voice")->field("on")), false);
    game.tap();
    EXPECT_EQ(game.records("speak").size(), said.size()) << "off, it says nothing";
}

TEST(SelfVoicing, PhrasesTheCardAndAnswersAsTheyRead) {
    EXPECT_EQ(spoken_card("Chapter 02", "   A Fair Test"), "Chapter 02. A Fair Test.");
    EXPECT_EQ(spoken_card("Chapter 11", "Who#Knew?"), "Chapter 11. Who Knew?");
    EXPECT_EQ(spoken_question("Go?", {"Yes#please", "No"}), "Go? 1: Yes please, 2: No");
    EXPECT_EQ(spoken_line(&real_cast(), "Langley", "Sit."), "Professor Langley: Sit.");
    EXPECT_EQ(spoken_line(&real_cast(), "story", "Rain."), "Rain.");
    EXPECT_EQ(spoken_line(&real_cast(), "Nobody", "Who?"), "Who?")
        << "a key without a label reads as narration";
}

TEST(Comforts, KeysOfTheComfortsNeverReachTheRooms) {
    // The splash ends early on the 7 key; the comforts' keys must not be
    // mistaken for anything of the rooms', nor the wheel for a press.
    HeadlessGame game;
    game.start("myroom_splash");
    for (const int key : {keys::a, keys::h, keys::v, keys::m, keys::f1, keys::equals, keys::left_ctrl}) {
        game.tick({InputEvent::key_down(key), InputEvent::key_up(key)});
    }
    game.tick({InputEvent::wheel(2), InputEvent::wheel(-2)});
    game.key(keys::f1);  // the help, closed again
    EXPECT_EQ(game.runtime().room_name(), "myroom_splash");
}

}  // namespace
}  // namespace velune::testing
