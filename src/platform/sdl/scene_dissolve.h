// A change of scene dissolves on the screen instead of cutting: when the
// background picture of the frame to present is another than the one of the
// frame presented before, that frame stays on the screen and the new one is
// laid over it, more opaque with every present, until after a quarter of a
// second it stands alone. Only what the window (or the canvas) shows
// changes: the frames are the game's as ever, and the trace and the shots
// never see a dissolve.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/display_list.h"
#include "platform/sdl/room_placement.h"
#include "platform/sdl/sdl_frame_renderer.h"

namespace velune {

// The scene a frame shows: the picture of its first background, if it has one.
std::optional<int> scene_of(const std::vector<DrawCommand>& commands);

class SceneDissolve {
  public:
    explicit SceneDissolve(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SceneDissolve();
    SceneDissolve(const SceneDissolve&) = delete;
    SceneDissolve& operator=(const SceneDissolve&) = delete;

    // Off, every change of scene is a cut, and one under way ends at once.
    void set_on(bool on);
    bool on() const { return on_; }

    // Draws the frame to present, through `frames`: as it is, or while a
    // change of scene dissolves (from this frame, when its scene is another
    // than the last one drawn), over the frame before it at an opacity that
    // grows with the time `now` (in milliseconds, on any steady clock).
    // With `only`, and no dissolve under way before or after, the frame is
    // drawn inside that area of the output alone, over what the output held
    // (FrameRenderer::render). True when the whole output was drawn.
    bool draw(FrameRenderer& frames, const std::vector<DrawCommand>& commands, const RoomPlacement& placement,
              const std::vector<DrawCommand>& letterbox, std::uint64_t now, const SDL_Rect* only = nullptr);

    // Whether a dissolve is under way: meanwhile the loop draws and presents
    // on every display frame, though the game's frame stands still.
    bool under_way() const { return before_ != nullptr; }
    // How much of the new frame shows, 0 to 1, at `now`.
    double opacity_at(std::uint64_t now) const;

    // The next frame comes at once, whatever its scene (the screen lost its
    // pixels, or the renderer its textures).
    void forget();

    static constexpr std::uint64_t duration_ms = 250;

  private:
    struct Frame {
        std::vector<DrawCommand> commands;
        std::vector<DrawCommand> letterbox;
        RoomPlacement placement;
    };
    // A texture of the output's size that the renderer can draw into.
    SDL_Texture* target_texture() const;
    bool draws_into_textures() const;
    // Keeps what the screen shows now as the frame to dissolve from.
    void start(FrameRenderer& frames, std::uint64_t now);
    // The frame before, and over it the new one as far as it has come.
    void mix(std::uint64_t now);
    void end();

    SDL_Renderer* renderer_;
    bool on_ = true;
    std::optional<Frame> last_;
    SDL_Texture* before_ = nullptr;  // the frame the dissolve started from
    SDL_Texture* after_ = nullptr;   // the frame it goes to, drawn anew each time
    // When the count began: at the frame after the first mix, since that
    // one may have waited long on the new scene's picture.
    std::optional<std::uint64_t> started_;
    bool first_mix_shown_ = false;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace velune
