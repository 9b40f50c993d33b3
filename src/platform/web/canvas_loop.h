// Playing a game in the page's canvas: the same fixed 60-tick loop as the
// window, called back by the browser once a display frame
// (requestAnimationFrame), fed with SDL's events translated into the game's
// input. A press, a release or a key brings the next tick forward to the
// next display frame. A frame reaches the canvas only when it differs from
// the one already there, at the canvas's real pixel size, or while a change
// of scene dissolves. While the picture
// stands still (a line being read) the browser calls the loop back on a
// timer of a tick instead of on every display frame, which keeps it from
// compositing the page 60 times a second for nothing; the first frame that
// changes goes back to the display's frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/asset_book.h"
#include "engine/fixed_step_loop.h"
#include "engine/game_session.h"
#include "engine/input_event.h"
#include "engine/presentation.h"
#include "platform/sdl/presented_frame.h"
#include "platform/sdl/scene_dissolve.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/sdl/sdl_game_window.h"
#include "platform/sdl/sdl_input_translation.h"
#include "platform/web/browser_clock.h"

namespace velune {

class CanvasLoop {
  public:
    // A change of scene dissolves while `choices` say so.
    CanvasLoop(GameWindow& window, const AssetBook& catalogue, const PresentationChoices& choices);
    ~CanvasLoop();
    CanvasLoop(const CanvasLoop&) = delete;
    CanvasLoop& operator=(const CanvasLoop&) = delete;

    // Plays the session, whose tick 0 is now, until it ends; then calls
    // `ended`. Returns at once: the browser runs the loop.
    void play(GameSession& session, std::function<void()> ended);

  private:
    static void frame_callback(void* loop);
    void frame();
    void handle(const SDL_Event& event);
    // Draws the session's frame onto the canvas and presents it.
    void present();
    void stop();
    // Calls the loop back on every display frame, or on a timer of a tick.
    void follow_the_display(bool follow);

    GameWindow& window_;
    const AssetBook& catalogue_;
    FontBook fonts_;
    std::unique_ptr<FrameRenderer> renderer_;
    const PresentationChoices& choices_;
    SceneDissolve dissolve_;
    PresentedFrame presented_;
    // The letterbox's drawing on the canvas, which the frame's comparison does not see.
    std::vector<DrawCommand> letterbox_presented_;
    BrowserClock clock_;
    std::unique_ptr<FixedStepLoop> loop_;
    GameSession* session_ = nullptr;
    std::function<void()> ended_;
    std::vector<InputEvent> input_;
    FingerTaps finger_taps_;
    std::int64_t ticks_played_ = 0;
    bool faces_found_ = false;
    bool running_ = false;
    bool following_the_display_ = true;
    int ticks_unchanged_ = 0;
    // How long the picture stands still before the loop leaves the display's frames.
    static constexpr int ticks_before_resting = 30;
};

}  // namespace velune
