// Writing a number as the shortest decimal text that reads back as exactly
// the same number, as the save file, the trace and the draw trace all write
// it: whole numbers without a fraction, 0.1 as "0.1".
#pragma once

#include <charconv>
#include <string>

namespace velune {

inline std::string format_number(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace velune
