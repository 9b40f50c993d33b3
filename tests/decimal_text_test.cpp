// The game's doubles as text, made through printf and strtod for libraries
// without floating-point charconv (the browser build's), held to what
// std::to_chars and std::from_chars give on this machine.
#include "engine/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace velune {
namespace {

// Puts the same inputs through the printf and strtod conversions and through the standard ones, so
// the expected results are computed, not written out by hand. The writing tests compare texts with
// standard_text, and the reading test compares first whether a text is accepted and then its
// value. to_chars without a precision gives the shortest text that reads back to the same double,
// and adds no closing null, so the string ends at result.ptr.
std::string standard_text(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

TEST(DecimalText, WritesWhatToCharsWritesForTheGamesKindsOfNumbers) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.995,
                             -1.605,
                             0.968,
                             1.521,
                             100.0,
                             1e15,
                             1e16,
                             1e17,
                             1e21,
                             1e22,
                             1e-4,
                             1e-5,
                             0.001,
                             5e-324,
                             2.5e-308,
                             std::numeric_limits<double>::max(),
                             123456789012345678.0,
                             9007199254740993.0,
                             0.1 + 0.2};
    for (const double value : values) {
        EXPECT_EQ(shortest_decimal_by_printf(value), standard_text(value)) << standard_text(value);
    }
}

TEST(DecimalText, WritesWhatToCharsWritesForAnyDouble) {
    // The fixed seed gives the same doubles on every run, so a failure can be repeated.
    std::mt19937_64 random(17);
    int differences = 0;
    for (int i = 0; i < 20000; ++i) {
        // Random bits, not random values, spread the doubles over the whole range of exponents.
        // They can also form infinities and NaNs, which are passed over below; a NaN would never
        // equal itself when read back.
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string expected = standard_text(value);
        // The count rises only on a mismatch, and goes on after the fifth, when the messages stop.
        if (shortest_decimal_by_printf(value) != expected && ++differences <= 5) {
            ADD_FAILURE() << expected << " was written " << shortest_decimal_by_printf(value);
        }
        const auto read = parse_decimal_by_strtod(expected);
        if (!read || *read != value) {
            ADD_FAILURE() << expected << " does not read back";
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(DecimalText, ReadsWhatFromCharsReads) {
    const char* texts[] = {"",      "0",      "-0",     "12",  "-1.605", "1e3",      "1E3",
                           "1.",    ".5",     "+1",     " 1",  "1 ",     "0x10",     "-0x1",
                           "1e400", "-1e400", "1e-400", "inf", "-inf",   "infinity", "-",
                           "1e",    "--1",    "-+1",    "1,5", "5e-324", "12x",      "- 1"};
    for (const char* text : texts) {
        const std::string_view view(text);
        double standard = 0;
        const auto result = std::from_chars(view.data(), view.data() + view.size(), standard);
        // The whole text must be used up: from 12x from_chars reads 12 and stops at the x, which
        // counts as not read. 1e400 fails through its error code, being out of range.
        const bool standard_read =
            !view.empty() && result.ec == std::errc{} && result.ptr == view.data() + view.size();
        const std::optional<double> read = parse_decimal_by_strtod(view);
        EXPECT_EQ(read.has_value(), standard_read) << '"' << text << '"';
        if (read && standard_read) {
            EXPECT_EQ(*read, standard) << '"' << text << '"';
        }
    }
}

}  // namespace
}  // namespace velune
