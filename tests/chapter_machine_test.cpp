// The chapter machine played end to end through small scripts: the card, each
// frame with its cues, a choice answered with each button, the end frame's
// save, the restart and the next chapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "case_names.h"
#include "content/script_library.h"
#include "core/save_file.h"
#include "headless_game.h"
#include "story/answer_button.h"
#include "story/chapter_object.h"
#include "story/empty_chapter_hint.h"

namespace velune::testing {
namespace {

// A point that none of the answer buttons covers, so a press here reaches the chapter without
// choosing an answer.
constexpr double beside_the_buttons_x = 700;
constexpr double beside_the_buttons_y = 450;

// Looks at the chapter before any press: the card belongs to frame 0, with its own background and
// music already started. The title is compared with its leading spaces, which must be kept.
TEST(ChapterMachine, CreationShowsTheCardWithItsMusic) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    ChapterObject* chapter = chapter_of(game);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->name(), "chapter_02");
    EXPECT_EQ(game.store().story_frame, 0);
    EXPECT_EQ(chapter->background_picture(), card_background);
    EXPECT_EQ(chapter->chapter_number, "Chapter 02");
    EXPECT_EQ(chapter->chapter_title, "   Fair Test");
    // The size is asserted before the calls are indexed. The order counts as well: a stop_all
    // after the play would silence the card's own music.
    ASSERT_EQ(game.audio.calls().size(), 2u);
    EXPECT_EQ(game.audio.calls()[0], "stop_all");
    EXPECT_EQ(game.audio.calls()[1], "play bgm_possible loop 1");
}

// What the chapter will show soon, for the window to prepare while the
// player reads: its next two backgrounds, the portraits of the speakers of
// this frame and the next two, in every branch that may follow, and the
// answer buttons' sprite once a choice is next.
TEST(ChapterMachine, NamesThePicturesItWillShowSoon) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    // Looks the chapter up afresh on each call and gathers into an empty list. Sprites are put in
    // a set, so their order and any repeats do not matter, while the backgrounds are compared in
    // order.
    const auto upcoming = [&] {
        UpcomingPictures pictures;
        chapter_of(game)->add_upcoming_pictures(pictures);
        return std::pair(pictures.backgrounds,
                         std::set<std::string>(pictures.sprites.begin(), pictures.sprites.end()));
    };
    // From the card, the three frames ahead reach Chris but not yet the choice, so neither Marelle
    // nor the button sprite may be named.
    EXPECT_EQ(upcoming().first, (std::vector<int>{61, 67}));
    EXPECT_EQ(upcoming().second, (std::set<std::string>{"spr_npc_chris"}));
    game.tap();
    game.tap();
    ASSERT_EQ(game.store().story_frame, 2);  // Chris, before the choice
    // Now 61 is on show and no longer upcoming. The branches behind the choice are looked into
    // before an answer is known, which is how Marelle gets in, and the button sprite is named
    // because the choice comes with the next press.
    EXPECT_EQ(upcoming().first, (std::vector<int>{67, end_picture}));
    EXPECT_EQ(upcoming().second, (std::set<std::string>{"spr_npc_chris", "spr_npc_marelle",
                                                        std::string(AnswerButton::sprite_name)}));
}

// The texts of the lines, labels and answers the chapter will show next, for
// the window to render while the player reads. Played through every chapter
// of the story, answering each choice with its first, second or third
// button: every text a press brings up was named, exactly as it is drawn,
// before that press, and so was the sprite of the answer buttons.
TEST(ChapterMachine, NamesEveryTextAPressBringsUpBeforeThePress) {
    // Each chapter is played three times from a fresh game, once for each answer, so that no store
    // or room state passes from one run to the next.
    for (int chapter = 1; chapter <= ScriptLibrary::chapter_count; ++chapter) {
        char file[64];
        std::snprintf(file, sizeof file, "content/chapters/chapter_%02d.txt", chapter);
        for (int answer = 0; answer < 3; ++answer) {
            SCOPED_TRACE(std::string(file) + ", answering " + std::to_string(answer));
            HeadlessGame game({script_from_file(file)});
            game.start("rm_chapter", chapter);
            const auto at_the_end = [&] { return chapter_of(game)->background_picture() == end_picture; };
            // The limit keeps a chapter that never reaches its end picture from hanging the test;
            // the check after the loop then reports it.
            for (int press = 0; press < 1000 && !at_the_end(); ++press) {
                // Both the promise and the frame on show must be taken before the press, since the
                // press moves the chapter on and a new frame is drawn.
                UpcomingPictures upcoming;
                chapter_of(game)->add_upcoming_pictures(upcoming);
                const std::vector<DrawCommand> before = game.frame().commands();
                const std::vector<int> standing = answers_standing(game);
                if (standing.empty()) {
                    game.tap();
                } else {
                    // Not every choice has three buttons. With two standing, answer 2 becomes
                    // min(2, 1) = 1, so the run that wants the third button presses the last one
                    // there is.
                    const int chosen = std::min(answer, static_cast<int>(standing.size()) - 1);
                    const AnswerButtonKind& kind = answer_button_kind(standing[chosen]);
                    game.tap(kind.x, kind.y);
                }
                // Only what is new in this frame is checked, as anything already drawn before the
                // press needs no warning. Whole draw commands are compared instead of just their
                // strings, so a text promised in another place or style does not count as
                // promised.
                for (const DrawCommand& drawn : game.frame().commands()) {
                    const auto among = [&](const std::vector<DrawCommand>& commands) {
                        return std::find(commands.begin(), commands.end(), drawn) != commands.end();
                    };
                    if (drawn.kind == DrawCommand::Kind::text && !among(before)) {
                        EXPECT_TRUE(among(upcoming.texts)) << "press " << press << ": " << drawn.text;
                    }
                    // Of the sprites, only the answer buttons' is checked here.
                    if (drawn.kind == DrawCommand::Kind::sprite && drawn.name == AnswerButton::sprite_name &&
                        !among(before)) {
                        EXPECT_NE(std::find(upcoming.sprites.begin(), upcoming.sprites.end(), drawn.name),
                                  upcoming.sprites.end())
                            << "press " << press;
                    }
                }
            }
            // Leaving the loop because the presses ran out would otherwise look like a pass.
            EXPECT_TRUE(at_the_end()) << "the chapter never ended";
        }
    }
}

// The first press leaves the card for frame 1 and the second runs frame 2. One pointer serves for
// both, since the same chapter object stays in the room.
TEST(ChapterMachine, EachPressRunsOneFrameWithItsCues) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    game.tap();
    ChapterObject* chapter = chapter_of(game);
    EXPECT_EQ(game.store().story_frame, 1);
    EXPECT_EQ(chapter->shown_line, "The office was quiet at nine.");
    EXPECT_EQ(chapter->speaker_key, "story");
    EXPECT_EQ(chapter->background_picture(), 61);
    game.tap();
    EXPECT_EQ(game.store().story_frame, 2);
    EXPECT_EQ(chapter->speaker_key, "Chris");
    // The record of the step has to agree with the state of the game; it is asserted first because
    // the lines below read through it. The background is still 61, as in frame 1.
    const auto step = game.last("step");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->number("chapter"), 2);
    EXPECT_EQ(step->number("frame"), 2);
    EXPECT_EQ(step->text("char"), "Chris");
    EXPECT_EQ(step->number("bg"), 61);
}

// The texts the tick drew, in order.
std::vector<std::string> texts_drawn(const HeadlessGame& game) {
    std::vector<std::string> texts;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::text) {
            texts.push_back(command.text);
        }
    }
    return texts;
}

// The lists are compared whole, so leftovers fail the test: no card text may remain under the
// first line. Narration draws a line alone, while a speaker's name follows the line because the
// box is drawn before the label.
TEST(ChapterMachine, TheCardStandsUntilTheFirstPressAndTheLinesFollowIt) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    EXPECT_EQ(texts_drawn(game), (std::vector<std::string>{"Chapter 02", "   Fair Test"}));
    game.tap();
    EXPECT_EQ(texts_drawn(game), (std::vector<std::string>{"The office was quiet at nine."}));
    game.tap();
    EXPECT_EQ(texts_drawn(game), (std::vector<std::string>{"Morning. Ready for a question?", "Chris"}));
}

// The third press meets the choice. The question takes the place of the line, yet the frame count
// stays at 2, and it is the count that makes a further press run the same choice again.
TEST(ChapterMachine, ChoicePutsUpItsButtonsAndKeepsTheFrame) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap();
    EXPECT_EQ(game.store().story_frame, 2);
    EXPECT_EQ(chapter_of(game)->shown_line, "Which app made the company's name?");
    EXPECT_EQ(game.store().choice_a, "Lanternly");
    EXPECT_EQ(game.store().choice_c, "Quillmark");
    EXPECT_EQ(answers_standing(game), (std::vector<int>{0, 1, 2}));
    // A press beside the buttons runs the choice again: nothing changes, on
    // the screen either, however often the player misses.
    const std::vector<DrawCommand> shown = game.frame().commands();
    // Fifty misses rather than one, so that anything piling up shows: a button or text drawn once
    // more than before would make the two command lists differ.
    for (int miss = 0; miss < 50; ++miss) {
        game.tap(beside_the_buttons_x, beside_the_buttons_y);
    }
    EXPECT_EQ(game.store().story_frame, 2);
    EXPECT_EQ(answers_standing(game), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(game.frame().commands(), shown);
    EXPECT_EQ(game.records("step").back().number("frame"), 2);
}

// What one answer leads to: the line shown at once, then the background after one more press.
struct AnswerCase {
    int answer;
    std::string first_branch_line;
    int picture_after_second_line;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << "answer " << c.answer;
}

class EachAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(EachAnswer, SelectsItsBranchAndShowsItsFirstLineAtOnce) {
    const AnswerCase& answer = GetParam();
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    // Two lines, then the choice.
    for (int press = 0; press < 3; ++press) {
        game.tap();
    }
    // Two full sets stand: one press still records one answer.
    game.tap(beside_the_buttons_x, beside_the_buttons_y);
    const AnswerButtonKind& kind = answer_button_kind(answer.answer);
    game.tap(kind.x, kind.y);
    EXPECT_EQ(game.store().last_answer, answer.answer);
    EXPECT_TRUE(answers_standing(game).empty());
    EXPECT_EQ(chapter_of(game)->shown_line, answer.first_branch_line);
    // The count was held at 2 by the choice and one press on a button takes it to 4, so the
    // branch's first line appears without a press of its own.
    EXPECT_EQ(game.store().story_frame, 4);
    // The miss before ran the choice again but must not have been recorded as an answer.
    ASSERT_EQ(game.records("answer").size(), 1u);
    game.tap();
    EXPECT_EQ(chapter_of(game)->background_picture(), answer.picture_after_second_line);
    // Whichever branch was taken, the third press after the choice arrives at the same line, where
    // the branches meet again.
    game.tap();
    EXPECT_EQ(chapter_of(game)->shown_line, "The music began again from the top.");
}

// Answers 0 and 2 share a branch and only 1 has its own, so a mix-up between neighbouring buttons
// shows in the line as well as in the picture.
INSTANTIATE_TEST_SUITE_P(BranchesOfAThreeWayChoice, EachAnswer,
                         ::testing::Values(AnswerCase{0, "Close, but no.", 67},
                                           AnswerCase{1, "Exactly right.", 61},
                                           AnswerCase{2, "Close, but no.", 67}),
                         [](const auto& instance) {
                             return "answer_" + std::to_string(instance.param.answer);
                         });

// Space moves the story on as a press does. Answers count from 0 while the keys count from 1, so
// key 2 has to give answer 1.
TEST(ChapterMachine, KeysOneToThreePressTheAnswerButtons) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    for (int press = 0; press < 3; ++press) {
        game.key(keys::space);
    }
    game.key(keys::digit_2);
    EXPECT_EQ(game.store().last_answer, 1);
    EXPECT_EQ(chapter_of(game)->shown_line, "Exactly right.");
}

// The card started bgm_possible, and the frame where the branches meet names it again. The cue
// must restart the track instead of being dropped because it is already playing.
TEST(ChapterMachine, MusicCueNamingThePlayingTrackStartsItAgain) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    for (int press = 0; press < 3; ++press) {
        game.tap();
    }
    game.tap(answer_button_kind(1).x, answer_button_kind(1).y);
    // Counted after the answer, so that only the two presses below can add to it.
    const std::size_t plays_before = game.records("play").size();
    game.tap();
    game.tap();
    const auto plays = game.records("play");
    ASSERT_EQ(plays.size(), plays_before + 1);
    EXPECT_EQ(plays.back().text("sound"), "bgm_possible");
    // The same tick for both records shows that the old playback is stopped as the new one starts,
    // so the track never sounds twice over itself.
    EXPECT_EQ(game.records("stop_all").back().tick, plays.back().tick);
}

// The first press shows a line, the second puts up the choice and the third lands on a button.
// Both answers are recorded as given, yet lead to the same next line.
TEST(ChapterMachine, ChoiceWithoutBranchLeadsOnWhateverTheAnswer) {
    for (int answer = 0; answer < 2; ++answer) {
        HeadlessGame game({script_from_file("tests/data/scripts/unbranched.txt")});
        game.start("rm_chapter", 3);
        game.tap();
        game.tap();
        game.tap(answer_button_kind(answer).x, answer_button_kind(answer).y);
        EXPECT_EQ(game.store().last_answer, answer);
        EXPECT_EQ(chapter_of(game)->shown_line, "The radio crackled.");
    }
}

// Both scripts are needed: chapter 2 is played to its end, and the restart has to find chapter 3
// to create. Progress is saved on the end frame, one press before the next chapter opens, so a
// player who quits on the end picture does not lose it.
TEST(ChapterMachine, EndSavesTheNextChapterAndRestartOpensIt) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt"),
                       script_from_file("tests/data/scripts/unbranched.txt")});
    game.start("rm_chapter", 2);
    for (int press = 0; press < 3; ++press) {
        game.tap();
    }
    game.tap(answer_button_kind(0).x, answer_button_kind(0).y);
    game.tap();
    game.tap();  // rejoin frame
    game.tap();  // end frame
    ChapterObject* chapter = chapter_of(game);
    EXPECT_EQ(chapter->background_picture(), end_picture);
    EXPECT_EQ(chapter->shown_line, "");
    EXPECT_EQ(game.store().current_chapter, 3);
    // The saved text itself is read back into zeroed values, which proves that 3 was written out
    // and not merely set in the store.
    ASSERT_TRUE(game.save.text_);
    SavedValues saved{};
    read_saved_values(*game.save.text_, saved);
    EXPECT_EQ(saved.current_chapter, 3);
    EXPECT_EQ(game.last("save")->number("current_chapter"), 3);
    // Only the end picture shows: no box, no portrait.
    ASSERT_EQ(game.frame().commands().size(), 1u);
    EXPECT_EQ(game.frame().commands()[0].kind, DrawCommand::Kind::background);

    game.tap();  // restart frame
    // The room has been restarted and holds a new chapter object, so the old pointer must not be
    // used any more.
    chapter = chapter_of(game);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->name(), "chapter_03");
    EXPECT_EQ(game.store().story_frame, 0);
    EXPECT_EQ(game.store().last_answer, 0);
    EXPECT_EQ(game.last("play")->text("sound"), "bgm_calm");
    EXPECT_EQ(game.last("room")->text("room"), "rm_chapter");
}

// Frame 2 has been reached when the room restarts, and the count must fall back to 0: a chapter is
// resumed from its card and not from the line where it was left.
TEST(ChapterMachine, ChapterLeftBeforeItsEndStartsAgainAtItsCard) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.runtime().restart_room();
    game.tick();
    EXPECT_EQ(game.store().story_frame, 0);
    EXPECT_EQ(chapter_of(game)->background_picture(), card_background);
}

// The chapter is a double because a stored value may be a fraction, and a fraction must not be
// rounded to a neighbouring chapter.
struct DispatchCase {
    double current_chapter;
    const char* room_after;
    bool chapter_created;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const DispatchCase& c, std::ostream* out) {
    *out << "current_chapter " << c.current_chapter;
}

class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, CurrentChapterDecidesWhatTheRoomHolds) {
    const DispatchCase& dispatch = GetParam();
    // The two small scripts are renumbered to stand for the first and the last chapter, so both
    // ends of the range have something to open.
    ChapterScript sixteen = script_from_file("tests/data/scripts/branching.txt");
    sixteen.number = 16;
    sixteen.label = "Chapter 16";
    ChapterScript one = script_from_file("tests/data/scripts/unbranched.txt");
    one.number = 1;
    HeadlessGame game({one, sixteen});
    game.start("rm_chapter", dispatch.current_chapter);
    EXPECT_EQ(game.runtime().room_name(), dispatch.room_after);
    EXPECT_EQ(chapter_of(game) != nullptr, dispatch.chapter_created);
    // In an empty chapter room presses do nothing.
    game.tap();
    // A single press gives one step record where a chapter exists. Without a chapter there is
    // nothing to take the press, in the chapter room and in myroom_staytuned alike.
    EXPECT_EQ(game.records("step").size(), dispatch.chapter_created ? 1u : 0u);
}

// Zero, negatives and fractions stay in the chapter room without a chapter, while 17, the first
// value past 16, already leads to the other room. The generator turns the printed value into a
// legal test name: -1 gives current_chapter_minus1 and 1.5 gives current_chapter_1_5.
INSTANTIATE_TEST_SUITE_P(
    ChapterValues, Dispatch,
    ::testing::Values(DispatchCase{0, "rm_chapter", false}, DispatchCase{-1, "rm_chapter", false},
                      DispatchCase{1.5, "rm_chapter", false}, DispatchCase{1, "rm_chapter", true},
                      DispatchCase{16, "rm_chapter", true}, DispatchCase{17, "myroom_staytuned", false},
                      DispatchCase{40, "myroom_staytuned", false}),
    NamedAsPrinted{});

// A stray Z in the menu saves chapter 0; Continue then must not show a bare
// black room, but say what is saved and how to move it.
TEST(ChapterMachine, AnEmptyChapterRoomSaysWhichChapterIsSavedAndHowToMoveIt) {
    HeadlessGame game({script_from_file("tests/data/scripts/unbranched.txt")});
    game.start("rm_chapter", 0);
    const auto hints = game.runtime().all<EmptyChapterHint>();
    ASSERT_EQ(hints.size(), 1u);
    // Joins all the texts of the current frame, so a search does not depend on how the hint is
    // split into draws. It reads the game anew on each call, which lets it be used before and
    // after the key.
    const auto shown_text = [&game] {
        std::string shown;
        for (const DrawCommand& command : game.frame().commands()) {
            if (command.kind == DrawCommand::Kind::text) {
                shown += command.text;
            }
        }
        return shown;
    };
    EXPECT_NE(shown_text().find("The saved chapter is 0,"), std::string::npos) << shown_text();
    EXPECT_NE(shown_text().find("Press X"), std::string::npos);
    // One X takes the saved number from 0 to 1 and the hint follows at once. Although 1 is a
    // chapter's number, none is created, because the room is not entered again.
    game.key(keys::x);
    EXPECT_NE(shown_text().find("The saved chapter is 1,"), std::string::npos) << shown_text();
    EXPECT_EQ(game.runtime().room_name(), "rm_chapter") << "X does not restart the room";
    EXPECT_EQ(chapter_of(game), nullptr);
}

// From a fraction, or a number so far below that adding one leaves it as it
// is, X never reaches a chapter: the note says what does.
TEST(ChapterMachine, AnEmptyChapterRoomOffersXOnlyWhereXReachesAChapter) {
    // From -15 it takes 16 presses to reach chapter 1 and X is still offered; -1000 would take
    // 1001 and gets the other advice. Adding one to 2.5 or -0.5 leaves a fraction each time, and
    // -1e308 + 1 is -1e308 again in a double.
    const struct {
        double saved;
        bool x_helps;
    } savings[] = {{0, true},     {-1, true},      {-15, true},   {2.5, false},
                   {-0.5, false}, {-1e308, false}, {-1000, false}};
    for (const auto& saving : savings) {
        SCOPED_TRACE(saving.saved);
        HeadlessGame game({script_from_file("tests/data/scripts/unbranched.txt")});
        game.start("rm_chapter", saving.saved);
        const auto hints = game.runtime().all<EmptyChapterHint>();
        ASSERT_EQ(hints.size(), 1u);
        const std::string text = hints.front()->text();
        // The two pieces of advice exclude each other: each text must hold exactly one of them, so
        // a hint with both or neither fails.
        EXPECT_EQ(text.find("Press X") != std::string::npos, saving.x_helps) << text;
        EXPECT_EQ(text.find("New game") != std::string::npos, !saving.x_helps) << text;
    }
}

}  // namespace
}  // namespace velune::testing
