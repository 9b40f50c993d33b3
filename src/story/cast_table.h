// The cast table: the 24 speaker keys with their portrait sprite, the point
// where the portrait's origin stands, the name label and its two colours.
// The heroine stands on the left; everybody else on the right, mirrored about
// the middle of the screen.
#pragma once

#include <span>
#include <string_view>

#include "engine/colour.h"

namespace velune {

struct CastRow {
    std::string_view key;
    std::string_view portrait;
    double portrait_x;
    double portrait_y;
    std::string_view label;
    Colour colour_a;  // top-left and bottom-right of the label
    Colour colour_b;  // top-right and bottom-left
};

inline constexpr double name_label_x = 16;
inline constexpr double name_label_y = 2;
inline constexpr std::string_view heroine_key = "Marelle";

std::span<const CastRow> cast_table();
// The row whose key is exactly `key`, or nothing ("story" has none).
const CastRow* find_cast_row(std::string_view key);

}  // namespace velune
