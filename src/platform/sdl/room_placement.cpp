/*
 * Fits the room into an output of any size and measures the bars left around it. A finger's size
 * gives a bar thickness, the thickness limits the scale, and the resulting placement is turned
 * back into bars in room pixels. The plain-screen functions run that same chain at a fixed density
 * and dots per inch.
 */
#include "platform/sdl/room_placement.h"

#include <algorithm>
#include <cmath>

namespace velune {

RoomPlacement RoomPlacement::letterboxed(int output_width, int output_height, int bar_thickness) {
    RoomPlacement placement;
    // An empty output gets the default placement, whose scale of 1 keeps later divisions by the
    // scale defined.
    if (output_width <= 0 || output_height <= 0) {
        return placement;
    }
    const double across = static_cast<double>(output_width) / room_width;
    const double down = static_cast<double>(output_height) / room_height;
    placement.scale = std::min(across, down);
    if (bar_thickness > 0) {
        // The room as large as it can be with a bar of that thickness on
        // each side, left and right or above and below, whichever leaves it
        // larger; where the spare room already holds both bars it keeps its
        // full size.
        const double bars = 2.0 * bar_thickness;
        // At 1280 x 768 with bars of 60, beside is min(1160 / 800, 1.6) = 1.45 and above_and_below
        // is min(1.6, 648 / 480) = 1.35, so 1.45 is used.
        const double beside = std::min((output_width - bars) / room_width, down);
        const double above_and_below = std::min(across, (output_height - bars) / room_height);
        placement.scale = std::max({beside, above_and_below, 0.0});
        if (placement.scale <= 0) {
            placement.scale = std::min(across, down);  // no room for the bars at all
        }
    }
    // The cap keeps left and top from going below zero through rounding. An odd spare pixel ends
    // up at the right or bottom.
    placement.width = std::min(output_width, static_cast<int>(std::lround(room_width * placement.scale)));
    placement.height = std::min(output_height, static_cast<int>(std::lround(room_height * placement.scale)));
    placement.left = (output_width - placement.width) / 2;
    placement.top = (output_height - placement.height) / 2;
    return placement;
}

// The larger minimum wins: at density 1 and 96 dots per inch, 9 mm is about 34 pixels, so the
// result is 48.
double finger_pixels(double density, double dots_per_inch) {
    constexpr double least_pixels_at_density_one = 48;
    constexpr double least_millimetres = 9;
    constexpr double millimetres_per_inch = 25.4;
    return std::max(least_pixels_at_density_one * std::max(density, 1.0),
                    least_millimetres / millimetres_per_inch * dots_per_inch);
}

int control_bar_thickness(double finger) {
    constexpr double margin_share = 0.25;
    return static_cast<int>(std::ceil(finger * (1 + margin_share)));
}

Letterbox letterbox_around(const RoomPlacement& placement, int output_width, int output_height,
                           double finger) {
    Letterbox letterbox;
    letterbox.finger_size = finger / placement.scale;
    const double left = placement.left / placement.scale;
    const double top = placement.top / placement.scale;
    const double right = (output_width - placement.left - placement.width) / placement.scale;
    const double bottom = (output_height - placement.top - placement.height) / placement.scale;
    const double all_across = output_width / placement.scale;
    const double all_down = output_height / placement.scale;
    // Bars come only in pairs, so a spare pixel on one side alone gives none. A tie goes to the
    // sides. The chosen pair takes in the corners, hence its start at -left, -top.
    if (left > 0 && right > 0 && left + right >= top + bottom) {
        letterbox.bars = {RoomArea{-left, -top, left, all_down}, RoomArea{room_width, -top, right, all_down}};
    } else if (top > 0 && bottom > 0) {
        letterbox.bars = {RoomArea{-left, -top, all_across, top},
                          RoomArea{-left, room_height, all_across, bottom}};
    }
    return letterbox;
}

RoomPlacement plain_screen_placement(int output_width, int output_height) {
    return RoomPlacement::letterboxed(output_width, output_height,
                                      control_bar_thickness(finger_pixels(1, plain_screen_dots_per_inch)));
}

Letterbox plain_screen_letterbox(int output_width, int output_height) {
    return letterbox_around(plain_screen_placement(output_width, output_height), output_width, output_height,
                            finger_pixels(1, plain_screen_dots_per_inch));
}

int comfortable_room_multiple(int desktop_width, int desktop_height) {
    // A tenth of the desktop is kept free for the title bar, panels and docks.
    constexpr double usable_share = 0.9;
    // 1920 x 1080 gives 1728 / 800 and 972 / 480, both cut down to 2.
    const int across = static_cast<int>(desktop_width * usable_share) / room_width;
    const int down = static_cast<int>(desktop_height * usable_share) / room_height;
    return std::max(1, std::min(across, down));
}

}  // namespace velune
