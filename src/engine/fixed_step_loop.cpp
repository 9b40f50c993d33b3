#include "engine/fixed_step_loop.h"

#include <algorithm>
#include <thread>

namespace velune {

std::chrono::nanoseconds SteadyLoopClock::now() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyLoopClock::sleep_until(std::chrono::nanoseconds time) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(time)));
}

FixedStepLoop::FixedStepLoop(LoopClock& clock, int ticks_per_second, int most_ticks_at_once)
    : clock_(clock),
      ticks_per_second_(std::max(ticks_per_second, 1)),
      most_ticks_at_once_(std::max(most_ticks_at_once, 1)) {}

std::chrono::nanoseconds FixedStepLoop::tick_time(std::int64_t tick) const {
    // Whole ticks are counted from the anchor, so 1/60 s never accumulates a
    // rounding error however long the game runs.
    return anchor_ + std::chrono::nanoseconds(tick * std::int64_t{1'000'000'000} / ticks_per_second_);
}

std::chrono::nanoseconds FixedStepLoop::next_tick_time() const {
    return tick_time(ticks_handed_out_);
}

int FixedStepLoop::wait_for_ticks() {
    std::chrono::nanoseconds now = clock_.now();
    if (!started_) {
        started_ = true;
        anchor_ = now;
        ticks_handed_out_ = 1;
        return 1;
    }
    const std::chrono::nanoseconds next = next_tick_time();
    while (now < next) {
        clock_.sleep_until(next);
        now = clock_.now();
    }
    // The last tick whose time has come: the largest k with tick_time(k) <= now,
    // the exact inverse of the rounding down in tick_time.
    const std::int64_t elapsed = (now - anchor_).count();
    const std::int64_t last_due = ((elapsed + 1) * ticks_per_second_ - 1) / std::int64_t{1'000'000'000};
    const std::int64_t due = last_due + 1 - ticks_handed_out_;
    if (due > most_ticks_at_once_) {
        // Too far behind: run the cap and start a fresh schedule from now.
        anchor_ = now;
        ticks_handed_out_ = 1;
        return most_ticks_at_once_;
    }
    ticks_handed_out_ += due;
    return static_cast<int>(due);
}

}  // namespace velune
