// Doubles as decimal text and back, the way the save file and the traces
// write them: the shortest text that reads back as exactly the same double,
// in fixed or scientific notation, whichever is shorter (fixed on a tie), as
// std::to_chars writes it. Where the standard library has no floating-point
// std::to_chars and std::from_chars (the browser build's), the same text
// comes from printf and strtod.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velune {

std::string shortest_decimal(double value);
// A decimal that fills the whole text, as std::from_chars reads it: no
// leading space, plus sign or hexadecimal; nothing when it does not fit in a
// double.
std::optional<double> parse_decimal(std::string_view text);

// The same through printf and strtod, on every platform, so that the tests
// can hold them to the standard library's where it has one.
std::string shortest_decimal_by_printf(double value);
std::optional<double> parse_decimal_by_strtod(std::string_view text);

}  // namespace velune
