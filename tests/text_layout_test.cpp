// Breaking text into lines: at every line break, between words so that no
// line is wider than the wrap width, and inside a word only when the word
// alone is wider, never inside a UTF-8 character, measured with a fixed
// width a character (sdl_text_layout_test.cpp measures with the dialogue
// font itself).
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "engine/text_layout.h"

namespace velune {
namespace {

// Ten room pixels a character, whatever the character.
double ten_a_character(std::string_view text) {
    return 10.0 * static_cast<double>(character_count(text));
}

struct WrapCase {
    const char* name;
    const char* text;
    double width;
    std::vector<std::string> lines;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

class WrapText : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapText, BreaksWhereTheWidthRequires) {
    EXPECT_EQ(wrap_text(GetParam().text, GetParam().width, ten_a_character), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapText,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "one two three", 130, {"one two three"}},
        WrapCase{"BreaksBetweenWords", "one two three", 100, {"one two", "three"}},
        WrapCase{"ALineMayFillTheWidthExactly", "aaaa bbbb cccc", 90, {"aaaa bbbb", "cccc"}},
        WrapCase{"EveryWordOnItsOwn", "aa bb cc", 40, {"aa", "bb", "cc"}},
        WrapCase{"NoWrapWidthKeepsOneLine", "a very long line indeed", -1, {"a very long line indeed"}},
        WrapCase{"LineBreaksAlwaysBreak", "one\ntwo", -1, {"one", "two"}},
        WrapCase{"AnEmptyLineStays", "one\n\ntwo", 500, {"one", "", "two"}},
        WrapCase{"WrapsEachParagraph", "one two\nthree four", 70, {"one two", "three", "four"}},
        WrapCase{"AWordWiderThanTheWidthIsBrokenBetweenCharacters", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        WrapCase{"ALongWordsTailTakesTheNextWord", "to abcdefg hi", 50, {"to", "abcde", "fg hi"}},
        WrapCase{"UTF8CharactersStayWhole",
                 "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                 20,
                 {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}},
        WrapCase{
            "UTF8WordsWrapByCharacters", "caf\xC3\xA9 na\xC3\xAFve", 60, {"caf\xC3\xA9", "na\xC3\xAFve"}}),
    [](const ::testing::TestParamInfo<WrapCase>& test_case) { return std::string(test_case.param.name); });

TEST(HashToLineBreaks, TurnsEveryHashIntoALineBreak) {
    EXPECT_EQ(hash_to_line_breaks("Tide#pool"), "Tide\npool");
    EXPECT_EQ(hash_to_line_breaks("##a#"), "\n\na\n");
    EXPECT_EQ(hash_to_line_breaks("no breaks"), "no breaks");
}

TEST(CharacterCount, CountsCharactersNotBytes) {
    EXPECT_EQ(character_count(""), 0u);
    EXPECT_EQ(character_count("Marelle"), 7u);
    EXPECT_EQ(character_count("caf\xC3\xA9"), 4u);
    EXPECT_EQ(character_count("\xE2\x80\x94\xF0\x9F\x8C\x99"), 2u);
}

}  // namespace
}  // namespace velune
