// velune-bare-floor: the least any SDL2 program pays for a first frame like
// the game's, with nothing prepared beforehand. It opens an 800 x 480 window,
// loads one PNG background, opens one font file it is given by name (no
// fontconfig), draws the picture, a translucent rectangle where the game's
// dialogue box stands and one line of text, presents once, and then waits
// for the window to be closed. The game's first frame on a very first start
// (no pictures kept from an earlier run) is measured against it.
//   velune-bare-floor --picture PNG --font FILE PIXELS
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int window_width = 800;
constexpr int window_height = 480;
constexpr const char* line = "The first line of the story, over its picture.";

int fail(const char* what, const char* why) {
    std::fprintf(stderr, "velune-bare-floor: %s: %s\n", what, why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* picture_file = nullptr;
    const char* font_file = nullptr;
    int font_pixels = 0;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--picture") == 0 && index + 1 < argc) {
            picture_file = argv[++index];
        } else if (std::strcmp(argv[index], "--font") == 0 && index + 2 < argc) {
            font_file = argv[++index];
            font_pixels = std::atoi(argv[++index]);
        } else {
            picture_file = nullptr;
            break;
        }
    }
    if (picture_file == nullptr || font_file == nullptr || font_pixels <= 0) {
        std::fprintf(stderr, "usage: velune-bare-floor --picture PNG --font FILE PIXELS\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        return fail("SDL", SDL_GetError());
    }
    SDL_Window* window =
        SDL_CreateWindow("velune-bare-floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_width,
                         window_height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        return fail("no window", SDL_GetError());
    }
    SDL_Texture* background = IMG_LoadTexture(renderer, picture_file);
    if (background == nullptr) {
        return fail(picture_file, IMG_GetError());
    }
    TTF_Font* font = TTF_OpenFont(font_file, font_pixels);
    if (font == nullptr) {
        return fail(font_file, TTF_GetError());
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, line, SDL_Color{255, 255, 255, 255});
    SDL_Texture* text_texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    if (text_texture == nullptr) {
        return fail("the line", TTF_GetError());
    }

    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 20, 30, 70, 190);
    const SDL_Rect box{20, window_height - 150, window_width - 40, 130};
    SDL_RenderFillRect(renderer, &box);
    const SDL_Rect placed{box.x + 24, box.y + 24, text->w, text->h};
    SDL_RenderCopy(renderer, text_texture, nullptr, &placed);
    SDL_RenderPresent(renderer);

    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
    SDL_FreeSurface(text);
    SDL_DestroyTexture(text_texture);
    SDL_DestroyTexture(background);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
