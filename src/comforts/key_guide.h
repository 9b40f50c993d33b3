// Every key and control of the game with what it does, in the order the help
// panel lists them. The keys of each row are those the key table binds to its
// actions (core/player_actions.h), so that a key bound anew shows in the help
// as it is; a row also names the ways that are no keys (a tap, the wheel)
// and the platform's own keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velune {

struct KeyGuideRow {
    std::string keys;
    std::string_view action;
};

const std::vector<KeyGuideRow>& key_guide();

// How the help panel names a key: "Page Down", "Ctrl", "+".
std::string_view key_guide_name(int key);

}  // namespace velune
