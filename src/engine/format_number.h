// Writing a number as the shortest decimal text that reads back as exactly
// the same number, as the save file, the trace and the draw trace all write
// it: whole numbers without a fraction, 0.1 as "0.1" (std::to_chars's text,
// made without it where the standard library lacks it: engine/decimal_text.h).
#pragma once

#include <string>

namespace velune {

std::string format_number(double value);

}  // namespace velune
