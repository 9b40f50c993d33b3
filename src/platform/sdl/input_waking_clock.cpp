/*
 * Sleeps by waiting on SDL's event queue, against a clock that is the machine's plus a lead. A
 * sleep ends at its time or once it has taken one event. What the sleeps found builds up in
 * findings_ until take_findings hands it over and starts afresh.
 */
#include "platform/sdl/input_waking_clock.h"

#include <algorithm>
#include <utility>

namespace velune {

std::chrono::nanoseconds InputWakingClock::now() const {
    return machine_.now() + ahead_;
}

Wake InputWakingClock::sleep_until(std::chrono::nanoseconds time) {
    // Worked out again on each pass, as a wait may end early just to read the gamepads.
    for (std::chrono::nanoseconds left = time - now(); left.count() > 0; left = time - now()) {
        read_gamepads();
        // Rounded up, since 0.4 ms cut down to a wait of 0 would spin.
        auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        if (SDL_NumJoysticks() > 0) {
            milliseconds = std::min<decltype(milliseconds)>(milliseconds, gamepad_reading_milliseconds);
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)) == 0) {
            findings_.queue_left_empty = true;
            continue;
        }
        findings_.queue_left_empty = false;
        findings_.events.push_back(event);
        return brings_the_tick_forward(event) ? Wake::by_input : Wake::by_event;
    }
    return Wake::on_time;
}

SleepFindings InputWakingClock::take_findings() {
    return std::exchange(findings_, SleepFindings{});
}

bool brings_the_tick_forward(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_QUIT:
            return true;
        default:
            return false;
    }
}

void read_gamepads() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_GameControllerUpdate();
    }
}

}  // namespace velune
