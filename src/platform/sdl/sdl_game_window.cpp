/*
 * Creates an SDL window with its renderer and measures them for drawing. open() chooses a size,
 * makes both and hands them to a GameWindow, which destroys them. Sizes are read from SDL at each
 * call and not stored, so metrics(), placement() and letterbox() follow a resize or a move to
 * another display; all three rest on finger() for the bar's thickness. present() takes one of two
 * paths, depending on whether a sub-buffer was found for the renderer.
 */
#include "platform/sdl/sdl_game_window.h"

#include <algorithm>

#include "platform/sdl/sdl_picture_cache.h"

namespace velune {

std::unique_ptr<GameWindow> GameWindow::open(bool full_screen, std::string& error, std::optional<int> width,
                                             std::optional<int> height) {
    // One room's size stays in place when SDL cannot report the usable bounds.
    SDL_Rect desktop{0, 0, room_width, room_height};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The room at a whole multiple, with the control bar's room on each side
    // of it, as thick as the display's fingers need.
    float dots_per_inch = 0;
    if (SDL_GetDisplayDPI(0, &dots_per_inch, nullptr, nullptr) != 0) {
        dots_per_inch = 0;  // unknown: a plain density's bar
    }
    // No window exists yet to measure a density from, so 1 is passed; finger() later works with
    // the measured one.
    const int bar = control_bar_thickness(finger_pixels(1, dots_per_inch));
    const int multiple = comfortable_room_multiple(desktop.w - 2 * bar, desktop.h);
    // With a multiple of 2 and a bar of 60, the window opens at 1720 x 960.
    int window_width = room_width * multiple + 2 * bar;
    int window_height = room_height * multiple;
    // Both sizes must be given, or the computed one stands. On a desktop 1366 wide, a width of
    // 2000 becomes 1366 and one of 100 becomes 400. The inner max keeps the upper limit from
    // falling below the lower, which std::clamp requires.
    if (width && height) {
        // The size it had, as far as it fits the desktop now.
        window_width = std::clamp(*width, room_width / 2, std::max(room_width / 2, desktop.w));
        window_height = std::clamp(*height, room_height / 2, std::max(room_height / 2, desktop.h));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (full_screen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_width,
                                          window_height, flags);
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
        // No GameWindow owns the window yet, so it is destroyed here.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<GameWindow>(new GameWindow(window, renderer));
}

GameWindow::~GameWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void GameWindow::set_icon(const AssetBook& catalogue,
                          const std::optional<std::filesystem::path>& picture_folder) {
    const SpriteAsset* icon = catalogue.sprite(icon_sprite);
    if (icon == nullptr || icon->files.empty()) {
        return;
    }
    // Left empty without a folder, and the icon is then rasterised with no disk copy to read.
    std::optional<PictureDiskCache> kept;
    if (picture_folder) {
        kept.emplace(*picture_folder);
    }
    SDL_Surface* picture = rasterise_or_read_kept(
        rasterise_svg, kept, icon_sprite, catalogue.folder() / icon->files.front(), icon_size, icon_size);
    // SDL keeps its own copy of the icon, so the surface can be freed straight after.
    SDL_SetWindowIcon(window_, picture);
    SDL_FreeSurface(picture);
}

void GameWindow::present(const SDL_Rect* area) {
    if (!sub_buffer_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_Rect shown{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &shown.w, &shown.h);
    // Clips the area to the output: on one of 1600 x 960, a 200 x 200 area at (1500, 900) shrinks
    // to 100 x 60.
    if (area != nullptr && SDL_IntersectRect(area, &shown, &shown) == SDL_FALSE) {
        return;  // nothing of the output changed
    }
    sub_buffer_->present(renderer_, shown);
}

WindowMetrics GameWindow::metrics() const {
    WindowMetrics metrics;
    SDL_GetWindowSize(window_, &metrics.window_width, &metrics.window_height);
    SDL_GetRendererOutputSize(renderer_, &metrics.output_width, &metrics.output_height);
    metrics.bar_thickness = control_bar_thickness(finger());
    return metrics;
}

double GameWindow::finger() const {
    int window_width = 0;
    int output_width = 0;
    SDL_GetWindowSize(window_, &window_width, nullptr);
    SDL_GetRendererOutputSize(renderer_, &output_width, nullptr);
    // Output pixels per window point: 1600 over 800 gives 2. A window without width counts as 1,
    // which avoids dividing by zero.
    const double density = window_width > 0 ? static_cast<double>(output_width) / window_width : 1.0;
    float dots_per_inch = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dots_per_inch, nullptr, nullptr) != 0) {
        dots_per_inch = 0;  // unknown: the density alone decides
    }
    return finger_pixels(density, dots_per_inch);
}

RoomPlacement GameWindow::placement() const {
    const WindowMetrics sizes = metrics();
    return RoomPlacement::letterboxed(sizes.output_width, sizes.output_height, sizes.bar_thickness);
}

Letterbox GameWindow::letterbox() const {
    const WindowMetrics sizes = metrics();
    return letterbox_around(placement(), sizes.output_width, sizes.output_height, finger());
}

// The desktop flag holds more than one bit, including that of plain full screen, so the whole mask
// is compared; testing for non-zero would accept either mode.
bool GameWindow::full_screen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void GameWindow::size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void GameWindow::toggle_full_screen() {
    const bool full =
        (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace velune
