#include "engine/fixed_step_loop.h"

#include <algorithm>
#include <thread>

namespace velune {

std::chrono::nanoseconds SteadyLoopClock::now() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()) +
           ahead_;
}

Wake SteadyLoopClock::sleep_until(std::chrono::nanoseconds time) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(time - ahead_)));
    return Wake::on_time;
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

std::int64_t FixedStepLoop::last_tick_due(std::chrono::nanoseconds time) const {
    // The largest k with tick_time(k) <= time, the exact inverse of the
    // rounding down in tick_time.
    const std::int64_t elapsed = (time - anchor_).count();
    return ((elapsed + 1) * ticks_per_second_ - 1) / std::int64_t{1'000'000'000};
}

std::chrono::nanoseconds FixedStepLoop::next_tick_time() const {
    return tick_time(ticks_handed_out_);
}

DueTicks FixedStepLoop::wait_for_ticks(std::int64_t quiet_ticks) {
    std::chrono::nanoseconds now = clock_.now();
    if (!started_) {
        started_ = true;
        anchor_ = now;
        ticks_handed_out_ = 1;
        return {1, 0};
    }
    const std::int64_t quiet = std::clamp<std::int64_t>(quiet_ticks, 0, most_quiet_ticks);
    std::chrono::nanoseconds wake_at = tick_time(ticks_handed_out_ + quiet);
    while (now < wake_at) {
        const Wake wake = clock_.sleep_until(wake_at);
        now = clock_.now();
        if (wake == Wake::on_time || now >= wake_at) {
            continue;
        }
        // What arrived belongs to the first tick whose time has not passed.
        std::int64_t belongs_to = last_tick_due(now);
        if (tick_time(belongs_to) < now) {
            ++belongs_to;
        }
        wake_at = std::min(wake_at, tick_time(belongs_to));
        if (wake == Wake::by_input && now < wake_at) {
            clock_.run_ahead(wake_at - now);
            now = clock_.now();
        }
    }
    const std::int64_t due = last_tick_due(now) + 1 - ticks_handed_out_;
    const std::int64_t most = quiet + most_ticks_at_once_;
    if (due > most) {
        // Too far behind: run the cap and start a fresh schedule from now.
        anchor_ = now;
        ticks_handed_out_ = 1;
        return {static_cast<int>(most), static_cast<int>(quiet)};
    }
    ticks_handed_out_ += due;
    return {static_cast<int>(due), static_cast<int>(std::min(quiet, due - 1))};
}

}  // namespace velune
