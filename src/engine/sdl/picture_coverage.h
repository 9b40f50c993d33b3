// What a rasterised picture's pixels are like, so that it is drawn no dearer
// than it must be: a picture that is opaque all over is copied without
// blending, since nothing behind it shows through.
#pragma once

#include <SDL.h>

namespace velune {

struct PictureCoverage {
    bool opaque = false;  // every pixel is fully opaque
};

// Looks at every pixel of the surface; a surface without an alpha channel is
// opaque.
PictureCoverage coverage_of(SDL_Surface* surface);

}  // namespace velune
