// The cast table and the credits as the game reads them from content/: the
// files shipped read without a fault, and every damaged line is reported
// with its file and line.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "case_names.h"
#include "content/credits_reader.h"
#include "engine/script_fault.h"
#include "fault_list.h"
#include "headless_game.h"
#include "story/cast_table.h"

namespace velune::testing {
namespace {

TEST(CastTable, TheShippedFileHoldsTwentyFourRowsWithoutAFault) {
    std::vector<ScriptFault> faults;
    const CastTable cast = CastTable::load(source_path("content/cast.txt"), faults);
    // faults_of turns the list into text, so comparing with an empty string prints the faults
    // themselves when the test fails.
    EXPECT_EQ(faults_of(faults), "");
    ASSERT_EQ(cast.rows().size(), 24u);
    EXPECT_EQ(cast.rows().front().key, "Marelle");
    // The portrait's place follows from the row's side. A right-hand portrait stands at 664, as
    // the next test shows, and this one at 136, as far from the left edge of an 800 px screen as
    // the other is from the right.
    EXPECT_EQ(cast.rows().front().portrait_x, 136);
    EXPECT_EQ(cast.rows().back().key, "Robbie");
}

TEST(CastTable, ALabelKeepsItsInnerBlanksAndARowItsLine) {
    std::vector<ScriptFault> faults;
    // The row is made awkward on purpose: blanks before the key, two blanks before the label, a
    // blank and a carriage return after it, and one colour in small letters.
    const CastTable cast =
        CastTable::read("# a comment\n\n  Vicki spr_npc_vicki right #ffff00 #C0C0C0  Professor Vicki \r\n",
                        "cast.txt", faults);
    EXPECT_EQ(faults_of(faults), "");
    const CastRow* vicki = cast.find("Vicki");
    ASSERT_NE(vicki, nullptr);
    EXPECT_EQ(vicki->label, "Professor Vicki");
    EXPECT_EQ(vicki->portrait, "spr_npc_vicki");
    EXPECT_EQ(vicki->portrait_x, 664);
    EXPECT_EQ(vicki->portrait_y, 336);
    EXPECT_EQ(vicki->colour_a, Colour::from_hex(0xFFFF00));
    // The comment and the empty line give no row but are still counted, so faults can point at the
    // line an editor shows.
    EXPECT_EQ(vicki->source_line, 3);
    // Keys are matched with their capitals, and narration has no row, so both lookups give null.
    EXPECT_EQ(cast.find("vicki"), nullptr);
    EXPECT_EQ(cast.find("story"), nullptr);
}

// fault holds only the beginning of the message after the file and line, so the rest of the
// wording may change freely.
struct CastFaultCase {
    const char* name;
    std::string line;
    std::string fault;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const CastFaultCase& c, std::ostream* out) {
    *out << c.name;
}

class CastFaults : public ::testing::TestWithParam<CastFaultCase> {};

// The second line of the file is the damaged one; the row stays out of the table.
TEST_P(CastFaults, AreReportedWithFileAndLine) {
    std::vector<ScriptFault> faults;
    // The first row is good for two reasons: it gives the repeated key something to clash with,
    // and it shows that a bad line does not cost the rows round it.
    const CastTable cast = CastTable::read(
        "Chris spr_npc_chris right #00FF00 #C0C0C0 Chris\n" + GetParam().line + "\n", "cast.txt", faults);
    EXPECT_NE(faults_of(faults).find("cast.txt:2: " + GetParam().fault), std::string::npos)
        << faults_of(faults);
    // Exactly one row means that the damaged line was left out and the good one kept.
    EXPECT_EQ(cast.rows().size(), 1u);
}

// Each line is a good row with one thing wrong, so the expected fault can have only one cause. The
// colour cases cover both colour columns: the first lacks its # or has five digits, and the second
// ends in a G.
INSTANTIATE_TEST_SUITE_P(
    Lines, CastFaults,
    ::testing::Values(CastFaultCase{"no_label", "Lily spr_npc_lily right #FF00FF #C0C0C0",
                                    "a cast row reads KEY PORTRAIT"},
                      CastFaultCase{"narration_key", "story spr_npc_lily right #FF00FF #C0C0C0 Story",
                                    "the key 'story' must start with a capital letter"},
                      CastFaultCase{"key_with_a_colon", "Lily: spr_npc_lily right #FF00FF #C0C0C0 Lily",
                                    "the key 'Lily:' must start"},
                      CastFaultCase{"key_twice", "Chris spr_npc_chris right #00FF00 #C0C0C0 Chris",
                                    "the key 'Chris' is already on line 1"},
                      CastFaultCase{"unknown_side", "Lily spr_npc_lily middle #FF00FF #C0C0C0 Lily",
                                    "the side is 'left' or 'right', not 'middle'"},
                      CastFaultCase{"colour_without_hash", "Lily spr_npc_lily right FF00FF #C0C0C0 Lily",
                                    "the label's colours are written #RRGGBB"},
                      CastFaultCase{"colour_not_hexadecimal", "Lily spr_npc_lily right #FF00FF #C0C0CG Lily",
                                    "the label's colours are written #RRGGBB"},
                      CastFaultCase{"colour_too_short", "Lily spr_npc_lily right #FF00F #C0C0C0 Lily",
                                    "the label's colours are written #RRGGBB"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(Credits, TheShippedFileFillsThePanelWithoutAFault) {
    std::vector<ScriptFault> faults;
    const std::string credits = load_credits(source_path("content/credits.txt"), faults);
    EXPECT_EQ(faults_of(faults), "");
    // The very beginning and end are compared, so a stray comment line or a newline left at the
    // end would fail the test.
    EXPECT_TRUE(
        credits.starts_with("Velune, Part One: a thriller with a romance, for adults\n"
                            "Written, drawn and scored by the Velune team at Tolvary\n"))
        << credits;
    // The names of the people whose work the game stands on come through whole.
    EXPECT_NE(credits.find("Lato by \u0141ukasz Dziedzic"), std::string::npos) << credits;
    EXPECT_TRUE(credits.ends_with("\n\nTo be continued. Thank you for playing!")) << credits;
}

TEST(Credits, CommentsGoAndBlankLinesStayInside) {
    std::vector<ScriptFault> faults;
    // The text starts with a UTF-8 byte order mark, which must go before the # can be seen as the
    // start of a comment. The blank line between the two words stays, while the blank lines and
    // the newline at the end are dropped.
    EXPECT_EQ(read_credits("\xEF\xBB\xBF# who\r\nOne\r\n\r\nTwo\r\n\r\n\r\n", "credits.txt", faults),
              "One\n\nTwo");
    EXPECT_EQ(faults_of(faults), "");
}

TEST(Credits, MoreLinesThanThePanelHoldsAreAFaultOnTheFirstOneTooMany) {
    std::vector<ScriptFault> faults;
    read_credits("# nine lines fit\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", "credits.txt", faults);
    // Two lines are over the limit but only the first is reported. The test must stop here on an
    // empty list, since the next check reads faults[0].
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].to_string(),
              "credits.txt:11: the credits panel holds 9 lines; this line is one too many");
}

TEST(Credits, NothingToShowIsAFault) {
    std::vector<ScriptFault> faults;
    read_credits("# only a comment\n\n", "credits.txt", faults);
    // The fault belongs to no single line, so it gives the file name without a number.
    EXPECT_EQ(faults_of(faults), "credits.txt: the credits are empty\n");
}

}  // namespace
}  // namespace velune::testing
