// Doubles as decimal text and back where the standard library has no
// floating-point std::to_chars and std::from_chars (the browser build's):
// the same texts through printf and strtod. format_number (in
// engine/format_number.h) and parse_decimal use the standard library's where
// it has them, these where it has not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velune {

// A decimal that fills the whole text, as std::from_chars reads it: no
// leading space, plus sign or hexadecimal; nothing when it does not fit in a
// double.
std::optional<double> parse_decimal(std::string_view text);

// The shortest text that reads back as exactly the same double, in fixed or
// scientific notation, whichever is shorter (fixed on a tie), as
// std::to_chars writes it; and the reading of such a text. Both are built on
// every platform, so that the tests can hold them to the standard library's.
std::string shortest_decimal_by_printf(double value);
std::optional<double> parse_decimal_by_strtod(std::string_view text);

}  // namespace velune
