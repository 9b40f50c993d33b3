// Text from data files shown on a terminal: control characters and bytes that
// are not UTF-8 come out as escapes, and everything else as it stands.
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"

namespace velune::testing {
namespace {

using namespace std::string_literals;

// The texts are std::string, not char pointers, so that one of them can hold a null byte.
struct ShownCase {
    const char* name;
    std::string text;
    bool valid;
    std::string shown;
};

class TerminalText : public ::testing::TestWithParam<ShownCase> {};

// The two results are independent: an escape character is valid UTF-8 yet must not reach the
// terminal as it stands.
TEST_P(TerminalText, IsShownSafely) {
    EXPECT_EQ(is_valid_utf8(GetParam().text), GetParam().valid);
    EXPECT_EQ(printable(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalText,
    ::testing::Values(ShownCase{"plain", "Marelle: Caf\xC3\xA9 \xE2\x80\x94 now", true,
                                "Marelle: Caf\xC3\xA9 \xE2\x80\x94 now"},
                      ShownCase{"tab_stays", "a\tb", true, "a\tb"},
                      ShownCase{"clear_screen", "\x1B[2J\x1B[HName", true, "\\x1B[2J\\x1B[HName"},
                      ShownCase{"bell_null_and_delete", "a\x07\0b\x7F"s, true, "a\\x07\\x00b\\x7F"},
                      ShownCase{"line_breaks", "one\ntwo\r", true, "one\\x0Atwo\\x0D"},
                      ShownCase{"c1_control_sequence_introducer",
                                "x\xC2\x9B"
                                "31m",
                                true, "x\\u009B31m"},
                      ShownCase{"no_break_space_stays", "a\xC2\xA0z", true, "a\xC2\xA0z"},
                      ShownCase{"stray_byte", "a\xFFz", false, "a\\xFFz"},
                      ShownCase{"cut_sequence", "a\xE2\x80", false, "a\\xE2\\x80"},
                      ShownCase{"overlong_slash", "\xC0\xAF", false, "\\xC0\\xAF"},
                      ShownCase{"surrogate", "\xED\xA0\x80", false, "\\xED\\xA0\\x80"},
                      ShownCase{"beyond_unicode", "\xF4\x90\x80\x80", false, "\\xF4\\x90\\x80\\x80"},
                      ShownCase{"four_bytes", "\xF0\x9F\x8C\x8A", true, "\xF0\x9F\x8C\x8A"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
