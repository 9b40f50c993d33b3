// The JSON the trace, the draw trace and inspect --json are written in:
// strings escaped so that any text, bytes that are not UTF-8 included, makes
// valid JSON, and numbers in their shortest exact form.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "case_names.h"
#include "engine/json_writer.h"

namespace velune::testing {
namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const QuoteCase& c, std::ostream* out) {
    *out << c.name;
}

class Quote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quote, MakesAValidJsonString) {
    EXPECT_EQ(json::quote(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Quote,
    ::testing::Values(
        QuoteCase{"plain", "Morning!", "\"Morning!\""},
        QuoteCase{"quotes_and_backslashes", "say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        QuoteCase{"line_breaks_and_tabs", "a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        QuoteCase{"other_controls", std::string("\x01\x1b[2J\0", 6), "\"\\u0001\\u001b[2J\\u0000\""},
        QuoteCase{"valid_utf8_stays", "caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x8E\xB5",
                  "\"caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x8E\xB5\""},
        QuoteCase{"stray_byte",
                  "a\xFF"
                  "b",
                  "\"a\\uFFFDb\""},
        QuoteCase{"cut_sequence_at_the_end", "ab\xE2\x82", "\"ab\\uFFFD\\uFFFD\""},
        QuoteCase{"overlong_form", "\xC0\xAF", "\"\\uFFFD\\uFFFD\""},
        QuoteCase{"surrogate", "\xED\xA0\x80", "\"\\uFFFD\\uFFFD\\uFFFD\""},
        QuoteCase{"past_the_last_code_point", "\xF4\x90\x80\x80", "\"\\uFFFD\\uFFFD\\uFFFD\\uFFFD\""}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(JsonNumber, IsTheShortestExactFormAndNullWhenNotFinite) {
    EXPECT_EQ(json::number(148), "148");
    EXPECT_EQ(json::number(0.1), "0.1");
    EXPECT_EQ(json::number(-0.5), "-0.5");
    EXPECT_EQ(json::number(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(json::number(std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
}  // namespace velune::testing
