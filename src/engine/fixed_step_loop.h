// The game loop's clock: a fixed number of ticks a second, whatever the
// machine does. Between ticks the loop sleeps; after a stall (a slow disk, a
// window being dragged, a laptop waking up) it runs the ticks it missed, but
// never more than a few at once, and forgets the rest of the backlog rather
// than chasing it, so a slow machine never falls into a spiral of catching up.
//
// The clock is injected, so tests can drive the loop with a fake one.
#pragma once

#include <chrono>
#include <cstdint>

namespace velune {

class LoopClock {
  public:
    virtual ~LoopClock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
    // Returns at `time` or a little later.
    virtual void sleep_until(std::chrono::nanoseconds time) = 0;
};

// The machine's monotonic clock.
class SteadyLoopClock final : public LoopClock {
  public:
    std::chrono::nanoseconds now() const override;
    void sleep_until(std::chrono::nanoseconds time) override;
};

class FixedStepLoop {
  public:
    static constexpr int game_ticks_per_second = 60;
    static constexpr int most_catch_up_ticks = 4;

    explicit FixedStepLoop(LoopClock& clock, int ticks_per_second = game_ticks_per_second,
                           int most_ticks_at_once = most_catch_up_ticks);

    // Sleeps until the next tick is due and says how many ticks to run now:
    // one when the loop keeps up, more after a stall, at most the cap. The
    // first call returns at once with one tick.
    int wait_for_ticks();

    // When the tick after those already handed out is due.
    std::chrono::nanoseconds next_tick_time() const;

  private:
    std::chrono::nanoseconds tick_time(std::int64_t tick) const;

    LoopClock& clock_;
    int ticks_per_second_;
    int most_ticks_at_once_;
    bool started_ = false;
    std::chrono::nanoseconds anchor_{0};  // the time of tick 0 of the current schedule
    std::int64_t ticks_handed_out_ = 0;   // ticks of the current schedule already run
};

}  // namespace velune
