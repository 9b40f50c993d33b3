// What a finger does, in the order the help panel lists it to a player who
// touches the screen: a tap, the bar's icons by their names, and the help's
// own controls above the list. The keys stay in the key guide.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "comforts/control_bar.h"

namespace velune {

struct TouchGuideRow {
    std::optional<BarControl> icon;  // drawn before the way, when the row is the bar's
    std::string_view way;
    std::string_view does;
};

const std::vector<TouchGuideRow>& touch_guide();

}  // namespace velune
