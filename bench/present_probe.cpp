// velune-present-probe: preloaded (LD_PRELOAD) into an SDL2 program, it notes
// when frames reach the screen and presses the left mouse button in the
// middle of the window at chosen moments, so that the game and the floor
// program are measured the same way without either knowing. The presses are
// real X input (the XTEST extension, from a thread of the probe's own), so
// they arrive whenever they arrive, as a player's would, and travel the whole
// way through the X server and SDL's event queue.
//
// It wraps SDL_CreateWindow and SDL_RenderPresent, and the partial present a
// program looks up through SDL_GL_GetProcAddress (glXCopySubBufferMESA), and
// appends lines to the file named by VELUNE_PROBE_OUT:
//   first_present_ms T  from VELUNE_PROBE_START_NS (wall clock, nanoseconds)
//   window W H          the window's size at the first present
//   renderer NAME...    SDL's renderer and, under OpenGL, the GL renderer
//   press_ms T          from a press to the next present, one line a press
//   press_ms none       a press that brought no frame before the next one
//   presents_by T N     how many frames were presented T ms after the first
// VELUNE_PROBE_PRESSES lists the presses and VELUNE_PROBE_COUNTS the moments
// to count the frames at, both in milliseconds after the first present and
// separated by commas.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

double wall_ms() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Sleeps until the moment in slices of at most 50 ms, so that the program can
// end in the meantime; false when it is ending.
bool sleep_until_wall_ms(double moment, const std::atomic<bool>& stopping) {
    for (double wait = moment - wall_ms(); wait > 0 && !stopping; wait = moment - wall_ms()) {
        const double slice = std::min(wait, 50.0);
        timespec time{};
        time.tv_sec = static_cast<time_t>(slice / 1e3);
        time.tv_nsec = static_cast<long>((slice - static_cast<double>(time.tv_sec) * 1e3) * 1e6);
        nanosleep(&time, nullptr);
    }
    return !stopping;
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::vector<double> moments(const char* variable) {
    std::vector<double> list;
    if (const char* text = std::getenv(variable)) {
        for (const char* at = text; *at != '\0';) {
            char* end = nullptr;
            list.push_back(std::strtod(at, &end));
            if (end == at) {
                break;
            }
            at = *end == ',' ? end + 1 : end;
        }
    }
    return list;
}

// The few calls of Xlib and of the XTEST extension the presses need, found at
// run time so that the probe links against neither.
struct XInput {
    using Display = void;
    Display* (*open_display)(const char*) = nullptr;
    int (*flush)(Display*) = nullptr;
    int (*close_display)(Display*) = nullptr;
    int (*fake_motion)(Display*, int, int, int, unsigned long) = nullptr;
    int (*fake_button)(Display*, unsigned int, int, unsigned long) = nullptr;
    Display* display = nullptr;

    bool open() {
        void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        void* xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_GLOBAL);
        if (xlib == nullptr || xtest == nullptr) {
            return false;
        }
        open_display = reinterpret_cast<decltype(open_display)>(dlsym(xlib, "XOpenDisplay"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(xlib, "XFlush"));
        close_display = reinterpret_cast<decltype(close_display)>(dlsym(xlib, "XCloseDisplay"));
        fake_motion = reinterpret_cast<decltype(fake_motion)>(dlsym(xtest, "XTestFakeMotionEvent"));
        fake_button = reinterpret_cast<decltype(fake_button)>(dlsym(xtest, "XTestFakeButtonEvent"));
        if (!open_display || !flush || !close_display || !fake_motion || !fake_button) {
            return false;
        }
        display = open_display(nullptr);
        return display != nullptr;
    }
};

class Probe {
  public:
    Probe() : press_at_ms_(moments("VELUNE_PROBE_PRESSES")), count_at_ms_(moments("VELUNE_PROBE_COUNTS")) {
        if (const char* out = std::getenv("VELUNE_PROBE_OUT")) {
            out_ = std::fopen(out, "a");
        }
        if (const char* start = std::getenv("VELUNE_PROBE_START_NS")) {
            start_ms_ = static_cast<double>(std::strtoll(start, nullptr, 10)) / 1e6;
        }
    }
    ~Probe() {
        stopping_ = true;
        if (presser_.joinable()) {
            presser_.join();
        }
        if (out_ != nullptr) {
            std::fclose(out_);
        }
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    void window_created(SDL_Window* window) {
        if (window_ == nullptr) {
            window_ = window;
        }
    }

    // Called on the program's own thread right after each present.
    void presented(SDL_Renderer* renderer) {
        const double now = wall_ms();
        if (presents_.fetch_add(1) == 0) {
            note("first_present_ms %.3f\n", start_ms_ > 0 ? now - start_ms_ : 0.0);
            int x = 0;
            int y = 0;
            int width = 0;
            int height = 0;
            if (window_ != nullptr) {
                real<void (*)(SDL_Window*, int*, int*)>("SDL_GetWindowSize")(window_, &width, &height);
                real<void (*)(SDL_Window*, int*, int*)>("SDL_GetWindowPosition")(window_, &x, &y);
                note("window %d %d\n", width, height);
            }
            note_renderer(renderer);
            if (!press_at_ms_.empty() || !count_at_ms_.empty()) {
                presser_ = std::thread([this, now, x, y, width, height] {
                    press_and_count(now, x + width / 2, y + height / 2);
                });
            }
        }
        const double pressed = pressed_at_ms_.exchange(0);
        if (pressed > 0) {
            note("press_ms %.3f\n", now - pressed);
        }
    }

  private:
    void note_renderer(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (real<int (*)(SDL_Renderer*, SDL_RendererInfo*)>("SDL_GetRendererInfo")(renderer, &info) != 0) {
            return;
        }
        const char* gl_renderer = nullptr;
        // SDL loaded the GL library itself; its GL context is current here.
        if (void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD)) {
            using GetString = const unsigned char* (*)(unsigned);
            if (const auto get_string = reinterpret_cast<GetString>(dlsym(gl, "glGetString"))) {
                constexpr unsigned gl_renderer_name = 0x1F01;  // GL_RENDERER
                gl_renderer = reinterpret_cast<const char*>(get_string(gl_renderer_name));
            }
        }
        note("renderer %s %s\n", info.name, gl_renderer != nullptr ? gl_renderer : "");
    }

    // On the probe's thread: the pointer moves to the middle of the window at
    // once, then each press and each count comes at its moment.
    void press_and_count(double first_present, int middle_x, int middle_y) {
        XInput x;
        const bool can_press = !press_at_ms_.empty() && x.open();
        if (can_press) {
            x.fake_motion(x.display, 0, middle_x, middle_y, 0);
            x.flush(x.display);
        } else if (!press_at_ms_.empty()) {
            note("press_ms none\n");  // no X display or no XTEST: no press can be made
        }
        std::vector<std::pair<double, bool>> schedule;  // (moment, is a press)
        for (const double at : press_at_ms_) {
            schedule.emplace_back(at, true);
        }
        for (const double at : count_at_ms_) {
            schedule.emplace_back(at, false);
        }
        std::sort(schedule.begin(), schedule.end());
        for (const auto& [at, is_press] : schedule) {
            if (!sleep_until_wall_ms(first_present + at, stopping_)) {
                break;
            }
            if (!is_press) {
                note("presents_by %.0f %ld\n", at, presents_.load());
            } else if (can_press) {
                const double now = wall_ms();
                if (pressed_at_ms_.exchange(now) > 0) {
                    note("press_ms none\n");  // the press before brought no new frame
                }
                x.fake_button(x.display, 1, 1, 0);
                x.fake_button(x.display, 1, 0, 0);
                x.flush(x.display);
            }
        }
        if (x.display != nullptr) {
            x.close_display(x.display);
        }
    }

    template <typename... Values>
    void note(const char* format, Values... values) {
        const std::lock_guard lock(notes_);
        if (out_ != nullptr) {
            std::fprintf(out_, format, values...);
            std::fflush(out_);
        }
    }

    const std::vector<double> press_at_ms_;
    const std::vector<double> count_at_ms_;
    std::FILE* out_ = nullptr;
    std::mutex notes_;
    double start_ms_ = 0;
    std::atomic<double> pressed_at_ms_{0};
    std::atomic<long> presents_{0};
    std::atomic<bool> stopping_{false};
    SDL_Window* window_ = nullptr;
    std::thread presser_;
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
    probe().presented(renderer);
}

}  // extern "C"

namespace {

// A program that presents a part of its frame through GLX, found with
// SDL_GL_GetProcAddress, presents there instead of in SDL_RenderPresent.
using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
CopySubBuffer real_copy_sub_buffer = nullptr;

void copy_sub_buffer(void* display, unsigned long drawable, int x, int y, int width, int height) {
    real_copy_sub_buffer(display, drawable, x, y, width, height);
    probe().presented(SDL_GL_GetCurrentWindow() != nullptr ? SDL_GetRenderer(SDL_GL_GetCurrentWindow())
                                                           : nullptr);
}

}  // namespace

extern "C" {

void* SDL_GL_GetProcAddress(const char* name) {
    static const auto look_up = real<void* (*)(const char*)>("SDL_GL_GetProcAddress");
    void* found = look_up(name);
    if (found != nullptr && std::strcmp(name, "glXCopySubBufferMESA") == 0) {
        real_copy_sub_buffer = reinterpret_cast<CopySubBuffer>(found);
        return reinterpret_cast<void*>(&copy_sub_buffer);
    }
    return found;
}

}  // extern "C"
