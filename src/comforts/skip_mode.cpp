/*
 * Merges the held keys and the latch into one on or off state; a method reports a change only when
 * on() itself turns, not when one of its two sources does.
 */
#include "comforts/skip_mode.h"

namespace velune {

bool SkipMode::key_down(int key, std::int64_t tick) {
    const bool was_on = on();
    held_.insert(key);
    keys_spent_ = false;
    if (!was_on) {
        // Only a fresh start delays the first step; a second key leaves the running pace alone.
        next_tick_ = tick + ticks_between_steps;
    }
    return !was_on;
}

bool SkipMode::key_up(int key) {
    const bool was_on = on();
    held_.erase(key);
    keys_spent_ = keys_spent_ && !held_.empty();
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

bool SkipMode::stopped_at_unread() {
    const bool was_on = on();
    latched_ = false;
    keys_spent_ = true;
    return was_on && !on();
}

}  // namespace velune
