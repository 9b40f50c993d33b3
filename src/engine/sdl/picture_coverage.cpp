/*
 * Tries the cheap answers first: a format without an alpha mask is opaque at once, and a form the
 * scan cannot read is reported as not opaque, so it is blended as usual. Otherwise the scan ends
 * at the first pixel that is not fully opaque.
 */
#include "engine/sdl/picture_coverage.h"

#include <cstddef>

namespace velune {

PictureCoverage coverage_of(SDL_Surface* surface) {
    PictureCoverage coverage;
    const SDL_PixelFormat* format = surface->format;
    if (format->Amask == 0) {
        coverage.opaque = true;
        return coverage;
    }
    if (format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0) {
        return coverage;  // no picture of the game comes in another form
    }
    const Uint32 alpha = format->Amask;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are stepped by pitch in bytes, since a row may be padded beyond its w * 4 bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alpha) != alpha) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    coverage.opaque = opaque;
    return coverage;
}

}  // namespace velune
