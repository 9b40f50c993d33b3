// Skip that knows what the player has read: it stops at the first line not
// read before, in this run or any earlier one, and runs through the rest;
// what was read is kept in read_lines.txt beside the save, read leniently
// with faults by line, and written only when something new was read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "comforts/read_lines.h"
#include "headless_game.h"
#include "platform/posix/file_save_storage.h"
#include "velune_process.h"

namespace velune::testing {
namespace {

namespace fs = std::filesystem;

// Where the answers of the choice in branching.txt stand.
constexpr double answer_x = 370;
// Paired with answer_x, a tap at 200 takes the answer that goes on to "Close, but no." and one at
// 280 the answer that goes on to "Exactly right.". The lines expected after the choice rest on
// this, so it must move with the buttons.
constexpr double answer_a_y = 200;
constexpr double answer_b_y = 280;

// The branching game, keeping what was read in this storage.
HeadlessGame game_reading_into(SaveStorage* read_lines) {
    // The storage is handed over by pointer and is still written to when the game ends, so a test
    // has to declare it before the game and let it live longer.
    return branching_game(ComfortServices{.read_lines = read_lines});
}

// Collects the "dial" text of each step traced, in order. The chapter's card comes up at the start
// without a step, so it is not in the list, while a question is: a run from the start to the
// choice gives three entries.
std::vector<std::string> shown_lines(const HeadlessGame& game) {
    std::vector<std::string> lines;
    for (const TraceRecord& record : game.records("step")) {
        lines.push_back(record.text("dial"));
    }
    return lines;
}

// Looks at the last skip record alone, so it also shows that skip did not come on again after this
// tick. With no record traced the answer is false, and the record is read only once it is known to
// be there.
bool skip_traced_off_at(const HeadlessGame& game, std::int64_t tick) {
    const auto skip = game.last("skip");
    return skip && skip->tick == tick && !std::get<bool>(*skip->field("on"));
}

// Plays the chapter by presses up to its choice and takes one answer.
void read_up_to_the_answer(SaveStorage& read_lines, double answer_y) {
    // The game is a local, so it ends as the function returns, and that end writes what was read
    // since the last write. Three presses bring the two lines and the question, and the fourth
    // takes the answer, whose own first line then counts as read too.
    HeadlessGame game = game_reading_into(&read_lines);
    EXPECT_TRUE(game.comforts().load_read_lines().empty());
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap();
    game.tap(answer_x, answer_y);
}

// Pressed at tick 1, skip takes its first step four ticks later, at tick 5, and that line is new,
// so it lets go at that same tick. The hundred ticks after it would hold many more steps if a key
// still held down could start skip again.
TEST(SkipWhatWasRead, AFirstPlayStopsAtTheFirstLineAndAHeldKeyWaitsToBePressedAgain) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tick({InputEvent::key_down(keys::left_ctrl)});  // tick 1
    game.ticks(100);
    EXPECT_EQ(shown_lines(game), (std::vector<std::string>{"The office was quiet at nine."}));
    EXPECT_TRUE(skip_traced_off_at(game, 5)) << "it stops as the line comes on show";
    EXPECT_FALSE(game.comforts().skip().on()) << "though the key is still held";
    // With skip let go and auto-forward off, the comforts have nothing due. A held key that still
    // counted as skipping would give a finite number of ticks here.
    EXPECT_EQ(game.comforts().quiet_ticks_ahead(), quiet_for_ever);

    // Pressed again, it moves on once, to the next line not read before.
    game.tick({InputEvent::key_up(keys::left_ctrl)});
    // The release has to come first: it is the new press that starts skip again, and the count of
    // ticks to the next step begins at that press.
    game.tick({InputEvent::key_down(keys::left_ctrl)});
    const std::int64_t pressed = game.runtime().tick_count();
    game.ticks(100);
    ASSERT_EQ(game.records("step").size(), 2u);
    EXPECT_EQ(game.records("step").back().tick, pressed + SkipMode::ticks_between_steps);
    EXPECT_TRUE(skip_traced_off_at(game, pressed + SkipMode::ticks_between_steps));

    // The bar's control lets go there too.
    game.tick({InputEvent::key_up(keys::left_ctrl)});
    // Taken as an action, with no key held, skip moves on to the third step, which is the
    // question, and is off again there.
    game.comforts().take(PlayerAction::skip);
    game.ticks(100);
    EXPECT_EQ(game.records("step").size(), 3u);
    EXPECT_FALSE(game.comforts().skip().on());
}

struct LaterPlay {
    const char* name;
    double answer_y;                       // the answer taken after skipping to the choice
    std::vector<std::string> lines_after;  // what skip shows after the answer
};

// Each round starts from the same lines read and differs in the answer taken. On the first branch
// "Close, but no." is known, so skip goes through it and stops at "Oh. Tidepool, then."; on the
// other, "Exactly right." is new and skip ends on it.
TEST(SkipWhatWasRead, ALaterGameSkipsWhatWasReadAndStopsAtTheFirstLineNotRead) {
    MemorySaveStorage read_lines;
    read_up_to_the_answer(read_lines, answer_a_y);  // reads "Close, but no." and no further
    ASSERT_TRUE(read_lines.text_) << "kept at the game's end";
    for (const LaterPlay& play : {
             // The same branch: what was read is skipped, up to its next line.
             LaterPlay{"same branch", answer_a_y, {"Close, but no.", "Oh. Tidepool, then."}},
             // The other branch stops at once, at its first line.
             LaterPlay{"other branch", answer_b_y, {"Exactly right."}},
         }) {
        // A copy for each round, since a game writes what it read into its storage. Sharing one
        // would let lines read in the first round count as read in the second.
        MemorySaveStorage kept = read_lines;
        HeadlessGame game = game_reading_into(&kept);
        EXPECT_TRUE(game.comforts().load_read_lines().empty());
        game.start("rm_chapter", 2);
        game.tick({InputEvent::key_down(keys::right_ctrl)});
        game.ticks(100);
        EXPECT_EQ(shown_lines(game),
                  (std::vector<std::string>{"The office was quiet at nine.", "Morning. Ready for a question?",
                                            "Which app made the company's name?"}))
            << play.name;
        EXPECT_EQ(answers_standing(game).size(), 3u) << play.name << ": it never answers";
        // A choice holds skip up without using up the key press: once an answer is taken, the same
        // held key goes on skipping. A stop at an unread line differs in that it asks for a new
        // press.
        game.tap(answer_x, play.answer_y);  // the key still held
        game.ticks(100);
        std::vector<std::string> after = shown_lines(game);
        // Drops the three steps up to the choice, checked above, so that what is left begins with
        // the answer's own first line.
        after.erase(after.begin(), after.begin() + 3);
        EXPECT_EQ(after, play.lines_after) << play.name;
        EXPECT_FALSE(game.comforts().skip().on()) << play.name;
    }
}

// A line is known by its chapter, kind, speaker and text, not by its place in the script or the
// picture cue on it. "One." loses its bg=61 and moves down a place in the edited script, yet still
// counts as read.
TEST(SkipWhatWasRead, ALineReadBeforeStaysReadWhenTheChapterIsEditedElsewhere) {
    const std::string opening =
        "chapter: 2\nlabel: Chapter 02\ntitle: \"Edits Later\"\nmusic: bgm_possible\n\n";
    const std::string ending = "choice: Go on?\n  a: Yes please\n  b: Not yet\nend\nrestart\n";
    const std::string read_before = opening + "story bg=61: One.\nChris: Two.\nstory: Three.\n" + ending;
    // A line before them and one between them; the cue moves to the new first line.
    const std::string edited = opening + "story bg=61: A new first line.\nstory: One.\nChris: Two.\n" +
                               "Marelle: A new fourth.\nstory: Three.\n" + ending;
    MemorySaveStorage read_lines;
    {
        HeadlessGame game({script_from_text(read_before)}, 1, ComfortServices{.read_lines = &read_lines});
        game.comforts().load_read_lines();
        game.start("rm_chapter", 2);
        // Four presses show One, Two, Three and the question. The inner block then ends the game,
        // which writes them to the storage before the edited script is played from it.
        for (int line = 0; line < 4; ++line) {
            game.tap();
        }
    }
    HeadlessGame game({script_from_text(edited)}, 1, ComfortServices{.read_lines = &read_lines});
    EXPECT_TRUE(game.comforts().load_read_lines().empty());
    game.start("rm_chapter", 2);
    game.comforts().take(PlayerAction::skip);
    game.ticks(100);
    EXPECT_EQ(shown_lines(game), (std::vector<std::string>{"A new first line."}));
    // This second skip passes One and Two, both read in the first game, and ends on "A new
    // fourth.", so one request covers three steps.
    game.comforts().take(PlayerAction::skip);
    game.ticks(100);
    EXPECT_EQ(shown_lines(game).back(), "A new fourth.") << "One and Two were skipped";
    game.comforts().take(PlayerAction::skip);
    game.ticks(100);
    EXPECT_EQ(shown_lines(game).back(), "Go on?") << "Three was skipped, up to the choice";
}

// Counts the writes over two plays. In the first, the card is written at once, the two lines wait,
// the question comes long after and takes them along, and the answer's line goes out as the game
// ends: three writes. The second play reads nothing new and adds none.
TEST(SkipWhatWasRead, IsKeptOnlyWhenSomethingNewWasRead) {
    MemorySaveStorage read_lines;
    const auto play_to_answer_b = [&](bool after_a_long_read) {
        HeadlessGame game = game_reading_into(&read_lines);
        EXPECT_TRUE(game.comforts().load_read_lines().empty());
        game.start("rm_chapter", 2);
        game.tap();
        game.tap();
        if (after_a_long_read) {
            EXPECT_EQ(read_lines.writes_, 1)
                << "the card, the first thing read, and not again a moment later";
            // Twenty seconds at sixty ticks a second, twice the ten that must pass between writes.
            // Lines are waiting all this time, yet no write comes until something new is read.
            game.ticks(20 * 60);
            EXPECT_EQ(read_lines.writes_, 1) << "nor on any tick of its own";
        }
        game.tap();  // the question
        game.tap(answer_x, answer_b_y);
    };
    play_to_answer_b(true);
    EXPECT_EQ(read_lines.writes_, 3) << "the question, long after; the answer's line at the game's end";
    play_to_answer_b(false);
    EXPECT_EQ(read_lines.writes_, 3) << "all of it read before";
}

// The counter goes up for a failed write as well, which is why it is 1 while the storage still
// holds nothing. What failed to be written has to stay marked as not kept, or the end of the game
// would see nothing new and skip the second try.
TEST(SkipWhatWasRead, AWriteThatFailedIsTriedAgainAtTheGameEnd) {
    MemorySaveStorage read_lines;
    read_lines.fail_writes_ = true;
    {
        HeadlessGame game = game_reading_into(&read_lines);
        EXPECT_TRUE(game.comforts().load_read_lines().empty());
        game.start("rm_chapter", 2);
        EXPECT_EQ(read_lines.writes_, 1) << "the card";
        read_lines.fail_writes_ = false;
    }
    EXPECT_EQ(read_lines.writes_, 2) << "nothing new was read, but the card was not kept yet";
    ReadLines kept;
    ASSERT_TRUE(read_lines.text_);
    EXPECT_TRUE(kept.take(*read_lines.text_, "read_lines.txt").empty());
    EXPECT_EQ(kept.size(), 1u);
}

// No storage for lines read is given, so the lines are new to this game, and it is the preference
// alone that carries skip over them to the question, the third step.
TEST(SkipWhatWasRead, WithSkipUnreadSetItRunsThroughAFirstPlayToTheChoice) {
    MemorySaveStorage preferences;
    preferences.text_ = "[preferences]\nskip_unread=1\n";
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")}, 1,
                      ComfortServices{.preferences = &preferences});
    EXPECT_TRUE(game.comforts().load_preferences().empty());
    game.start("rm_chapter", 2);
    game.comforts().take(PlayerAction::skip);
    game.ticks(100);
    EXPECT_EQ(shown_lines(game).size(), 3u);
    EXPECT_EQ(answers_standing(game).size(), 3u);
}

// A line not read before is kept at once once a full ten seconds have gone
// since the last write, and not a tick sooner.
TEST(SkipWhatWasRead, IsKeptAgainAtTenSecondsAfterTheLastWriteAndNotSooner) {
    MemorySaveStorage read_lines;
    HeadlessGame game = game_reading_into(&read_lines);
    EXPECT_TRUE(game.comforts().load_read_lines().empty());
    game.start("rm_chapter", 2);  // the card, kept at tick 0
    ASSERT_EQ(read_lines.writes_, 1);
    // A tap takes a tick of its own. Starting at tick 0 and waiting two short of the limit, the
    // first tap lands one tick short and the second exactly on it, which tests both sides of the
    // boundary.
    game.ticks(KeptReadLines::ticks_between_keeps - 2);
    game.tap();  // the first line, a tick short
    EXPECT_EQ(game.runtime().tick_count(), KeptReadLines::ticks_between_keeps - 1);
    EXPECT_EQ(read_lines.writes_, 1);
    game.tap();  // the second, at ten seconds
    EXPECT_EQ(read_lines.writes_, 2);
}

// Reaching an end picture keeps everything read up to it at once, however
// soon after the last write: a game ended there loses nothing read.
TEST(SkipWhatWasRead, AnEndPictureKeepsTheLastLineRead) {
    MemorySaveStorage read_lines;
    HeadlessGame game = game_reading_into(&read_lines);
    EXPECT_TRUE(game.comforts().load_read_lines().empty());
    game.start("rm_chapter", 2);
    // Answers with the second button when a choice stands and presses on otherwise, until a save
    // is traced. By this branch the end picture comes at the seventh press, and the bound of eight
    // ends the loop should the save not come.
    for (int press = 0; press < 8 && !game.last("save"); ++press) {
        answers_standing(game).empty() ? game.tap() : game.tap(answer_x, answer_b_y);
    }
    ASSERT_TRUE(game.last("save")) << "the chapter reached its end picture, and saved";
    // Being under the ten seconds rules out the timed write, and the game is still running, which
    // rules out the one at its end. What is in the storage was therefore written by reaching the
    // end picture.
    ASSERT_LT(game.runtime().tick_count(), KeptReadLines::ticks_between_keeps);
    ASSERT_TRUE(read_lines.text_);
    EXPECT_EQ(*read_lines.text_, game.comforts().read_lines().to_text());
    ReadLines kept;
    EXPECT_TRUE(kept.take(*read_lines.text_, "read_lines.txt").empty());
    EXPECT_TRUE(kept.was_read(read_key(2, ShownKind::line, "story", "The music began again from the top.")));
}

// ---- the file -----------------------------------------------------------------------

TEST(ReadLinesFile, ReadsBackWhatWasWrittenAndKeysEachLineByItsChapterKindSpeakerAndText) {
    // Each key differs from the first in one part or in how the parts divide: "Chri" and
    // "sMorning." join to the same letters as "Chris" and "Morning.", so the hash has to mark
    // where the speaker ends. Chapter 0 with empty texts must come back from the file as well.
    const ReadKey keys[] = {
        read_key(2, ShownKind::line, "Chris", "Morning."),
        read_key(3, ShownKind::line, "Chris", "Morning."),
        read_key(2, ShownKind::line, "Marelle", "Morning."),
        read_key(2, ShownKind::line, "Chris", "Evening."),
        read_key(2, ShownKind::question, "Chris", "Morning."),
        read_key(2, ShownKind::line, "Chri", "sMorning."),
        read_key(16, ShownKind::card, "Chapter 16", "Last"),
        read_key(0, ShownKind::line, "", ""),
    };
    ReadLines written;
    for (const ReadKey& key : keys) {
        EXPECT_TRUE(written.read(key)) << "each differs from the others";
        EXPECT_FALSE(written.read(key)) << "and is read once";
    }
    EXPECT_EQ(read_key(2, ShownKind::line, "Chris", "Morning."), keys[0]) << "the same line, the same key";
    ReadLines read;
    EXPECT_TRUE(read.take(written.to_text(), "read_lines.txt").empty());
    EXPECT_EQ(read.size(), std::size(keys));
    for (const ReadKey& key : keys) {
        EXPECT_TRUE(read.was_read(key));
    }
    EXPECT_EQ(read.to_text(), written.to_text());
}

struct BadLine {
    const char* name;
    // A std::string and not a plain pointer, because the binary case has a zero byte within its
    // seven and is built with its length given.
    std::string text;
};

// Found by GoogleTest when it prints a parameter, so a failure shows the case's name and not raw
// bytes.
void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << bad.name;
}

class ReadLinesBadLine : public ::testing::TestWithParam<BadLine> {};

// Between two good lines, a bad one is a fault at its line, and only what it
// would have said counts as unread.
TEST_P(ReadLinesBadLine, IsAFaultByLineAndCountsAsUnread) {
    const std::string text = "# kept\n1 00000000000000aa\n" + GetParam().text + "\n3 00000000000000bb\n";
    ReadLines read;
    const std::vector<ScriptFault> faults = read.take(text, "read_lines.txt");
    ASSERT_EQ(faults.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the fault begins
    // with these words.
    EXPECT_EQ(faults[0].to_string().rfind("read_lines.txt:3: expected a chapter number and a hash", 0), 0u)
        << faults[0].to_string();
    EXPECT_EQ(read.size(), 2u);
    EXPECT_TRUE(read.was_read(ReadKey{1, 0xaa}));
    EXPECT_TRUE(read.was_read(ReadKey{3, 0xbb}));
}

// The prefixed and the signed hash are sixteen characters long like a good one, so checking the
// length alone would let them in: each character has to be a hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLinesBadLine,
    ::testing::Values(BadLine{"not_hexadecimal", "2 0123456789abcdeg"}, BadLine{"short_hash", "2 0123"},
                      BadLine{"long_hash", "2 0123456789abcdef0"},
                      BadLine{"prefixed_hash", "2 0x23456789abcdef"},
                      BadLine{"signed_hash", "2 -123456789abcdef"}, BadLine{"no_hash", "2"},
                      BadLine{"negative_chapter", "-1 0123456789abcdef"},
                      BadLine{"huge_chapter", "99999999999999 0123456789abcdef"},
                      BadLine{"word_chapter", "two 0123456789abcdef"},
                      BadLine{"a_third_word", "2 0123456789abcdef 7"}, BadLine{"ini_line", "[read]"},
                      BadLine{"binary", std::string("\xFF\xFE\x00\x1b[2J", 7)}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ReadLinesFile, KeepsNoMoreThanItsMostAndSaysWhereItStopped) {
    std::string text;
    // Running to the limit and including it makes one line too many, so the fault falls on line
    // most_kept + 1. Each hash is padded to sixteen characters: 42 becomes fourteen zeros and
    // "42".
    for (std::size_t line = 0; line <= ReadLines::most_kept; ++line) {
        text += "1 " + std::string(16 - std::to_string(line).size(), '0') + std::to_string(line) + "\n";
    }
    ReadLines read;
    const std::vector<ScriptFault> faults = read.take(text, "read_lines.txt");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, static_cast<int>(ReadLines::most_kept) + 1);
    EXPECT_EQ(read.size(), ReadLines::most_kept);
    // A full set turns down even a key it does not hold, and says false as it does for one already
    // read.
    EXPECT_FALSE(read.read(read_key(2, ShownKind::line, "story", "One more.")));
    EXPECT_LT(read.to_text().size(), FileSaveStorage::largest_readable_file) << "it still reads back";
}

// The block ends the game before the writes are counted, so the write at a game's end is covered
// too. The lines read in this run stay in memory and leave the player's file alone.
TEST(ReadLinesFile, AFileThatCannotBeReadIsSaidOnceAndNeverWrittenOver) {
    MemorySaveStorage read_lines;
    read_lines.text_ = "2 0123456789abcdef\n";
    read_lines.unreadable_ = true;
    {
        HeadlessGame game = game_reading_into(&read_lines);
        const std::vector<ScriptFault> faults = game.comforts().load_read_lines();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].to_string().find("read_lines.txt"), std::string::npos);
        game.start("rm_chapter", 2);
        game.tap();
        game.comforts().take(PlayerAction::skip);
        game.ticks(100);
        EXPECT_EQ(shown_lines(game).size(), 2u) << "what this run read is still known to skip";
    }
    EXPECT_EQ(read_lines.writes_, 0);
}

// ---- headless, as a player runs it -----------------------------------------------------

fs::path scratch(const std::string& name) {
    // The folder is emptied first, since lines kept by an earlier run would count as read and
    // change the number of steps. The input file presses Left Ctrl at tick 1 and has no release,
    // so the key is held to the end.
    const fs::path folder = fs::path(::testing::TempDir()) / ("velune_read_lines_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    std::ofstream(folder / "skip.txt") << "1 keydown Left Ctrl\n";
    return folder;
}

std::string headless_skip(const fs::path& folder) {
    return "--headless --ticks 300 --start rm_chapter --chapter 2 --input " + (folder / "skip.txt").string() +
           " --save-dir " + (folder / "save").string() + " --trace -";
}

std::size_t steps_in(const std::string& trace) {
    // Counts by exact text, so it depends on the trace writing no space after the colon. Moving
    // one character past each find keeps the search from finding the same one again.
    std::size_t steps = 0;
    for (std::size_t at = trace.find("\"event\":\"step\""); at != std::string::npos;
         at = trace.find("\"event\":\"step\"", at + 1)) {
        ++steps;
    }
    return steps;
}

// The first run stops at its first line, one step. The second knows that line from the file, goes
// through it and stops at the next, two steps.
TEST(ReadLinesHeadless, AreKeptBesideTheSaveAndALaterRunSkipsThem) {
    const fs::path folder = scratch("later_run");
    const ProcessResult first = run_velune(headless_skip(folder));
    ASSERT_EQ(first.exit_code, 0) << first.output;
    EXPECT_EQ(steps_in(first.output), 1u) << first.output;
    ASSERT_TRUE(fs::is_regular_file(folder / "save" / read_lines_file_name));
    const ProcessResult second = run_velune(headless_skip(folder));
    ASSERT_EQ(second.exit_code, 0) << second.output;
    EXPECT_EQ(steps_in(second.output), 2u) << "through the line read, to the next" << second.output;
}

struct StandIn {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* says;
};

void PrintTo(const StandIn& stand_in, std::ostream* out) {
    *out << stand_in.name;
}

class ReadLinesStandIn : public ::testing::TestWithParam<StandIn> {};

// The status is taken without following a link, and the size is asked of a regular file alone,
// since file_size fails on a folder or a FIFO. Comparing both before and after shows that the run
// neither replaced nor grew what stood there.
TEST_P(ReadLinesStandIn, IsNamedLeftAsItIsAndNeverHangs) {
    const fs::path folder = scratch(GetParam().name);
    const fs::path file = folder / "save" / read_lines_file_name;
    GetParam().make(file);
    const auto standing = [&] {
        const fs::file_status status = fs::symlink_status(file);
        return std::pair(status.type(), status.type() == fs::file_type::regular ? fs::file_size(file) : 0);
    };
    const auto before = standing();
    const ProcessResult run = run_velune(headless_skip(folder), 30);
    // Opening a FIFO for reading waits for a writer unless told not to, so a hang is checked
    // before the exit code and the output.
    ASSERT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find(file.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
    EXPECT_EQ(steps_in(run.output), 1u) << "it all counts as unread";
    EXPECT_EQ(standing(), before) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Places, ReadLinesStandIn,
    ::testing::Values(StandIn{"folder", [](const fs::path& file) { fs::create_directory(file); },
                              "it is a folder"},
                      StandIn{"fifo", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); },
                              "it is a FIFO, not a regular file"},
                      StandIn{"too_large",
                              [](const fs::path& file) {
                                  // One byte over the limit, the smallest file that must be turned
                                  // down.
                                  std::ofstream(file)
                                      << std::string(FileSaveStorage::largest_readable_file + 1, '1');
                              },
                              "it is larger than"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
