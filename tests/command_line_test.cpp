// The velune command as a user meets it: check, inspect, headless runs and
// their errors, run as a real process over the repository's data or a
// damaged copy of it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <tuple>
#include <utility>

#include "case_names.h"
#include "engine/json_writer.h"
#include "headless_game.h"
#include "velune_process.h"

namespace velune::testing {
namespace {

namespace fs = std::filesystem;

// A copy of the game's data (content and assets) that a test may damage.
fs::path copy_of_the_data(const std::string& name) {
    // Each test passes its own name, so the damage one test does to its copy cannot reach another
    // test's data or the repository.
    const fs::path copy = fs::path(::testing::TempDir()) / ("velune_data_" + name);
    // A copy left by an earlier run would make fs::copy throw, because it does not overwrite
    // existing files unless told to. It would also still hold that run's damage.
    fs::remove_all(copy);
    fs::create_directories(copy);
    // Both folders keep their own names under the copy, so its path can be given to --data just as
    // the repository's root is.
    fs::copy(source_path("content"), copy / "content", fs::copy_options::recursive);
    fs::copy(source_path("assets"), copy / "assets", fs::copy_options::recursive);
    return copy;
}

TEST(CommandLine, CheckPassesOnTheGamesOwnData) {
    const ProcessResult run = run_velune("check --data " + source_path(""));
    EXPECT_EQ(run.exit_code, 0) << run.output;
}

// Two faults of different kinds in one run show that the check goes on after the first one. It
// exits with 1 for faulty data, where a faulty command line gives 2 in the Usage cases below.
TEST(CommandLine, CheckNamesAMissingChapterAndAMissingAsset) {
    const fs::path data = copy_of_the_data("missing");
    fs::remove(data / "content/chapters/chapter_07.txt");
    fs::remove(data / "assets/art/portraits/spr_npc_lily.svg");
    const ProcessResult run = run_velune("check --data " + data.string());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.output.find("chapter_07.txt: the chapter script is missing"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("spr_npc_lily"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("spr_npc_lily.svg"), std::string::npos) << run.output;
}

TEST(CommandLine, CheckNamesAnAnswerTooWideForItsPlate) {
    // Fourteen wide letters are within the length a script allows, but not
    // within the plate's 210 px in the dialogue font.
    const fs::path data = copy_of_the_data("wide_answer");
    const fs::path chapter = data / "content/chapters/chapter_02.txt";
    std::string text = read_text(chapter.string());
    // The search text is the whole 14 characters that are replaced below: two blanks, "a:", a
    // blank and the nine letters of the answer.
    const std::size_t at = text.find("  a: Lanternly");
    ASSERT_NE(at, std::string::npos);
    const int line =
        1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    text.replace(at, 14, "  a: WWWWWWWWWWWWWW");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the velune process reads it. A named stream would have to be closed by hand
    // first.
    std::ofstream(chapter, std::ios::trunc) << text;
    const ProcessResult run = run_velune("check --data " + data.string());
    EXPECT_EQ(run.exit_code, 1);
    // The text stops just before the measured width, so the test does not depend on the exact
    // pixels the font gives. The plate's own limit is looked for separately.
    EXPECT_NE(run.output.find("chapter_02.txt:" + std::to_string(line) + ": the answer 'WWWWWWWWWWWWWW' is "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("its plate has room for 210"), std::string::npos) << run.output;
}

TEST(CommandLine, CheckNamesALineTooLongForTheBoxAndATitleTooTallForTheCard) {
    // 178 W's, the longest line a script allows, wrap to five rows of the
    // box in the dialogue font; five title lines of Dancing Script 44 stand
    // taller than the card below the title.
    const fs::path data = copy_of_the_data("long_line");
    const fs::path chapter = data / "content/chapters/chapter_02.txt";
    std::string text = read_text(chapter.string());
    // The lambda reads text by reference, so it searches the script as edited so far. It uses
    // EXPECT_NE because the ASSERT macros return without a value and cannot stand in a function
    // that returns an int.
    const auto line_of = [&](std::string_view found) {
        const std::size_t at = text.find(found);
        EXPECT_NE(at, std::string::npos) << found;
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    };
    const std::string old_line = "Chris: Don't get up.";
    // The line number must be taken before the replacement, since the words it is found by are
    // gone afterwards.
    const int line = line_of(old_line);
    const std::size_t at = text.find(old_line);
    // The count runs from the start of the line up to its newline, which stays. The whole old line
    // goes and the lines below keep their numbers.
    text.replace(at, text.find('\n', at) - at, "Chris: " + std::string(178, 'W'));
    const int title_line = line_of("title: \"   Fair Test\"");
    // The 12 characters are three blanks and "Fair Test", so the quotes round the title stay. Each
    // # starts a new title line, and four of them make the five lines the fault reports.
    text.replace(text.find("   Fair Test"), 12, "Ab#Cd#Ef#Gh#I");
    std::ofstream(chapter, std::ios::trunc) << text;
    const ProcessResult run = run_velune("check --data " + data.string());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.output.find("chapter_02.txt:" + std::to_string(line) +
                              ": the line wraps to 5 rows, 1 more than the dialogue box's 4"),
              std::string::npos)
        << run.output;
    const std::string title_fault =
        "chapter_02.txt:" + std::to_string(title_line) + ": the title 'Ab#Cd#Ef#Gh#I' takes 5 lines, ";
    // The title fault's position is kept so that the height limit is searched for only from there
    // on, and a mention earlier in the output cannot satisfy the test.
    const std::size_t title_at = run.output.find(title_fault);
    ASSERT_NE(title_at, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the 234 the card has below its start", title_at), std::string::npos)
        << run.output;
}

TEST(CommandLine, CheckNamesTextsThatCannotBeSeen) {
    // Emoji, which no font of the game has, would be drawn as empty boxes;
    // a line of no-break and zero-width spaces is a box of nothing.
    const fs::path data = copy_of_the_data("unseen");
    const fs::path chapter = data / "content/chapters/chapter_02.txt";
    std::string text = read_text(chapter.string());
    // Replaces the whole line that begins with old_start, keeps its newline and returns its line
    // number. No replacement holds a newline, so numbers returned earlier stay true after later
    // edits.
    const auto replace_line = [&](std::string_view old_start, const std::string& replacement) {
        const std::size_t at = text.find(old_start);
        EXPECT_NE(at, std::string::npos) << old_start;
        text.replace(at, text.find('\n', at) - at, replacement);
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    };
    const int emoji = replace_line("Chris: Don't get up.", "Chris: Oh \xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    const int blank =
        replace_line("Marelle: Not yet.", "Marelle: \xC2\xA0\xE2\x80\x8B\xC2\xA0\xE2\x80\x8B\xC2\xA0");
    // Only the matched line is replaced, and the lantern emoji comes after plain letters. One
    // missing character must be enough for a fault, even when the rest of the answer can be drawn.
    const int answer = replace_line("  a: Lanternly", "  a: Lantern\xF0\x9F\x8F\xAE");
    std::ofstream(chapter, std::ios::trunc) << text;
    const ProcessResult run = run_velune("check --data " + data.string());
    EXPECT_EQ(run.exit_code, 1);
    for (const auto& [line, says] :
         {std::pair{emoji, "its character U+1F600 is not in the font, and would be drawn as an empty box"},
          std::pair{blank, "it shows nothing: only blanks, no-break or zero-width spaces"},
          std::pair{answer, "its character U+1F3EE is not in the font"}}) {
        // The colon and blank after the number keep a short number from matching a longer one:
        // "chapter_02.txt:4: " is not found in "chapter_02.txt:40: ".
        const std::string fault = "chapter_02.txt:" + std::to_string(line) + ": ";
        const std::size_t at = run.output.find(fault);
        ASSERT_NE(at, std::string::npos) << fault << "\n" << run.output;
        // The search is cut off at the end of the output line, so the message must belong to this
        // line number and not to one of the other two faults.
        EXPECT_NE(run.output.substr(at, run.output.find('\n', at) - at).find(says), std::string::npos)
            << run.output;
    }
}

// Opening a FIFO to read normally blocks until something opens it to write, and nothing does here.
// The check must therefore notice what kind of file it is instead of waiting for data.
TEST(CommandLine, CheckSaysOnceThatTheCatalogueCannotBeRead) {
    const fs::path data = copy_of_the_data("catalogue_fifo");
    // mkfifo fails if the path already exists, so the real catalogue has to go first.
    fs::remove(data / "assets/catalogue.txt");
    ASSERT_EQ(::mkfifo((data / "assets/catalogue.txt").c_str(), 0644), 0);
    const ProcessResult run = run_velune("check --data " + data.string(), 30);
    // A process that hung has no exit code or output worth comparing, so the test stops here.
    ASSERT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.output.find("catalogue.txt: the asset catalogue cannot be read: it is a FIFO"),
              std::string::npos)
        << run.output;
    // A total of one shows that the unreadable catalogue does not also bring a fault for each
    // asset it would have listed.
    EXPECT_NE(run.output.find("velune check: 1 fault\n"), std::string::npos) << run.output;
}

TEST(CommandLine, CheckReadsTheCastAndTheCreditsAsData) {
    const fs::path data = copy_of_the_data("cast_and_credits");
    const fs::path cast = data / "content/cast.txt";
    std::string text = read_text(cast.string());
    // Old and new text are both 21 characters: the extra letter in the key takes the place of one
    // blank, so the rest of the row does not shift. Only the key changes, and the row itself stays
    // valid.
    text.replace(text.find("Lily     spr_npc_lily"), 21, "Lilly    spr_npc_lily");
    // The blank after the name is part of the match, so a longer sprite name with the same
    // beginning is not taken by mistake.
    text.replace(text.find("spr_npc_amy "), 12, "spr_npc_ami ");
    std::ofstream(cast, std::ios::trunc) << text;
    // Appending adds a line after the shipped text, which already fills the panel's nine lines.
    // The line numbers 31 and 13 expected below come from the shipped files, so adding or removing
    // lines in either of them means changing the numbers here.
    std::ofstream(data / "content/credits.txt", std::ios::app) << "One line too many\n";
    const ProcessResult run = run_velune("check --data " + data.string());
    EXPECT_EQ(run.exit_code, 1);
    // The scripts are read against the cast of the file, which has lost Lily.
    EXPECT_NE(run.output.find("unknown speaker 'Lily'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("cast.txt:31: the portrait 'spr_npc_ami' is no sprite of"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("credits.txt:13: the credits panel holds 9 lines"), std::string::npos)
        << run.output;
}

TEST(CommandLine, ABrokenScriptKeepsTheGameFromStarting) {
    const fs::path data = copy_of_the_data("broken_script");
    const fs::path chapter = data / "content/chapters/chapter_05.txt";
    std::string text = read_text(chapter.string());
    // rfind takes the last line that starts with "end", and the new line goes just before it. The
    // speaker is then the script's only new fault, as the end itself is written back.
    text.replace(text.rfind("\nend"), 4, "\nNobody: An unknown speaker.\nend");
    std::ofstream(chapter, std::ios::trunc) << text;
    // The arguments do not name chapter 5, yet its fault must stop the start. A broken script is
    // not left to be found when the player reaches it.
    const ProcessResult run = run_velune("--headless --ticks 10 --start rm_chapter --data " + data.string());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.output.find("chapter_05.txt:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("unknown speaker 'Nobody'"), std::string::npos) << run.output;
}

// A whole headless play with the keyboard alone, or with the gamepad alone
// (and Backspace for the restart, which no gamepad button asks for): the
// splash, New game, chapter 1 read through, the first answer of chapter 2,
// back to the start, the credits and back, and Quit.
TEST(CommandLine, AHeadlessRunPlaysWithOnlyTheKeysOrOnlyTheGamepad) {
    // The three actions are written as the input file spells them after the tick, so one sequence
    // of steps can serve both controllers.
    struct Controller {
        const char* name;
        const char* press;
        const char* next;
        const char* previous;
    };
    for (const Controller& controller : {Controller{"keyboard", "key Return", "key Tab", "key Shift+Tab"},
                                         Controller{"gamepad", "pad A", "pad Down", "pad Up"}}) {
        SCOPED_TRACE(controller.name);
        const fs::path folder = fs::path(::testing::TempDir()) / ("velune_" + std::string(controller.name));
        // The folder is also the save folder of the run below, so it is emptied to keep a save
        // from an earlier run out of this one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream input(folder / "input.txt");
        int tick = 0;
        const auto ask = [&](const char* what, int times = 1) {
            for (int i = 0; i < times; ++i) {
                // Each request is one line, five ticks after the one before: 5, 10, 15 and so on.
                // The tick divided by 5 is therefore the number of lines written so far, which the
                // expected line number below relies on.
                input << (tick += 5) << ' ' << what << '\n';
            }
        };
        ask(controller.press, 2);  // the splash, the title
        ask(controller.next);      // New game
        ask(controller.press);
        // These counts follow the length of the game's own scripts. A frame added to chapter 1, or
        // to chapter 2 before its first choice, shifts each later step and must be counted here
        // too.
        ask(controller.press, 46 + 9);  // chapter 1's 46 frames, then chapter 2 up to its first choice
        ask(controller.next, 2);
        ask(controller.press);  // the second answer
        ask("key Backspace");
        ask(controller.press, 2);
        ask(controller.next, 3);  // Credits
        ask(controller.press);
        ask(controller.next);  // Back
        ask(controller.press);
        ask(controller.previous, 2);  // the sound toggle, then Quit
        ask(controller.press);
        input << "# a bad line is named\n" << (tick + 1) << " pad Q\n";
        // The stream stays in scope, so it must be closed here or the process below might read a
        // file that lacks its last lines.
        input.close();

        // The bad line stands one tick after the last request, far beyond the 10 ticks of this
        // run. It must still be refused, so the input is checked as a whole and not as the ticks
        // come up.
        const ProcessResult bad =
            run_velune("--headless --ticks 10 --input " + (folder / "input.txt").string());
        EXPECT_NE(bad.exit_code, 0);
        EXPECT_NE(bad.output.find("input.txt:" + std::to_string(tick / 5 + 2) + ": 'pad' takes one button"),
                  std::string::npos)
            << bad.output;

        std::string text = read_text((folder / "input.txt").string());
        // Cutting from the comment to the end takes the bad line with it and leaves just the
        // requests for the real run.
        text.erase(text.find("# a bad line"));
        std::ofstream(folder / "input.txt", std::ios::trunc) << text;
        const ProcessResult run =
            run_velune("--headless --ticks " + std::to_string(tick + 10) + " --trace - --input " +
                       (folder / "input.txt").string() + " --save-dir " + folder.string());
        ASSERT_EQ(run.exit_code, 0) << run.output;
        std::string rooms;
        // Collects the room names in the order they were entered. The event's own "room" is
        // followed by a comma and not a colon, so a room record matches once, at its name.
        for (std::size_t at = run.output.find("\"room\":\""); at != std::string::npos;
             at = run.output.find("\"room\":\"", at + 1)) {
            // The search text is 8 characters long, so the name starts 8 after the match and runs
            // to the next quote.
            const std::size_t begin = at + 8;
            rooms += run.output.substr(begin, run.output.find('"', begin) - begin) + " ";
        }
        // rm_chapter stands twice because the room is entered afresh for chapter 2. The second
        // splash comes from Backspace.
        EXPECT_EQ(
            rooms,
            "myroom_splash myroom_title myroom_mainmenu rm_chapter rm_chapter myroom_splash myroom_title "
            "myroom_mainmenu myroom_credits myroom_mainmenu ");
        // Answers are numbered from 0, so the second answer has the value 1.
        EXPECT_NE(run.output.find("\"event\":\"answer\",\"value\":1"), std::string::npos);
        EXPECT_NE(run.output.find("\"event\":\"end\""), std::string::npos);
    }
}

TEST(CommandLine, InspectWritesTheChapterAsJson) {
    const ProcessResult run = run_velune("inspect chapter 2 --json --data " + source_path(""));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("\"number\":2,\"label\":\"Chapter 02\""), std::string::npos);
    EXPECT_NE(run.output.find("{\"frame\":8,\"kind\":\"choice\",\"options\":["), std::string::npos);
    // With answers counted from 0, this is a branch shared by the first and the third answer.
    EXPECT_NE(run.output.find("\"answers\":[0,2]"), std::string::npos);
    EXPECT_NE(run.output.find("{\"frame\":40,\"kind\":\"end\",\"speaker\":\"story\",\"line\":\"\",\"bg\":51"),
              std::string::npos);
    // The restart takes a frame of its own, right after the end at frame 40.
    EXPECT_NE(run.output.find("{\"frame\":41,\"kind\":\"restart\"}"), std::string::npos);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. says need only be a part of the output.
struct UsageCase {
    const char* name;
    const char* arguments;
    int exit_code;
    const char* says;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const UsageCase& c, std::ostream* out) {
    *out << c.name;
}

class Usage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(Usage, ExitsAsUsersExpect) {
    const ProcessResult run = run_velune(GetParam().arguments);
    EXPECT_EQ(run.exit_code, GetParam().exit_code) << run.output;
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
}

// Arguments that cannot be used exit with 2, while help and version exit with 0. Limits are tried
// from both sides where there are two: a shot scale of 0.5 is below the range 1 to 4, and 9 is
// above it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Usage,
    ::testing::Values(
        UsageCase{"help", "--help", 0, "usage: velune"}, UsageCase{"version", "--version", 0, "velune 1."},
        UsageCase{"unknown", "--sparkle", 2, "unknown argument '--sparkle'"},
        UsageCase{"no_ticks", "--headless", 2, "--headless needs --ticks N"},
        UsageCase{"bad_inspect", "inspect chapter 17", 2, "'chapter N' with N from 1 to 16"},
        UsageCase{"bad_shot", "--headless --ticks 3 --shot nothing", 2, "--shot takes TICK:FILE"},
        UsageCase{"small_shot_scale", "--headless --ticks 3 --shot-scale 0.5", 2,
                  "--shot-scale takes a number from 1 to 4"},
        UsageCase{"huge_shot_scale", "--headless --ticks 3 --shot-scale 9", 2,
                  "--shot-scale takes a number from 1 to 4"},
        UsageCase{"shot_scale_in_a_window", "--shot-scale 2", 2, "go with --headless"},
        UsageCase{"screen_without_a_size", "--headless --ticks 3 --screen wide", 2,
                  "--screen takes WIDTHxHEIGHT"},
        UsageCase{"tiny_screen", "--headless --ticks 3 --screen 10x10", 2, "--screen takes WIDTHxHEIGHT"},
        UsageCase{"screen_in_a_window", "--screen 1366x768", 2, "go with --headless"},
        UsageCase{"no_room", "--headless --ticks 3 --start rm_nowhere", 2, "no room is named"},
        UsageCase{"frame_without_chapter", "--headless --ticks 3 --frame 30", 2,
                  "--frame goes with --chapter K"},
        UsageCase{"frame_not_a_number", "--headless --ticks 3 --chapter 5 --frame x", 2,
                  "--frame takes a story frame"},
        UsageCase{"frame_past_the_end", "--headless --ticks 3 --chapter 2 --frame 999", 2,
                  "--frame 999: chapter 2 shows frames 0 to"},
        UsageCase{"watch_headless", "--headless --ticks 3 --watch", 2,
                  "--watch is for playing in the window"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The width and height a PNG file's header gives.
std::pair<int, int> png_size(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A PNG file starts with an 8-byte signature, then the header chunk's length and type of 4
    // bytes each, so the width is at byte 16 and the height at 20. The bytes are unsigned because
    // a signed one above 127 would spoil the sum.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto word = [&](int at) {
        // PNG numbers put the highest byte first. A height of 480 is stored as 0, 0, 1, 224, which
        // gives 1 * 256 + 224.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    // A missing file or one shorter than 24 bytes leaves the stream failed. The size 0 by 0 then
    // fails the comparison instead of passing on half-read numbers.
    return in ? std::pair{word(16), word(20)} : std::pair{0, 0};
}

TEST(CommandLine, AShotScaleWritesTheShotsThatManyTimesLarger) {
    const fs::path folder = fs::path(::testing::TempDir()) / "velune_shot_scale";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [scale, width, height] : {std::tuple{"1", 800, 480}, std::tuple{"2", 1600, 960}}) {
        const fs::path shot = folder / (std::string("title_") + scale + ".png");
        // Ticks count from 0, so the shot at tick 2 is taken on the last of the three.
        const ProcessResult run =
            run_velune(std::string("--headless --ticks 3 --start myroom_title --shot 2:") + shot.string() +
                       " --shot-scale " + scale);
        ASSERT_EQ(run.exit_code, 0) << run.output;
        EXPECT_EQ(png_size(shot), std::pair(width, height)) << scale;
    }
}

TEST(CommandLine, FrameStartsTheChapterAtThatFrameHeadless) {
    // The expected words are read from the script itself, so rewriting the line at frame 30 does
    // not break the test.
    const ChapterScript script = script_from_file("content/chapters/chapter_05.txt");
    ASSERT_GT(script.end_frame, 30);
    const ScriptEntry* entry = script.entry_for(30, 0);
    ASSERT_NE(entry, nullptr);
    const fs::path frame = fs::path(::testing::TempDir()) / "velune_frame_30.jsonl";
    // A single tick with its drawing traced at tick 0 shows that the frame is there from the start
    // and is not reached by playing.
    const ProcessResult run = run_velune("--headless --ticks 1 --chapter 5 --frame 30 --save-dir " +
                                         ::testing::TempDir() + " --draw-trace 0:" + frame.string());
    ASSERT_EQ(run.exit_code, 0) << run.output;
    // The trace is JSON, so the line is quoted the same way before the search; otherwise a
    // quotation mark in it would never match.
    EXPECT_NE(read_text(frame.string()).find(json::quote(entry->line)), std::string::npos)
        << "frame 30 shows " << entry->line;
}

TEST(CommandLine, ABadInputLineIsReportedWithItsFileAndLine) {
    const fs::path input = fs::path(::testing::TempDir()) / "velune_bad_input.txt";
    std::ofstream(input) << "# taps\n10 tap 400 460\n20 wiggle 3 4\n";
    const ProcessResult run = run_velune("--headless --ticks 30 --input " + input.string());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.output.find(input.string() + ":3:"), std::string::npos) << run.output;
}

TEST(CommandLine, AHeadlessRunTracesTheChapterAsItIsPlayed) {
    const fs::path folder = fs::path(::testing::TempDir()) / "velune_headless_run";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The three inputs fall on neighbouring ticks, so each record expected below can be tied to
    // its cause: the first tap to the step at tick 5, and the key to the save at tick 7.
    std::ofstream(folder / "input.txt") << "5 tap 400 460\n6 tap 400 460\n7 key Z\n";
    const ProcessResult run =
        run_velune("--headless --ticks 10 --start rm_chapter --chapter 3 --trace - --input " +
                   (folder / "input.txt").string() + " --save-dir " + folder.string() +
                   " --draw-trace 6:" + (folder / "frame.jsonl").string());
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("{\"tick\":0,\"event\":\"room\",\"room\":\"rm_chapter\"}"), std::string::npos);
    EXPECT_NE(run.output.find("{\"tick\":5,\"event\":\"step\",\"chapter\":3,\"frame\":1,"),
              std::string::npos);
    EXPECT_NE(run.output.find("{\"tick\":7,\"event\":\"save\",\"cash\":148,"), std::string::npos);
    // The chapter asked for as 3 is stored as 2 in the save.
    EXPECT_NE(read_text((folder / "savegame.ini").string()).find("current_chapter=2"), std::string::npos);
    // The drawing was traced at tick 6, after both taps and before the save.
    const std::string frame = read_text((folder / "frame.jsonl").string());
    EXPECT_NE(
        frame.find(
            "{\"op\":\"round_rectangle\",\"x1\":1,\"y1\":1,\"x2\":799,\"y2\":124,\"colour\":\"#0000FF\""),
        std::string::npos)
        << frame;
}

}  // namespace
}  // namespace velune::testing
