// The letterbox as the game sees it: the bars that the room's 5:3 leaves free
// on a wider or taller output, in room pixels (they lie outside 0..800 x
// 0..480), and how many room pixels a control needs to be large enough for a
// finger on this display. The platform works it out from the output's size
// and density; with no bars there is nothing to put there.
#pragma once

#include <vector>

namespace velune {

struct RoomArea {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    friend bool operator==(const RoomArea&, const RoomArea&) = default;
};

struct Letterbox {
    // None, or the two bars: left and right, or above and below.
    std::vector<RoomArea> bars;
    // The side of a finger-sized control (at least 9 mm, and 48 pixels at a
    // density of 1), in room pixels.
    double finger_size = 48;

    bool beside() const { return bars.size() == 2 && bars[0].y == bars[1].y; }
    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace velune
