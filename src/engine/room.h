// A room: one screen of the game, with its layers and the creation step that
// fills it with objects each time it starts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velune {

class Runtime;

// The size of every room, in room pixels.
inline constexpr int room_width = 800;
inline constexpr int room_height = 480;

// A room layer found by name; its background element shows a picture chosen
// by background id, drawn under every object.
struct Layer {
    std::string name;
    std::optional<int> background_picture;
};

struct RoomDefinition {
    std::string name;
    std::vector<std::string> layers;
    // Runs each time the room starts, after its layers are laid anew.
    std::function<void(Runtime&)> create;
};

}  // namespace velune
