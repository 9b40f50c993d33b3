/*
 * Works out when the line on show has been read and the story may move on. shown() notes the
 * line's tick and length, and due_tick() adds the pause for them, computed afresh at each call, so
 * a new factor also changes a pause already running.
 */
#include "comforts/auto_forward.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/fixed_step_loop.h"

namespace velune {

namespace {

constexpr std::size_t step_count = std::size(AutoForward::pause_factors);

}  // namespace

void AutoForward::set_on(bool on, std::int64_t tick) {
    // Turning it on when it is already on leaves the running pause alone.
    if (on && !on_ && shown_at_) {
        shown_at_ = std::max(*shown_at_, tick);  // a line being typed is read once it is whole
    }
    on_ = on;
}

double AutoForward::pause_factor() const {
    return pause_factors[step_];
}

bool AutoForward::shorter() {
    if (step_ == 0) {
        return false;
    }
    --step_;
    return true;
}

bool AutoForward::longer() {
    if (step_ + 1 >= step_count) {
        return false;
    }
    ++step_;
    return true;
}

void AutoForward::set_pause_factor(double factor) {
    std::size_t nearest = default_step;
    for (std::size_t step = 0; step < step_count; ++step) {
        // A tie keeps the step found first, starting from the default: 1.125 stays at 1.
        if (std::abs(pause_factors[step] - factor) < std::abs(pause_factors[nearest] - factor)) {
            nearest = step;
        }
    }
    step_ = nearest;
}

std::int64_t AutoForward::pause_ticks(std::size_t characters) const {
    // 40 characters at factor 1 give 1500 + 1400 = 2900 ms, which is 174 ticks at 60 a second.
    const double milliseconds =
        (base_pause_ms + pause_ms_per_character * static_cast<double>(characters)) * pause_factor();
    return std::llround(milliseconds * FixedStepLoop::game_ticks_per_second / 1000);
}

void AutoForward::shown(std::int64_t tick, std::size_t characters) {
    shown_at_ = tick;
    characters_ = characters;
}

bool AutoForward::due(std::int64_t tick) const {
    const std::optional<std::int64_t> at = due_tick();
    return at && tick >= *at;
}

std::optional<std::int64_t> AutoForward::due_tick() const {
    if (!on_ || !shown_at_) {
        return std::nullopt;
    }
    return *shown_at_ + pause_ticks(characters_);
}

}  // namespace velune
