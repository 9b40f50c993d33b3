// What a rasterised picture's pixels are like, so that it is drawn no dearer
// than it must be. A picture that is opaque all over is copied without
// blending, since nothing behind it shows through. Of a picture with clear
// parts, such as a title's lettering, only the rectangles that hold something
// need drawing: a renderer that shades every pixel it covers (a GPU, or Mesa's
// llvmpipe on the CPU) then skips the wholly transparent rest.
#pragma once

#include <SDL.h>

#include <vector>

namespace velune {

struct PictureCoverage {
    bool opaque = false;  // every pixel is fully opaque
    // Rectangles in the picture's pixels, on a grid of `coverage_tile`, that
    // hold every pixel that is not wholly transparent and every pixel beside
    // one, which smooth filtering reaches. Drawing them changes what drawing
    // the whole picture changes, and nothing else. Empty when they would
    // cover most of the picture anyway: then it is drawn whole.
    //
    // They meet only along horizontal edges, where one's corner may lie on
    // another's edge. Drawn upright (scaled or mirrored) such edges stay
    // exactly level and the parts join without a crack; turned, they might
    // not, so a turned picture is drawn whole.
    std::vector<SDL_Rect> parts;
};

inline constexpr int coverage_tile = 16;

// Looks at every pixel of the surface; a surface without an alpha channel is
// opaque.
PictureCoverage coverage_of(SDL_Surface* surface);

}  // namespace velune
