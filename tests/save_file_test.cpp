// The save file: what is written reads back exactly, other sections and keys
// survive a save, and a failed write changes nothing.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <ostream>

#include <filesystem>

#include "case_names.h"
#include "core/save_file.h"
#include "headless_game.h"
#include "platform/posix/file_save_storage.h"

namespace velune::testing {
namespace {

// Checks saving at three depths: as plain text, on a real disk, and in a running game. The text
// tests hand the old file contents to write_saved_values and get the new contents back, so they
// touch no disk. The disk tests drive FileSaveStorage in a folder cleared at the start of each
// test. The game tests press X in a HeadlessGame, whose in-memory save can be told to fail, and
// read the outcome from the store and the trace.
class RoundTrip : public ::testing::TestWithParam<double> {};

TEST_P(RoundTrip, EveryKeyReadsBackExactly) {
    const double value = GetParam();
    const SavedValues written{value, value, value, value};
    SavedValues read{};
    read_saved_values(write_saved_values(std::nullopt, written), read);
    EXPECT_EQ(read, written);
    // Floating point holds -0.0 equal to 0.0, so the comparison above cannot be relied on to
    // notice a lost minus sign.
    EXPECT_EQ(std::signbit(read.cash), std::signbit(value));
}

// Values such as 0.1 and 2.0 / 3.0 have no exact binary form and come back equal only if enough
// digits are written.
INSTANTIATE_TEST_SUITE_P(Values, RoundTrip,
                         ::testing::Values(148, 12, 13, 14, 15, 16, 17, 1e-7, 1e300, -0.5, 0.1, -0.0,
                                           2.0 / 3.0),
                         NamedAsPrinted{});

TEST(SaveFile, WritesOneSectionWithTheKeysInOrder) {
    EXPECT_EQ(write_saved_values(std::nullopt, SavedValues{148, 30, 2, 3}),
              "[save1]\ncash=148\nfollowers=30\nsexpref=2\ncurrent_chapter=3\n");
}

TEST(SaveFile, KeepsOtherSectionsAndKeys) {
    const std::string existing = "[options]\nvolume=0.5\n\n[save1]\nbonus=7\ncurrent_chapter=2\n";
    // The chapter is rewritten where it stands, from 2 to 4, and the three keys the section lacked
    // follow it in the usual order.
    const std::string written = write_saved_values(existing, SavedValues{1, 2, 3, 4});
    EXPECT_EQ(
        written,
        "[options]\nvolume=0.5\n\n[save1]\nbonus=7\ncurrent_chapter=4\ncash=1\nfollowers=2\nsexpref=3\n");
}

// A key missing from the file leaves the caller's value alone: the chapter goes from 1 to 9, the
// rest stay.
TEST(SaveFile, AFileWithOnlyTheChapterSetsOnlyTheChapter) {
    SavedValues values{148, 15, 2, 1};
    read_saved_values("[save1]\ncurrent_chapter=9\n", values);
    EXPECT_EQ(values, (SavedValues{148, 15, 2, 9}));
}

TEST(SaveFileOnDisk, WriteReplacesTheFileAndLeavesNoTemporary) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "velune_save_on_disk";
    // A file left by an earlier run would break the check for an absent save.
    std::filesystem::remove_all(folder);
    FileSaveStorage storage(folder / "savegame.ini");
    EXPECT_EQ(storage.read().state, StoredText::State::absent);
    ASSERT_TRUE(storage.write("[save1]\ncash=1\n"));
    ASSERT_TRUE(storage.write("[save1]\ncash=2\n"));
    EXPECT_EQ(storage.read().existing(), "[save1]\ncash=2\n");
    // Counts the folder's entries: a leftover temporary would make two.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST(SaveFileOnDisk, AFailedWriteKeepsTheOldFile) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "velune_save_fails";
    std::filesystem::remove_all(folder);
    FileSaveStorage storage(folder / "savegame.ini");
    ASSERT_TRUE(storage.write("[save1]\ncash=1\n"));
    // A folder standing where the temporary file would go makes the write fail.
    std::filesystem::create_directories(folder / ("savegame.ini.tmp-" + std::to_string(::getpid())) /
                                        "blocker");
    EXPECT_FALSE(storage.write("[save1]\ncash=2\n"));
    EXPECT_EQ(storage.read().existing(), "[save1]\ncash=1\n");
}

TEST(SaveGame, AFailedWriteLeavesThePlayStateAsItIs) {
    HeadlessGame game;
    game.start("rm_chapter", 3);
    game.save.fail_writes_ = true;
    game.key(keys::x);
    // The chapter still advances from 3 to 4.
    EXPECT_EQ(game.store().current_chapter, 4);
    EXPECT_FALSE(game.save.text_);
    EXPECT_FALSE(std::get<bool>(*game.last("save")->field("written")));
}

TEST(SaveGame, AFileThatCannotBeReadIsNeitherLoadedNorWrittenOver) {
    HeadlessGame game;
    game.save.text_ = "[save1]\ncurrent_chapter=9\n";
    game.save.unreadable_ = true;
    game.start("myroom_mainmenu");
    EXPECT_EQ(game.store().current_chapter, 1);
    game.key(keys::x);
    // Writing would replace contents that could not be read and so could not be kept.
    EXPECT_EQ(game.save.writes_, 0);
    EXPECT_EQ(game.save.text_, "[save1]\ncurrent_chapter=9\n");
    EXPECT_FALSE(std::get<bool>(*game.last("save")->field("written")));
}

TEST(SaveGame, TheTraceSaysWhenTheSaveWasWritten) {
    HeadlessGame game;
    game.start("rm_chapter", 3);
    game.key(keys::x);
    EXPECT_TRUE(std::get<bool>(*game.last("save")->field("written")));
}

}  // namespace
}  // namespace velune::testing
