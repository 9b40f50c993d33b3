#include "platform/web/canvas_loop.h"

#include <emscripten.h>

#include <iostream>

#include "platform/sdl/asset_failure.h"
#include "platform/sdl/sdl_input_translation.h"
#include "platform/web/browser_page.h"

namespace velune {

CanvasLoop::CanvasLoop(GameWindow& window, const AssetBook& catalogue, const PresentationChoices& choices)
    : window_(window),
      catalogue_(catalogue),
      fonts_(catalogue),
      renderer_(std::make_unique<FrameRenderer>(window.renderer(), catalogue, fonts_)),
      choices_(choices),
      dissolve_(window.renderer()) {}

CanvasLoop::~CanvasLoop() {
    stop();
}

void CanvasLoop::play(GameSession& session, std::function<void()> ended) {
    stop();
    session_ = &session;
    ended_ = std::move(ended);
    loop_ = std::make_unique<FixedStepLoop>(clock_);
    ticks_played_ = 0;
    browser_page::count_ticks(0);
    presented_.invalidate();
    letterbox_presented_.clear();
    // What the player did before the game began (the tap on the cover
    // among it) is not the game's input.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    running_ = true;
    // Called back on every display frame, from the next one on.
    emscripten_set_main_loop_arg(&CanvasLoop::frame_callback, this, 0, false);
    following_the_display_ = true;
    ticks_unchanged_ = 0;
}

void CanvasLoop::follow_the_display(bool follow) {
    if (follow == following_the_display_) {
        return;
    }
    following_the_display_ = follow;
    if (follow) {
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    } else {
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 1000 / FixedStepLoop::game_ticks_per_second);
    }
}

void CanvasLoop::stop() {
    if (running_) {
        emscripten_cancel_main_loop();
        running_ = false;
    }
}

void CanvasLoop::frame_callback(void* loop) {
    static_cast<CanvasLoop*>(loop)->frame();
}

void CanvasLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_RENDER_DEVICE_RESET:
            // Every texture went with the context: start the caches afresh.
            renderer_ = std::make_unique<FrameRenderer>(window_.renderer(), catalogue_, fonts_);
            dissolve_.forget();
            presented_.invalidate();
            break;
        case SDL_RENDER_TARGETS_RESET:
            dissolve_.forget();  // its textures lost their pixels
            presented_.invalidate();
            break;
        case SDL_WINDOWEVENT:
            // A resized canvas has lost its pixels: the next tick is drawn anew.
            presented_.invalidate();
            break;
        default:
            break;
    }
    if (const auto translated = translate_event(event, window_.metrics(), &finger_taps_)) {
        input_.push_back(*translated);
    }
}

void CanvasLoop::frame() {
    input_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
    // The loop's clock moves on to the next tick when input came before it.
    if (input_.empty() && clock_.now() < loop_->next_tick_time()) {
        if (dissolve_.under_way()) {
            present();
        }
        return;
    }
    const DueTicks due = loop_->wait_for_ticks();
    const int ticks = due.count;
    session_->set_letterbox(window_.letterbox());
    static const std::vector<InputEvent> no_input;
    for (int tick = 0; tick < ticks && !session_->ended(); ++tick) {
        session_->tick(tick == due.input_tick ? input_ : no_input);
        ++ticks_played_;
    }
    browser_page::count_ticks(ticks_played_);
    if (session_->ended()) {
        stop();
        if (ended_) {
            ended_();
        }
        return;
    }
    const std::vector<DrawCommand>& commands = session_->frame().commands();
    const std::vector<DrawCommand>& letterbox = session_->letterbox_frame().commands();
    dissolve_.set_on(choices_.scene_dissolve());
    if (!presented_.needs_presenting(commands) && letterbox == letterbox_presented_ &&
        !dissolve_.under_way()) {
        ticks_unchanged_ += ticks;
        if (ticks_unchanged_ >= ticks_before_resting) {
            follow_the_display(false);
        }
        return;
    }
    ticks_unchanged_ = 0;
    follow_the_display(true);
    present();
}

void CanvasLoop::present() {
    const std::vector<DrawCommand>& commands = session_->frame().commands();
    const std::vector<DrawCommand>& letterbox = session_->letterbox_frame().commands();
    try {
        dissolve_.draw(*renderer_, commands, window_.placement(), letterbox, SDL_GetTicks64());
        SDL_RenderPresent(window_.renderer());
        presented_.presented(commands);
        letterbox_presented_ = letterbox;
        // The texts the next presses show are wrapped and rendered while the
        // player reads, so a press shows its line at once. (The pictures
        // are left to be drawn when they come: with no picture worker here,
        // rasterising them ahead would hold up this frame.)
        for (const DrawCommand& text : session_->upcoming_pictures().texts) {
            renderer_->prepare_text(text);
        }
        if (!faces_found_) {
            browser_page::first_frame_shown();
            // The fonts the first frame does not draw (the splash draws
            // none) are looked up once it is on the screen.
            fonts_.find_every_face();
            faces_found_ = true;
        }
    } catch (const AssetFailure& failure) {
        std::cerr << "velune: " << failure.what() << "\nvelune: the game stops\n";
        stop();
        browser_page::show_failure(failure.what());
    }
}

}  // namespace velune
