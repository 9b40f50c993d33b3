// velune-floor: the least an SDL2 program does to show a window and keep it
// up, the floor the game's window figures are measured against. It opens a
// window of the game's size with the same kind of renderer, then runs a loop
// of 60 passes a second: take the events, and present a frame when it has
// changed, either only on a press (--static, like a line of the story) or on
// every pass (--animate, like the pulsing title).
//   velune-floor [--static | --animate] [--size WIDTH HEIGHT]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

struct FloorOptions {
    bool animate = false;
    int width = 800;
    int height = 600;
};

bool read_options(int argc, char** argv, FloorOptions& options) {
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--animate") == 0) {
            options.animate = true;
        } else if (std::strcmp(argv[index], "--static") == 0) {
            options.animate = false;
        } else if (std::strcmp(argv[index], "--size") == 0 && index + 2 < argc) {
            options.width = std::atoi(argv[++index]);
            options.height = std::atoi(argv[++index]);
        } else {
            return false;
        }
    }
    return options.width > 0 && options.height > 0;
}

void draw(SDL_Renderer* renderer, int pass, bool pressed, const FloorOptions& options) {
    SDL_SetRenderDrawColor(renderer, 16, 20, 48, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, pressed ? 250 : 200, 200, 120, 255);
    const SDL_Rect block{(pass * 4) % options.width, options.height / 3, options.width / 8,
                         options.height / 8};
    SDL_RenderFillRect(renderer, &block);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    FloorOptions options;
    if (!read_options(argc, argv, options)) {
        std::fprintf(stderr, "usage: velune-floor [--static | --animate] [--size WIDTH HEIGHT]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "velune-floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("velune-floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        std::fprintf(stderr, "velune-floor: %s\n", SDL_GetError());
        return 1;
    }
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
    const auto start = clock::now();
    bool pressed = false;
    bool changed = true;
    for (int pass = 0;; ++pass) {
        std::this_thread::sleep_until(start + pass * period);
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                SDL_DestroyRenderer(renderer);
                SDL_DestroyWindow(window);
                SDL_Quit();
                return 0;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_WINDOWEVENT) {
                pressed = event.type == SDL_MOUSEBUTTONDOWN ? !pressed : pressed;
                changed = true;
            }
        }
        if (changed || options.animate) {
            draw(renderer, pass, pressed, options);
            changed = false;
        }
    }
}
