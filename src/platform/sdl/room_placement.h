// Where the room stands in the window's output: as large as fits,
// at the room's own aspect ratio, centred, with black bars on the two sides
// that are left over. Pointer positions go back through the same placement.
#pragma once

#include "engine/room.h"

namespace velune {

struct RoomPlacement {
    double scale = 1;  // output pixels per room pixel
    int left = 0;      // the room's area in output pixels
    int top = 0;
    int width = room_width;
    int height = room_height;

    static RoomPlacement letterboxed(int output_width, int output_height);

    // A point of the output in room pixels (outside 0..800 x 0..480 in the bars).
    double room_x(double output_x) const { return (output_x - left) / scale; }
    double room_y(double output_y) const { return (output_y - top) / scale; }
    // A room position in output pixels.
    double output_x(double room_x) const { return left + room_x * scale; }
    double output_y(double room_y) const { return top + room_y * scale; }
};

// The largest whole multiple of the room that sits comfortably on a desktop
// of this usable size, leaving a margin for the window's frame; at least 1.
int comfortable_room_multiple(int desktop_width, int desktop_height);

}  // namespace velune
