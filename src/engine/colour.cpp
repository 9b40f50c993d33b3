/*
 * Formats a colour as text, two upper-case hex digits a channel.
 */
#include "engine/colour.h"

#include <cstdio>

namespace velune {

std::string Colour::to_hex() const {
    // Seven characters and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red, green, blue);
    return text;
}

}  // namespace velune
