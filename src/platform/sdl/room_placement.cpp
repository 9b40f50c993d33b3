#include "platform/sdl/room_placement.h"

#include <algorithm>
#include <cmath>

namespace velune {

RoomPlacement RoomPlacement::letterboxed(int output_width, int output_height) {
    RoomPlacement placement;
    if (output_width <= 0 || output_height <= 0) {
        return placement;
    }
    placement.scale = std::min(static_cast<double>(output_width) / room_width,
                               static_cast<double>(output_height) / room_height);
    placement.width = std::min(output_width, static_cast<int>(std::lround(room_width * placement.scale)));
    placement.height = std::min(output_height, static_cast<int>(std::lround(room_height * placement.scale)));
    placement.left = (output_width - placement.width) / 2;
    placement.top = (output_height - placement.height) / 2;
    return placement;
}

int comfortable_room_multiple(int desktop_width, int desktop_height) {
    // A tenth of the desktop is kept free for the title bar, panels and docks.
    constexpr double usable_share = 0.9;
    const int across = static_cast<int>(desktop_width * usable_share) / room_width;
    const int down = static_cast<int>(desktop_height * usable_share) / room_height;
    return std::max(1, std::min(across, down));
}

}  // namespace velune
