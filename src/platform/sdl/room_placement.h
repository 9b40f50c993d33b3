// Where the room stands in the window's output: as large as fits,
// at the room's own aspect ratio, centred, with black bars on the two sides
// that are left over. Pointer positions go back through the same placement.
// On every shape of screen the room leaves room for the game's control bar:
// it gives up what it must of its size so that each bar is thick enough for
// a finger.
#pragma once

#include "engine/letterbox.h"
#include "engine/room.h"

namespace velune {

struct RoomPlacement {
    double scale = 1;  // output pixels per room pixel
    int left = 0;      // the room's area in output pixels
    int top = 0;
    int width = room_width;
    int height = room_height;

    // `bar_thickness`, in output pixels, is what a bar needs to hold the
    // control bar: the room shrinks, if it must, until its two bars (left
    // and right, or above and below, whichever leaves it larger) are each
    // that thick. With none, the room fills as much of the output as fits.
    static RoomPlacement letterboxed(int output_width, int output_height, int bar_thickness = 0);

    // A point of the output in room pixels (outside 0..800 x 0..480 in the bars).
    double room_x(double output_x) const { return (output_x - left) / scale; }
    double room_y(double output_y) const { return (output_y - top) / scale; }
    // A room position in output pixels.
    double output_x(double room_x) const { return left + room_x * scale; }
    double output_y(double room_y) const { return top + room_y * scale; }

    friend bool operator==(const RoomPlacement&, const RoomPlacement&) = default;
};

// The side of a control large enough for a finger, in output pixels: at
// least 9 mm at the display's dots per inch, and 48 pixels at a density of 1.
double finger_pixels(double density, double dots_per_inch);
// The thickness of a bar that holds such controls with a margin.
int control_bar_thickness(double finger_pixels);

// The bars around a placed room, in room pixels, for the game.
Letterbox letterbox_around(const RoomPlacement& placement, int output_width, int output_height,
                           double finger_pixels);

// A screen of plain density (1) at a desktop monitor's 96 dots per inch, as
// headless pictures of other sizes are taken: where the room stands, and
// its letterbox.
inline constexpr double plain_screen_dots_per_inch = 96;
RoomPlacement plain_screen_placement(int output_width, int output_height);
Letterbox plain_screen_letterbox(int output_width, int output_height);

// The largest whole multiple of the room that sits comfortably on a desktop
// of this usable size, leaving a margin for the window's frame; at least 1.
int comfortable_room_multiple(int desktop_width, int desktop_height);

}  // namespace velune
