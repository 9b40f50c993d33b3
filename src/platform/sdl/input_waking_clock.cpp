#include "platform/sdl/input_waking_clock.h"

#include <utility>

namespace velune {

std::chrono::nanoseconds InputWakingClock::now() const {
    return machine_.now() + ahead_;
}

Wake InputWakingClock::sleep_until(std::chrono::nanoseconds time) {
    for (std::chrono::nanoseconds left = time - now(); left.count() > 0; left = time - now()) {
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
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
        case SDL_QUIT:
            return true;
        default:
            return false;
    }
}

}  // namespace velune
