// Feeds the pictures' readers arbitrary bytes: as an SVG, the check of the
// rasteriser's work and then, for what it lets through, SDL_image's own
// rasteriser; as an entry of the disk cache, the reading of a kept picture.
// Neither may crash, and whatever the check lets through must be rasterised
// within the fuzzer's time limit: an SVG it lets by that the rasteriser
// cannot finish shows as a timeout. A kept picture is only ever one of the
// size asked for.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/sdl/kept_picture.h"
#include "platform/sdl/svg_work.h"

namespace {

constexpr int side = 64;
// Far less than the game's budget, as the picture is far smaller: a second
// of work at most.
constexpr double budget = 2e10;

// An SDL picture's bytes (its first byte says which reader takes them).
void try_input(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        if (velune::svg_work_fault(bytes, side, side, budget)) {
            return;
        }
        SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (SDL_Surface* picture = IMG_LoadSizedSVG_RW(memory, side, side)) {
            SDL_FreeSurface(picture);
        }
        SDL_RWclose(memory);
        return;
    }
    if (SDL_Surface* kept = velune::kept_picture(bytes, side, side)) {
        if (!velune::fits_the_size_asked(kept->w, kept->h, side, side)) {
            std::abort();
        }
        SDL_FreeSurface(kept);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    IMG_Init(IMG_INIT_PNG);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try_input(data, size);
    // SDL keeps its error text in memory of the thread's own, made afresh as
    // it grows: let go of after each input, it is not taken for a leak.
    SDL_TLSCleanup();
    return 0;
}
