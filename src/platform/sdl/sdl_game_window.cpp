#include "platform/sdl/sdl_game_window.h"

#include "platform/sdl/sdl_picture_cache.h"

namespace velune {

std::unique_ptr<GameWindow> GameWindow::open(const AssetBook& catalogue, bool full_screen,
                                             std::string& error) {
    SDL_Rect desktop{0, 0, room_width, room_height};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int multiple = comfortable_room_multiple(desktop.w, desktop.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (full_screen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          room_width * multiple, room_height * multiple, flags);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, room_width / 2, room_height / 2);
    // The game paces itself, so presenting never waits for the display.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = std::string("no renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<GameWindow> opened(new GameWindow(window, renderer));
    opened->set_icon(catalogue);
    return opened;
}

GameWindow::~GameWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void GameWindow::set_icon(const AssetBook& catalogue) {
    const SpriteAsset* icon = catalogue.sprite(icon_sprite);
    if (icon == nullptr || icon->files.empty()) {
        return;
    }
    SDL_Surface* picture =
        rasterise_svg(icon_sprite, catalogue.folder() / icon->files.front(), icon_size, icon_size);
    SDL_SetWindowIcon(window_, picture);
    SDL_FreeSurface(picture);
}

WindowMetrics GameWindow::metrics() const {
    WindowMetrics metrics;
    SDL_GetWindowSize(window_, &metrics.window_width, &metrics.window_height);
    SDL_GetRendererOutputSize(renderer_, &metrics.output_width, &metrics.output_height);
    return metrics;
}

RoomPlacement GameWindow::placement() const {
    const WindowMetrics sizes = metrics();
    return RoomPlacement::letterboxed(sizes.output_width, sizes.output_height);
}

void GameWindow::toggle_full_screen() {
    const bool full =
        (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace velune
