// The chapter script reader: frames numbered from their order, branches
// carrying their answers, and every fault reported with its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "case_names.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// The fixture numbers eight frames, 0 to 7, yet holds ten entries: frames 0 to 2 have one each,
// branch frames 3 and 4 have two each, and frames 5 to 7 have one each, so 3 + 4 + 3 = 10. An
// entry shared by two answers is therefore stored once, not once per answer.
TEST(ChapterReader, NumbersFramesFromTheirOrder) {
    const ChapterScript script = script_from_file("tests/data/scripts/branching.txt");
    EXPECT_EQ(script.number, 2);
    // The quoted title keeps its three leading blanks; a reader that trimmed it would fail here.
    EXPECT_EQ(script.title, "   Fair Test");
    EXPECT_EQ(script.music, "bgm_possible");
    EXPECT_EQ(script.end_frame, 6);
    ASSERT_EQ(script.entries.size(), 10u);
    // The second argument is the index of the answer the player gave, counted from 0. Entries
    // outside a branch block are looked up the same way.
    const ScriptEntry* choice = script.entry_for(2, 0);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->kind, EntryKind::choice);
    EXPECT_EQ(choice->options, (std::vector<std::string>{"Lanternly", "Tidepool", "Quillmark"}));
    // Answers 0 and 2 lead to one branch and answer 1 to the other, so the same frame number gives
    // different lines depending on the answer passed in.
    EXPECT_EQ(script.entry_for(3, 0)->line, "Close, but no.");
    EXPECT_EQ(script.entry_for(3, 2)->line, "Close, but no.");
    EXPECT_EQ(script.entry_for(3, 1)->line, "Exactly right.");
    // The entry lists the indexes of the answers that lead to it, here the first and third, which
    // is how one entry serves two lookups.
    EXPECT_EQ(script.entry_for(4, 0)->answers, (std::vector<int>{0, 2}));
    // Frame 5 comes after the branches have joined again, so it has a single entry, and a lookup
    // with answer 1 must still find it.
    EXPECT_EQ(script.entry_for(5, 1)->music, "bgm_possible");
    EXPECT_EQ(script.entry_for(6, 0)->kind, EntryKind::end);
    EXPECT_EQ(script.entry_for(6, 0)->background, end_picture);
    EXPECT_EQ(script.entry_for(7, 0)->kind, EntryKind::restart);
    // Frame 7, the restart, is the last; a frame number past it gives a null pointer rather than
    // the nearest entry.
    EXPECT_EQ(script.entry_for(8, 0), nullptr);
}

// The same speaker has a typed line and then a spoken one, so this shows that the mark belongs to
// one frame and does not carry over to the next.
TEST(ChapterReader, MarksALineTypedOnAPhoneAndNoOther) {
    const ChapterScript script = script_from_text(
        "chapter: 2\nlabel: Chapter 02\ntitle: \"   Fair Test\"\nmusic: bgm_possible\n\n"
        "story bg=61: A line.\nChris typed music=bgm_calm: A message.\nChris: Said aloud.\nend\nrestart\n");
    EXPECT_FALSE(script.entry_for(0, 0)->typed);
    EXPECT_TRUE(script.entry_for(1, 0)->typed);
    // The typed mark stands before another cue on the same line, and that cue must still be read.
    EXPECT_EQ(script.entry_for(1, 0)->music, "bgm_calm");
    EXPECT_FALSE(script.entry_for(2, 0)->typed);
}

// One reading has to collect faults from the header, the cues, the choice and the end of the
// script, so the reader must carry on after each fault instead of stopping at the first.
TEST(ChapterReader, ReportsEveryFaultWithFileAndLine) {
    const std::string file = "tests/data/scripts/faulty.txt";
    const ReadResult result =
        read_chapter_script(read_text(source_path(file)), file, script_vocabulary(real_catalogue()), 4);
    std::vector<std::string> reported;
    for (const ScriptFault& fault : result.faults) {
        EXPECT_EQ(fault.file, file);
        // Joining line number and message into one string lets a single prefix check cover both.
        reported.push_back(std::to_string(fault.line) + ": " + fault.message);
    }
    const std::vector<std::string> expected_starts = {
        "2: the label must read",
        "3: the title has 20 characters",
        "4: unknown track 'bgm_nothing'",
        "6: the first frame of a chapter needs a background cue",
        "7: unknown speaker 'Nobody'",
        "8: unknown background id '53'",
        "9: unknown track 'bgm_silence'",
        "10: a line has 2 characters",
        "11: a choice offers two or three answers; this one has 1",
        "13: the choice on line 11 offers no answer 'c'",
        "13: a branch block holds two or more branches",
        "13: answer 'a' selects no branch of this block",
        "16: unknown cue 'sparkle=1'",
        "18: only the restart frame may follow the end frame",
    };
    // Each expected start may match anywhere in the list: neither the order of the faults nor
    // extra ones fail the test, only a missing one.
    for (const std::string& start : expected_starts) {
        EXPECT_TRUE(std::any_of(reported.begin(), reported.end(),
                                [&](const std::string& fault) { return fault.starts_with(start); }))
            << "missing fault " << start;
    }
    EXPECT_FALSE(result.ok());
}

// One script body with a single expected fault. The name becomes the suffix of the test's name, so
// it must be unique within the suite and hold only letters, digits and underscores.
struct StructureCase {
    const char* name;
    std::string body;
    // Looked for as a part of the reported text, so a case may give the file and line in front of
    // the message or leave them out.
    std::string fault;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const StructureCase& c, std::ostream* out) {
    *out << c.name;
}

class StructureFaults : public ::testing::TestWithParam<StructureCase> {};

TEST_P(StructureFaults, AreFound) {
    const std::string text =
        "chapter: 5\nlabel: Chapter 05\ntitle: \"Working Late\"\nmusic: bgm_calm\n" + GetParam().body;
    const ReadResult result = read_chapter_script(text, "inline.txt", script_vocabulary(real_catalogue()));
    // All faults are joined so the expected one may stand among others, and the whole list is
    // printed when it is not found.
    std::string all;
    for (const ScriptFault& fault : result.faults) {
        all += fault.to_string() + "\n";
    }
    EXPECT_NE(all.find(GetParam().fault), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StructureFaults,
    ::testing::Values(
        StructureCase{"no_end", "story bg=61: A line of text.\n", "must close with 'end' and 'restart'"},
        StructureCase{"typed_narration", "story bg=61 typed: A line of text.\nend\nrestart\n",
                      "inline.txt:5: only a speaker's line can be typed"},
        StructureCase{"typed_twice", "story bg=61: A line.\nChris typed typed: A message.\nend\nrestart\n",
                      "inline.txt:6: a frame is typed once"},
        StructureCase{"no_restart", "story bg=61: A line of text.\nend\n", "followed by 'restart'"},
        StructureCase{
            "uneven_branches",
            "story bg=61: A line of text.\nchoice: Which?\na: One\nb: Two\nbranch a:\nstory: First "
            "one.\nstory: Second one.\nbranch b:\nstory: Only one.\nrejoin\nstory: Back.\nend\nrestart\n",
            "inline.txt:9: every branch of a block must hold the same number of frames"},
        StructureCase{
            "answer_twice",
            "story bg=61: A line of text.\nchoice: Which?\na: One\nb: Two\nbranch a b:\nstory: First "
            "one.\nbranch b:\nstory: Again.\nrejoin\nstory: Back.\nend\nrestart\n",
            "answer 'b' already selects another branch"},
        StructureCase{"no_rejoin",
                      "story bg=61: A line of text.\nchoice: Which?\na: One\nb: Two\nbranch a:\nstory: First "
                      "one.\nbranch b:\nstory: Again.\nend\nrestart\n",
                      "has no 'rejoin'"},
        StructureCase{"branch_without_choice",
                      "story bg=61: A line of text.\nbranch a:\nstory: Lost.\nrejoin\nend\nrestart\n",
                      "inline.txt:6: a branch block must follow its choice frame directly"},
        StructureCase{"four_choices",
                      "story bg=61: A line of text.\nchoice: One?\na: Yes\nb: Nope\nchoice: Two?\na: Yes\nb: "
                      "Nope\nchoice: Three?\na: Yes\nb: Nope\nchoice: Four?\na: Yes\nb: Nope\nend\nrestart\n",
                      "inline.txt:15: a chapter has at most 3 choice frames"},
        StructureCase{"four_answers",
                      "story bg=61: A line of text.\nchoice: Which?\na: One\nb: Two\nc: Three\nd: "
                      "Four\nend\nrestart\n",
                      "never four"},
        StructureCase{
            "long_answer",
            "story bg=61: A line of text.\nchoice: Which?\na: A very long answer\nb: Two\nend\nrestart\n",
            "inline.txt:7: an answer has 18 characters"},
        StructureCase{"line_too_long", "story bg=61: " + std::string(179, 'x') + "\nend\nrestart\n",
                      "a line has 179 characters"},
        StructureCase{"rejoin_is_end",
                      "story bg=61: A line of text.\nchoice: Which?\na: One\nb: Two\nbranch a:\nstory: First "
                      "one.\nbranch b:\nstory: Again.\nrejoin\nend\nrestart\n",
                      "followed by its rejoin frame"},
        StructureCase{"line_not_utf8", "story bg=61: A line \xff of text.\nend\nrestart\n",
                      "inline.txt:5: the line is not valid UTF-8"},
        StructureCase{"answer_not_utf8",
                      "story bg=61: A line of text.\nchoice: Which?\na: On\xc3\nb: Two\nend\nrestart\n",
                      "inline.txt:7: the line is not valid UTF-8"},
        StructureCase{"line_with_escape_sequence", "story bg=61: Clear \x1b[2J the screen.\nend\nrestart\n",
                      "inline.txt:5: the line holds the control character \\x1B"},
        StructureCase{"speaker_with_escape_sequence",
                      "story bg=61: A line of text.\n\x1b[2J\x1b[HNobody: Hello there.\nend\nrestart\n",
                      "unknown speaker '\\x1B[2J\\x1B[HNobody'"},
        StructureCase{"background_id_beyond_int", "story bg=-2147483649: A line of text.\nend\nrestart\n",
                      "unknown background id '-2147483649'"},
        StructureCase{"background_id_huge", "story bg=1e300: A line of text.\nend\nrestart\n",
                      "unknown background id '1e300'"},
        StructureCase{"background_id_nan", "story bg=nan: A line of text.\nend\nrestart\n",
                      "unknown background id 'nan'"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A title as it stands between the quotes, blanks included, and whether the reader should accept
// it.
struct TitleCase {
    const char* name;
    std::string title;
    bool fits;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

class Titles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Titles, KeepTheirLengthAndBlanks) {
    // Everything but the title is a sound script, so whether the result is ok depends on the title
    // alone. Three blanks and "Fair Test" make 12 characters and pass; "Fair Test!" has only 10
    // and no leading blank, so it fails.
    const std::string text = "chapter: 5\nlabel: Chapter 05\ntitle: \"" + GetParam().title +
                             "\"\nmusic: bgm_calm\nstory bg=61: A line of text.\nend\nrestart\n";
    const ReadResult result = read_chapter_script(text, "inline.txt", script_vocabulary(real_catalogue()));
    // The first fault is read only when the result is not ok, since an accepted script has none to
    // index.
    EXPECT_EQ(result.ok(), GetParam().fits) << (result.ok() ? "" : result.faults[0].to_string());
}

// A title fills 10 to 13 characters; one of 11 or more visible characters
// carries no leading blank, a shorter one 1 to 8.
INSTANTIATE_TEST_SUITE_P(Forms, Titles,
                         ::testing::Values(TitleCase{"long_without_blanks", "Working Late", true},
                                           TitleCase{"short_with_three_blanks", "   Fair Test", true},
                                           TitleCase{"short_with_one_blank", " Fair Test", true},
                                           TitleCase{"short_with_eight_blanks", "        Moon", true},
                                           TitleCase{"short_without_a_blank", "Fair Test!", false},
                                           TitleCase{"short_with_nine_blanks", "         Moo", false},
                                           TitleCase{"long_with_a_blank", " Working Late", false},
                                           TitleCase{"trailing_blank", "Working Late ", false},
                                           TitleCase{"too_short", "Night", false},
                                           TitleCase{"too_long", "A Longer Title!", false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
