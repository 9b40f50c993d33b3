// The game loop's clock: a fixed number of ticks a second, whatever the
// machine does. Between ticks the loop sleeps; after a stall (a slow disk, a
// window being dragged, a laptop waking up) it runs the ticks it missed, but
// never more than a few at once, and forgets the rest of the backlog rather
// than chasing it, so a slow machine never falls into a spiral of catching up.
//
// When the game knows that the coming ticks will change nothing the player
// could see or hear unless input comes (a line of the story waiting to be
// read), the loop sleeps through them in one go and runs them when it wakes:
// at the first tick that may change something, or at the player's input,
// whichever comes first. Every tick still runs, with the input it would have
// had, so the game plays exactly as if the loop had woken for each.
//
// The clock is injected, so tests can drive the loop with a fake one.
#pragma once

#include <chrono>
#include <cstdint>

namespace velune {

// What ended a sleep of the loop's clock.
enum class Wake {
    on_time,   // the time asked for has come
    by_event,  // something arrived that the next tick should see
    by_input,  // the player's press, release or key arrived, to be handled at once
};

class LoopClock {
  public:
    virtual ~LoopClock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
    // Returns at `time` or a little later; a clock that watches the player's
    // input may return sooner, saying why.
    virtual Wake sleep_until(std::chrono::nanoseconds time) = 0;
    // Moves the clock on by `time` at once: the loop's clocks run ahead of
    // the machine's by the time each press saved, as a press is handled the
    // moment it comes and the ticks after it keep their spacing from it.
    virtual void run_ahead(std::chrono::nanoseconds time) = 0;
};

// The machine's monotonic clock.
class SteadyLoopClock final : public LoopClock {
  public:
    std::chrono::nanoseconds now() const override;
    Wake sleep_until(std::chrono::nanoseconds time) override;
    void run_ahead(std::chrono::nanoseconds time) override { ahead_ += time; }

  private:
    std::chrono::nanoseconds ahead_{0};
};

// The ticks to run after a wait, and which of them gets the input gathered
// while waiting.
struct DueTicks {
    int count = 0;
    int input_tick = 0;  // an index below count
};

class FixedStepLoop {
  public:
    static constexpr int game_ticks_per_second = 60;
    static constexpr int most_catch_up_ticks = 4;
    // The loop wakes at least once a second, however long the game stays quiet.
    static constexpr int most_quiet_ticks = game_ticks_per_second - 1;

    explicit FixedStepLoop(LoopClock& clock, int ticks_per_second = game_ticks_per_second,
                           int most_ticks_at_once = most_catch_up_ticks);

    // Sleeps until the next tick is due and says how many ticks to run now:
    // one when the loop keeps up, more after a stall, at most the cap; the
    // input goes with the first. The first call returns at once with one tick.
    //
    // With `quiet_ticks`, the number of ticks after those already handed out
    // that the game promises will change nothing without input, the loop
    // sleeps on past them to the tick after, or to the tick that input
    // arriving in the meantime belongs to; the quiet ticks that went by are
    // run then too, before that tick, which gets the input. They do not
    // count towards the cap.
    DueTicks wait_for_ticks(std::int64_t quiet_ticks = 0);

    // When the tick after those already handed out is due.
    std::chrono::nanoseconds next_tick_time() const;

  private:
    std::chrono::nanoseconds tick_time(std::int64_t tick) const;
    // The last tick whose time has come at `time`.
    std::int64_t last_tick_due(std::chrono::nanoseconds time) const;

    LoopClock& clock_;
    int ticks_per_second_;
    int most_ticks_at_once_;
    bool started_ = false;
    std::chrono::nanoseconds anchor_{0};  // the time of tick 0 of the current schedule
    std::int64_t ticks_handed_out_ = 0;   // ticks of the current schedule already run
};

}  // namespace velune
