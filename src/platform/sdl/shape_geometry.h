// The plane geometry behind the renderer's shapes and text, kept apart from
// SDL: the outline of a rounded rectangle as a polygon, and the colour of a
// point of a text blended from its four corner colours.
#pragma once

#include <vector>

#include "engine/colour.h"

namespace velune {

struct PlanePoint {
    float x = 0;
    float y = 0;
};

// The corners of a rectangle rounded with `radius` (shrunk to fit when the
// rectangle is small), clockwise from the top-left arc, `segments` points to
// each quarter circle. The radius 0 gives the four plain corners.
std::vector<PlanePoint> rounded_rectangle_outline(float left, float top, float right, float bottom,
                                                  float radius, int segments);

struct BlendedColour {
    float red = 0;
    float green = 0;
    float blue = 0;
};

// The colour at (u, v) of a text, u from 0 at its left edge to 1 at its right,
// v from 0 at its top to 1 at its bottom, blended bilinearly between the
// corners: top-left, top-right, bottom-right, bottom-left.
BlendedColour blend_corners(const CornerColours& corners, float u, float v);

}  // namespace velune
