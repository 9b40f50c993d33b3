#include "comforts/skip_mode.h"

namespace velune {

bool SkipMode::key_down(int key, std::int64_t tick) {
    const bool was_on = on();
    held_.insert(key);
    if (!was_on) {
        next_tick_ = tick + ticks_between_steps;
    }
    return !was_on;
}

bool SkipMode::key_up(int key) {
    const bool was_on = on();
    held_.erase(key);
    return was_on && !on();
}

bool SkipMode::toggle_latch(std::int64_t tick) {
    const bool was_on = on();
    latched_ = !latched_;
    if (!was_on && on()) {
        next_tick_ = tick + ticks_between_steps;
    }
    return was_on != on();
}

bool SkipMode::stopped() {
    const bool was_on = on();
    latched_ = false;
    return was_on && !on();
}

}  // namespace velune
