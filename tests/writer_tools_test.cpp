// What a writer has beside the game: the jump to any frame of a chapter, and
// a chapter read again when its file is edited, shown at the frame that was
// on show, while a faulty edit is reported and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/chapter_reload.h"
#include "app/script_watcher.h"
#include "headless_game.h"
#include "story/frame_jump.h"

namespace velune::testing {
namespace {

namespace fs = std::filesystem;

// Each test begins in chapter 2 with no tick made yet, so the jump is the first thing that happens
// to the game.
class FrameJump : public ::testing::Test {
  protected:
    FrameJump() : game_({script_from_file("tests/data/scripts/branching.txt")}) {
        game_.start("rm_chapter", 2);
    }

    // Gives back the reason for a refusal, or nothing when the jump was made. The one tick is the
    // helper's own and follows a refused jump too.
    std::optional<std::string> jump(int frame, int answer = 0) {
        auto why = play_to_frame(game_.runtime(), game_.store(), frame, answer);
        game_.tick();
        return why;
    }

    HeadlessGame game_;
};

TEST_F(FrameJump, FrameZeroIsTheFirstLineWithItsPicture) {
    EXPECT_EQ(jump(0), std::nullopt);
    EXPECT_EQ(chapter_of(game_)->shown_line, "The office was quiet at nine.");
    EXPECT_EQ(chapter_of(game_)->background_picture(), 61);
    // The stored frame is one past the frame on show: a jump to 0 leaves 1 here, and a jump to 3
    // leaves 4.
    EXPECT_EQ(game_.store().story_frame, 1);
    EXPECT_EQ(game_.runtime().tick_count(), 1) << "the jump takes no tick";
}

TEST_F(FrameJump, AChoiceFrameStandsWithItsButtons) {
    EXPECT_EQ(jump(2), std::nullopt);
    EXPECT_EQ(answers_standing(game_), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(chapter_of(game_)->shown_line, "Which app made the company's name?");
}

TEST_F(FrameJump, AFrameInABranchIsTheBranchOfTheAnswerGiven) {
    // Frame 3 differs by answer, so the jump must be told which one to take. It stores that answer
    // as if the player had given it at frame 2, and no buttons are left over.
    EXPECT_EQ(jump(3, 1), std::nullopt);
    EXPECT_EQ(chapter_of(game_)->shown_line, "Exactly right.");
    EXPECT_EQ(game_.store().last_answer, 1);
    EXPECT_TRUE(answers_standing(game_).empty());
}

TEST_F(FrameJump, TheMusicOfTheCuesOnTheWayPlays) {
    const ChapterScript& script = chapter_of(game_)->script();
    // Makes sure the script still has its cue at frame 5 for answer 1, so that an edit to the test
    // script fails here and not as a fault of the jump.
    ASSERT_EQ(script.entry_for(5, 1)->music, "bgm_possible");
    EXPECT_EQ(jump(5, 1), std::nullopt);
    EXPECT_EQ(game_.audio.calls().back(), "play bgm_possible loop 1");
}

TEST_F(FrameJump, TheEndFrameAndBeyondAreRefusedAndNothingIsSaved) {
    const auto why = jump(6);
    ASSERT_TRUE(why);
    EXPECT_EQ(*why, "chapter 2 shows frames 0 to 5 before its end frame 6");
    EXPECT_EQ(jump(-1).has_value(), true);
    // Both refusals, past the end and below zero, must leave the store at frame 0 with no save
    // written, although the helper has ticked twice.
    EXPECT_EQ(game_.save.writes_, 0);
    EXPECT_EQ(game_.store().story_frame, 0);
}

TEST(FrameJumpOutsideAChapter, SaysNoChapterIsPlaying) {
    HeadlessGame game;
    game.start("myroom_title");
    EXPECT_EQ(play_to_frame(game.runtime(), game.store(), 3, 0), "no chapter is playing");
}

// A chapters folder of the test's own with chapter 2 in it.
class EditedChapter : public ::testing::Test {
  protected:
    // A folder for each test, as the tests may run side by side.
    EditedChapter()
        : folder_(fs::path(::testing::TempDir()) /
                  ("velune_edited_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        // Nothing removes the folder after a test, so what an earlier run left must go before the
        // chapter is written anew.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "content" / "chapters");
        original_ = read_text(source_path("tests/data/scripts/branching.txt"));
        write(original_);
    }

    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the text is written out before a watcher or a reload looks at it.
    void write(const std::string& text) { std::ofstream(chapter_file(), std::ios::trunc) << text; }
    fs::path chapter_file() const { return folder_ / "content" / "chapters" / "chapter_02.txt"; }
    fs::path chapters() const { return folder_ / "content" / "chapters"; }

    fs::path folder_;
    std::string original_;
};

TEST_F(EditedChapter, TheWatcherNamesTheChapterOnceForEachEdit) {
    // The chapter file is already there when the watcher is made, so it does not count as an edit
    // at the first call.
    ScriptWatcher watcher(chapters());
    EXPECT_TRUE(watcher.changed_chapters().empty());
    write(original_ + "# one more comment\n");
    EXPECT_EQ(watcher.changed_chapters(), std::vector<int>{2});
    EXPECT_TRUE(watcher.changed_chapters().empty());
    std::ofstream(chapters() / "chapter_07.txt") << "chapter: 7\n";
    fs::remove(chapter_file());
    // One call gathers every change since the last: the removed chapter 2 and the new chapter 7,
    // in order of number.
    EXPECT_EQ(watcher.changed_chapters(), (std::vector<int>{2, 7}));
}

TEST_F(EditedChapter, AnEditShowsAtTheFrameOnShow) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    // The game was built from the test data's script; from here a reload reads the folder that the
    // test edits.
    game.data().folder = folder_;
    game.start("rm_chapter", 2);
    ASSERT_EQ(play_to_frame(game.runtime(), game.store(), 3, 1), std::nullopt);
    std::string edited = original_;
    // 14 is the length of the text replaced. Were that text no longer in the script, find would
    // give npos and replace would throw, failing the test.
    edited.replace(edited.find("Exactly right."), 14, "Spot on, that.");
    write(edited);

    std::vector<ScriptFault> faults;
    reload_chapter(game.game(), game.data(), 2, faults);
    game.tick();
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(chapter_of(game)->shown_line, "Spot on, that.");
    EXPECT_EQ(game.store().story_frame, 4);
    EXPECT_EQ(game.store().last_answer, 1);
    // The reload must renew the script in the game's data as well as the line on show.
    EXPECT_EQ(game.data().scripts.chapter(2)->entry_for(3, 1)->line, "Spot on, that.");
}

TEST_F(EditedChapter, AFaultyEditIsReportedByLineAndTheChapterPlaysOn) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.data().folder = folder_;
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    std::string edited = original_;
    edited.replace(edited.find("Chris: Morning."), 15, "Nobody: Morning.");
    write(edited);

    std::vector<ScriptFault> faults;
    reload_chapter(game.game(), game.data(), 2, faults);
    game.tick();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].to_string(), chapter_file().string() + ":9: unknown speaker 'Nobody'");
    EXPECT_EQ(chapter_of(game)->shown_line, "Morning. Ready for a question?");
    EXPECT_EQ(game.store().story_frame, 2);
    // The next tap still reaches the choice of the script loaded before, so the faulty file has
    // replaced no part of it.
    game.tap();
    EXPECT_EQ(answers_standing(game), (std::vector<int>{0, 1, 2}));
}

TEST_F(EditedChapter, AnEditToAChapterNotOnShowWaitsForItsTurn) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.data().folder = folder_;
    game.start("myroom_title");
    std::string edited = original_;
    edited.replace(edited.find("quiet at nine."), 14, "loud at eight.");
    write(edited);
    std::vector<ScriptFault> faults;
    reload_chapter(game.game(), game.data(), 2, faults);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(game.runtime().room_name(), "myroom_title");
    // The new script is in the data straight after the reload, without a tick and without leaving
    // the title room.
    EXPECT_EQ(game.data().scripts.chapter(2)->entry_for(0, 0)->line, "The office was loud at eight.");
}

}  // namespace
}  // namespace velune::testing
