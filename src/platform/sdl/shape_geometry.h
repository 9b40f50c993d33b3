// The plane geometry behind the renderer's shapes and text, kept apart from
// SDL: how far a point lies from the edge of a rounded box, the pixels of a
// smooth shape drawn from it, and the colour of a point of a text blended
// from its four corner colours.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/colour.h"

namespace velune {

struct PlanePoint {
    float x = 0;
    float y = 0;
};

// A box with its top two and its bottom two corners rounded, in output
// pixels; a radius larger than half the box's width or height is taken as
// half of it, so a square box with a large radius is a disc.
struct RoundedBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float top_radius = 0;
    float bottom_radius = 0;
};

// How far the point lies outside the box's edge: negative inside.
float distance_outside(const RoundedBox& box, float x, float y);

// A smooth shape, drawn by its coverage of every pixel's centre: its pixels
// go straight into a texture, so the shape looks the same on every renderer.
struct ShapePixels {
    int left = 0;  // where the pixels go, in output pixels
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;  // R, G, B, A bytes in memory order, alpha not premultiplied
};

enum class ShapePaint { fill, line, glow };

struct ShapeLook {
    ShapePaint paint = ShapePaint::fill;
    RoundedBox box;
    float width = 1;  // a line's thickness inside the edge, or a glow's reach outside it
    Colour colour;
    double opacity = 1;
    // A fill blends down to these by its bottom edge.
    Colour bottom_colour;
    double bottom_opacity = 1;
};

ShapePixels draw_shape_pixels(const ShapeLook& look);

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
