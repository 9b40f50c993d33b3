/*
 * Turns a rounded box into pixels with smooth edges. draw_shape_pixels() takes the centre of each
 * pixel, asks distance_outside() how far it lies from the edge and turns that into coverage, which
 * scales the alpha and leaves the colour alone. Separately, blend_corners() mixes four corner
 * colours for one point of a box. The functions share no state.
 */
#include "platform/sdl/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velune {

// The result is negative inside the box. In a box 100 wide and 40 high with radius 10, the centre
// gives -20, and the square corner point gives hypot(10, 10) - 10, about 4.1.
float distance_outside(const RoundedBox& box, float x, float y) {
    const float half_width = (box.right - box.left) / 2;
    const float half_height = (box.bottom - box.top) / 2;
    const float centre_x = box.left + half_width;
    const float centre_y = box.top + half_height;
    const float largest = std::max(0.0f, std::min(half_width, half_height));
    // A radius is cut to half the shorter side, so 30 becomes 20 in a box 100 by 40. The floor of
    // zero in `largest` keeps the clamp's bounds in order for an inverted box.
    const float radius = std::clamp(y < centre_y ? box.top_radius : box.bottom_radius, 0.0f, largest);
    // Folded into the bottom-right quarter: past the straight sides, the
    // distance is to the corner's circle.
    const float qx = std::abs(x - centre_x) - half_width + radius;
    const float qy = std::abs(y - centre_y) - half_height + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

namespace {

// How much of a pixel whose centre lies `distance` outside an edge is
// covered by what lies inside it.
float covered(float distance) {
    // An edge through the pixel's centre covers half of it; half a pixel further in gives 1, half
    // a pixel further out gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::uint32_t pack(float red, float green, float blue, float alpha) {
    const auto byte = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    };
    // Bytes R, G, B, A in memory order, whichever way the machine stores words.
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(byte(red)), static_cast<std::uint8_t>(byte(green)),
        static_cast<std::uint8_t>(byte(blue)), static_cast<std::uint8_t>(byte(alpha))};
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

ShapePixels draw_shape_pixels(const ShapeLook& look) {
    const RoundedBox& box = look.box;
    const float reach = look.paint == ShapePaint::glow ? look.width : 0.0f;
    ShapePixels pixels;
    // The extra pixel on each side leaves room for partly covered edges: a fill from 10.3 to 20.3
    // starts at 9 and is 13 wide.
    pixels.left = static_cast<int>(std::floor(box.left - reach - 1));
    pixels.top = static_cast<int>(std::floor(box.top - reach - 1));
    pixels.width = std::max(0, static_cast<int>(std::ceil(box.right + reach + 1)) - pixels.left);
    pixels.height = std::max(0, static_cast<int>(std::ceil(box.bottom + reach + 1)) - pixels.top);
    pixels.rgba.assign(static_cast<std::size_t>(pixels.width) * pixels.height, 0);
    const float span = box.bottom - box.top;
    for (int row = 0; row < pixels.height; ++row) {
        const float y = static_cast<float>(pixels.top + row) + 0.5f;
        // Only a fill has a gradient; the test of span avoids dividing by zero for a flat box.
        const float t =
            look.paint == ShapePaint::fill && span > 0 ? std::clamp((y - box.top) / span, 0.0f, 1.0f) : 0;
        const float red = look.colour.red + (look.bottom_colour.red - look.colour.red) * t;
        const float green = look.colour.green + (look.bottom_colour.green - look.colour.green) * t;
        const float blue = look.colour.blue + (look.bottom_colour.blue - look.colour.blue) * t;
        const double opacity = look.paint == ShapePaint::fill
                                   ? look.opacity + (look.bottom_opacity - look.opacity) * t
                                   : look.opacity;
        for (int column = 0; column < pixels.width; ++column) {
            const float x = static_cast<float>(pixels.left + column) + 0.5f;
            const float distance = distance_outside(box, x, y);
            float coverage = 0;
            switch (look.paint) {
                case ShapePaint::fill:
                    coverage = covered(distance);
                    break;
                case ShapePaint::line:
                    // Taking away the same shape shrunk by the width leaves a band inside the
                    // edge. With width 2, distance -1 gives 1 - 0 and distance -3 gives 1 - 1.
                    coverage = covered(distance) - covered(distance + look.width);
                    break;
                case ShapePaint::glow: {
                    // Full at the edge, falling off smoothly to nothing at
                    // its reach, and nothing inside the shape it rings.
                    const float out = std::clamp(distance / std::max(reach, 1.0f), 0.0f, 1.0f);
                    // With a reach of 8, a pixel 4 outside gets 0.5 * 0.5 = 0.25.
                    coverage = (1 - out) * (1 - out) * (1 - covered(distance));
                    break;
                }
            }
            if (coverage > 0) {
                pixels.rgba[static_cast<std::size_t>(row) * pixels.width + column] =
                    pack(red, green, blue, static_cast<float>(255 * opacity * coverage));
            }
        }
    }
    return pixels;
}

// The four weights add up to 1: u 0.25 and v 0.5 give 0.375 to each left corner and 0.125 to each
// right one. Points outside the box take the colour at its nearest edge.
BlendedColour blend_corners(const CornerColours& corners, float u, float v) {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const float top_left = (1 - u) * (1 - v);
    const float top_right = u * (1 - v);
    const float bottom_right = u * v;
    const float bottom_left = (1 - u) * v;
    const auto mix = [&](auto channel) {
        return top_left * (corners.top_left.*channel) + top_right * (corners.top_right.*channel) +
               bottom_right * (corners.bottom_right.*channel) + bottom_left * (corners.bottom_left.*channel);
    };
    return {mix(&Colour::red), mix(&Colour::green), mix(&Colour::blue)};
}

}  // namespace velune
