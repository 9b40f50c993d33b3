#include "platform/sdl/picture_coverage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velune {

namespace {

// Below this share of the picture's area, drawing the parts pays for their
// extra corners.
constexpr double parts_worth_drawing_below = 0.85;

// The tiles of the grid that a drawing of the picture must cover, a row of
// tiles after the other.
std::vector<bool> tiles_that_show(SDL_Surface* surface, Uint32 alpha, int columns, int rows) {
    std::vector<bool> shows(static_cast<std::size_t>(columns) * rows, false);
    const int last = coverage_tile - 1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        const int tile_y = y / coverage_tile;
        // A pixel on the edge of its tile is also within the filtering reach
        // of the tile beside it.
        const int top = y % coverage_tile == 0 && tile_y > 0 ? tile_y - 1 : tile_y;
        const int bottom = y % coverage_tile == last && tile_y + 1 < rows ? tile_y + 1 : tile_y;
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alpha) == 0) {
                continue;
            }
            const int tile_x = x / coverage_tile;
            const int left = x % coverage_tile == 0 && tile_x > 0 ? tile_x - 1 : tile_x;
            const int right = x % coverage_tile == last && tile_x + 1 < columns ? tile_x + 1 : tile_x;
            for (int ty = top; ty <= bottom; ++ty) {
                for (int tx = left; tx <= right; ++tx) {
                    shows[static_cast<std::size_t>(ty) * columns + tx] = true;
                }
            }
        }
    }
    return shows;
}

// The tiles that show as rectangles: runs along each row of tiles, a run
// joined to the one above it when both span the same columns. Two of them
// never stand side by side, so they meet only along horizontal edges.
std::vector<SDL_Rect> rectangles_of(const std::vector<bool>& shows, int columns, int rows, int width,
                                    int height) {
    std::vector<SDL_Rect> parts;
    std::vector<std::size_t> above;  // the parts that reach down to the row of tiles above
    for (int ty = 0; ty < rows; ++ty) {
        std::vector<std::size_t> here;
        const int top = ty * coverage_tile;
        const int tile_height = std::min(coverage_tile, height - top);
        for (int tx = 0; tx < columns;) {
            if (!shows[static_cast<std::size_t>(ty) * columns + tx]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < columns && shows[static_cast<std::size_t>(ty) * columns + tx]) {
                ++tx;
            }
            const int left = first * coverage_tile;
            const int run_width = std::min(tx * coverage_tile, width) - left;
            std::size_t joined = parts.size();
            for (const std::size_t index : above) {
                if (parts[index].x == left && parts[index].w == run_width) {
                    joined = index;
                }
            }
            if (joined < parts.size()) {
                parts[joined].h += tile_height;
            } else {
                parts.push_back(SDL_Rect{left, top, run_width, tile_height});
            }
            here.push_back(joined);
        }
        above = std::move(here);
    }
    return parts;
}

// The part cut down to the pixels within one of a pixel that is not wholly
// transparent. Cutting only shrinks a part, so where two parts still meet
// they meet along the same grid line as before.
SDL_Rect trimmed(SDL_Surface* surface, Uint32 alpha, const SDL_Rect& part) {
    const int left = std::max(part.x - 1, 0);
    const int top = std::max(part.y - 1, 0);
    const int right = std::min(part.x + part.w + 1, surface->w);
    const int bottom = std::min(part.y + part.h + 1, surface->h);
    int first_x = right;
    int last_x = left - 1;
    int first_y = bottom;
    int last_y = top - 1;
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = left; x < right; ++x) {
            if ((row[x] & alpha) != 0) {
                first_x = std::min(first_x, x);
                last_x = std::max(last_x, x);
                first_y = std::min(first_y, y);
                last_y = std::max(last_y, y);
            }
        }
    }
    const int cut_left = std::max(first_x - 1, part.x);
    const int cut_top = std::max(first_y - 1, part.y);
    const int cut_right = std::min(last_x + 2, part.x + part.w);
    const int cut_bottom = std::min(last_y + 2, part.y + part.h);
    return SDL_Rect{cut_left, cut_top, cut_right - cut_left, cut_bottom - cut_top};
}

}  // namespace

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
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alpha) != alpha) {
                opaque = false;
                break;
            }
        }
    }
    coverage.opaque = opaque;
    if (!opaque) {
        const int columns = (surface->w + coverage_tile - 1) / coverage_tile;
        const int rows = (surface->h + coverage_tile - 1) / coverage_tile;
        std::vector<SDL_Rect> parts = rectangles_of(tiles_that_show(surface, alpha, columns, rows), columns,
                                                    rows, surface->w, surface->h);
        std::int64_t area = 0;
        for (SDL_Rect& part : parts) {
            part = trimmed(surface, alpha, part);
            area += std::int64_t{part.w} * part.h;
        }
        if (static_cast<double>(area) < parts_worth_drawing_below * surface->w * surface->h) {
            coverage.parts = std::move(parts);
        }
    }
    SDL_UnlockSurface(surface);
    return coverage;
}

}  // namespace velune
