/*
 * Works out shapes and colours as plain numbers, with no state between calls. Colours come back as
 * unrounded floats, so a caller can blend further before rounding.
 */
#include "platform/sdl/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velune {

std::vector<PlanePoint> rounded_rectangle_outline(float left, float top, float right, float bottom,
                                                  float radius, int segments) {
    // A 100 by 20 rectangle asked for radius 30 gets 10, half its shorter side.
    radius = std::clamp(radius, 0.0f, std::min(right - left, bottom - top) / 2);
    if (radius <= 0) {
        return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    }
    // At least one segment, since the angle below divides by it.
    segments = std::max(segments, 1);
    // The centres of the four arcs, clockwise from the top-left, and the angle
    // each arc starts at (y grows downward, so clockwise is increasing angle).
    const PlanePoint centres[] = {{left + radius, top + radius},
                                  {right - radius, top + radius},
                                  {right - radius, bottom - radius},
                                  {left + radius, bottom - radius}};
    std::vector<PlanePoint> points;
    // Both ends of an arc are included, so 4 segments make 5 points a corner, 20 in all.
    points.reserve(4 * (segments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 starts at pi, on the left edge, and sweeps a quarter turn to the top edge; each
        // next corner starts where the last angle ended.
        const double start = std::numbers::pi * (1.0 + corner * 0.5);
        for (int step = 0; step <= segments; ++step) {
            const double angle = start + (std::numbers::pi / 2) * step / segments;
            points.push_back({centres[corner].x + radius * static_cast<float>(std::cos(angle)),
                              centres[corner].y + radius * static_cast<float>(std::sin(angle))});
        }
    }
    return points;
}

BlendedColour blend_corners(const CornerColours& corners, float u, float v) {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    // The four weights add up to 1: u = 0.25 and v = 0.5 give 0.375 to each left corner and 0.125
    // to each right one.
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
