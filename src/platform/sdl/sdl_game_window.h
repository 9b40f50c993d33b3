// The game's window: titled "Velune", resizable, opening at the largest whole
// multiple of the 800 x 480 room that fits the desktop comfortably, and
// wider by the control bar on each side, with the app icon, and full screen on F11 or Alt+Enter. On a
// high-density display its renderer has more pixels than the window has points, and the room is drawn at the
// renderer's real pixel size.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/asset_book.h"
#include "platform/sdl/room_placement.h"
#include "platform/sdl/sdl_input_translation.h"
#include "platform/sdl/sub_buffer_present.h"

namespace velune {

class GameWindow {
  public:
    // Nothing, with the reason in `error`, when no window or renderer can be
    // made. `width` and `height` in screen points: the size it had last
    // time, if known.
    static std::unique_ptr<GameWindow> open(bool full_screen, std::string& error,
                                            std::optional<int> width = std::nullopt,
                                            std::optional<int> height = std::nullopt);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Whether the output keeps its pixels from one present to the next, so
    // that a frame may redraw and present only the part that changed.
    bool keeps_its_pixels() const { return sub_buffer_.has_value(); }
    // Shows what the renderer drew: only `area`, in output pixels, where the
    // output keeps its pixels and it is given, else the whole output.
    void present(const SDL_Rect* area = nullptr);
    WindowMetrics metrics() const;
    RoomPlacement placement() const;
    // The bars around the room and the size of a finger, for the game.
    Letterbox letterbox() const;
    void toggle_full_screen();
    bool full_screen() const;
    // The window's size in screen points (not the full screen's).
    void size(int& width, int& height) const;
    // Gives the window the game's icon, read back from the pictures kept on
    // disk in `picture_folder` when an earlier run rasterised it there. The
    // window opens without it, so that its first frame does not wait on it.
    // Throws an AssetFailure when the icon does not decode.
    void set_icon(const AssetBook& catalogue, const std::optional<std::filesystem::path>& picture_folder);

    static constexpr const char* title = "Velune";
    static constexpr const char* icon_sprite = "spr_app_icon";
    // Large enough for any task bar, small enough for one X request.
    static constexpr int icon_size = 128;

  private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer), sub_buffer_(SubBufferPresent::find(renderer)) {}
    // The side of a finger-sized control on this display, in output pixels.
    double finger() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::optional<SubBufferPresent> sub_buffer_;
};

}  // namespace velune
