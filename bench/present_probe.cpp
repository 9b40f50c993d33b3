// velune-present-probe: preloaded (LD_PRELOAD) into an SDL2 program, it notes
// when frames reach the screen and presses the left button in the middle of
// the window at chosen moments, so that the game and the floor program are
// measured the same way without either knowing. It wraps SDL_CreateWindow,
// SDL_RenderPresent and SDL_PollEvent, and appends lines to the file named by
// VELUNE_PROBE_OUT:
//   first_present_ms T  from VELUNE_PROBE_START_NS (wall clock, nanoseconds)
//   window W H          the window's size at the first present
//   press_ms T          from a press to the next present, one line a press
//   presents N          at exit, how many frames were presented
// VELUNE_PROBE_PRESSES lists the presses, in milliseconds after the first
// present, separated by commas.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double now_ms() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

class Probe {
  public:
    Probe() {
        if (const char* out = std::getenv("VELUNE_PROBE_OUT")) {
            out_ = std::fopen(out, "a");
        }
        if (const char* start = std::getenv("VELUNE_PROBE_START_NS")) {
            start_ms_ = static_cast<double>(std::strtoll(start, nullptr, 10)) / 1e6;
        }
        if (const char* presses = std::getenv("VELUNE_PROBE_PRESSES")) {
            for (const char* at = presses; *at != '\0';) {
                char* end = nullptr;
                press_at_ms_.push_back(std::strtod(at, &end));
                at = *end == ',' ? end + 1 : end + std::strlen(end);
            }
        }
    }
    ~Probe() { note("presents %ld\n", static_cast<long>(presents_)); }

    void window_created(SDL_Window* window) {
        if (window_ == nullptr) {
            window_ = window;
        }
    }

    void presented() {
        const double now = now_ms();
        if (presents_++ == 0) {
            first_present_ms_ = now;
            note("first_present_ms %.3f\n", start_ms_ > 0 ? now - start_ms_ : 0.0);
            if (window_ != nullptr) {
                int width = 0;
                int height = 0;
                real<void (*)(SDL_Window*, int*, int*)>("SDL_GetWindowSize")(window_, &width, &height);
                note("window %d %d\n", width, height);
            }
        }
        if (pressed_at_ms_ > 0) {
            note("press_ms %.3f\n", now - pressed_at_ms_);
            pressed_at_ms_ = 0;
        }
    }

    // Called before each look at the events: the moment to press, if one is due.
    void maybe_press() {
        if (presents_ == 0 || window_ == nullptr || next_press_ >= press_at_ms_.size()) {
            return;
        }
        const double now = now_ms();
        if (now - first_present_ms_ < press_at_ms_[next_press_]) {
            return;
        }
        ++next_press_;
        if (pressed_at_ms_ > 0) {
            note("press_ms none\n");  // the press before brought no new frame
        }
        int width = 0;
        int height = 0;
        real<void (*)(SDL_Window*, int*, int*)>("SDL_GetWindowSize")(window_, &width, &height);
        const auto window_id = real<Uint32 (*)(SDL_Window*)>("SDL_GetWindowID")(window_);
        const auto push = real<int (*)(SDL_Event*)>("SDL_PushEvent");
        for (const Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SDL_Event event{};
            event.button.type = type;
            event.button.windowID = window_id;
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = width / 2;
            event.button.y = height / 2;
            push(&event);
        }
        pressed_at_ms_ = now;
    }

  private:
    template <typename... Values>
    void note(const char* format, Values... values) {
        if (out_ != nullptr) {
            std::fprintf(out_, format, values...);
            std::fflush(out_);
        }
    }

    std::FILE* out_ = nullptr;
    double start_ms_ = 0;
    double first_present_ms_ = 0;
    double pressed_at_ms_ = 0;
    long presents_ = 0;
    std::vector<double> press_at_ms_;
    std::size_t next_press_ = 0;
    SDL_Window* window_ = nullptr;
};

Probe& probe() {
    static Probe the_probe;
    return the_probe;
}

}  // namespace

extern "C" {

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    static const auto create =
        real<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
    SDL_Window* window = create(title, x, y, w, h, flags);
    probe().window_created(window);
    return window;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    present(renderer);
    probe().presented();
}

int SDL_PollEvent(SDL_Event* event) {
    static const auto poll = real<int (*)(SDL_Event*)>("SDL_PollEvent");
    probe().maybe_press();
    return poll(event);
}

}  // extern "C"
