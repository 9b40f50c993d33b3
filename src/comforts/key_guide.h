// Every key and control of the game with what it does, in the order the help
// panel lists them.
#pragma once

#include <span>
#include <string_view>

namespace velune {

struct KeyGuideRow {
    std::string_view keys;
    std::string_view action;
};

std::span<const KeyGuideRow> key_guide();

}  // namespace velune
