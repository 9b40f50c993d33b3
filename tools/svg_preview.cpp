// svg-preview: rasterises an SVG the way the game does (SDL_image's SVG loader)
// and writes it as a PNG, so that art can be checked by eye before it ships.
//
//   svg-preview IN.svg OUT.png [WIDTH HEIGHT]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: svg-preview IN.svg OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
    if (source == nullptr) {
        std::fprintf(stderr, "svg-preview: cannot open %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const int width = argc == 5 ? std::atoi(argv[3]) : 0;
    const int height = argc == 5 ? std::atoi(argv[4]) : 0;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (surface == nullptr) {
        std::fprintf(stderr, "svg-preview: %s does not decode: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int written = IMG_SavePNG(surface, argv[2]);
    SDL_FreeSurface(surface);
    if (written != 0) {
        std::fprintf(stderr, "svg-preview: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
