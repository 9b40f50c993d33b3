// The game loop's clock in the window. It is the machine's monotonic clock,
// except that while the loop sleeps it waits on SDL's event queue instead:
// a press, a release or a key that arrives ends the sleep at once, so that
// the loop can bring the tick it belongs to forward to that moment, and any
// other event ends it too, for the loop to sleep on to that event's tick.
// The player's input is then handled and drawn at once, not up to a whole
// tick later, and the ticks after it keep their spacing from it: the clock
// runs ahead of the machine's by the time each press saved, less than a tick
// a press.
//
// SDL is told to leave the gamepads to the game (start_sdl_for_window), so
// that it can sleep on the queue with one plugged in; the clock reads them
// as it sleeps, and a button pressed ends the sleep as a key does.
#pragma once

#include <SDL.h>

#include <chrono>
#include <vector>

#include "engine/fixed_step_loop.h"

namespace velune {

// What a sleep found on SDL's event queue.
struct SleepFindings {
    std::vector<SDL_Event> events;  // taken from the queue, oldest first
    // The sleep ended finding the queue empty, so the loop need not look at
    // it again before this tick: anything arriving later wakes the next
    // sleep at once.
    bool queue_left_empty = false;
};

class InputWakingClock final : public LoopClock {
  public:
    std::chrono::nanoseconds now() const override;
    // Waits on SDL's events in whole milliseconds, so a tick may start up
    // to one millisecond late; the loop counts its ticks from their times,
    // so none is lost.
    Wake sleep_until(std::chrono::nanoseconds time) override;
    // How often a sleep reads the gamepads while one is plugged in: about a
    // tick, so a button is handled no later than at the tick after it. Each
    // reading costs a wake-up: with a pad plugged in, the window sleeping on
    // a line takes about 0.4 % of a core this way, where SDL reading the pad
    // a thousand times a second took 2 %.
    static constexpr int gamepad_reading_milliseconds = 16;
    void run_ahead(std::chrono::nanoseconds time) override { ahead_ += time; }

    // What the sleeps since the last call found. After a tick that came
    // without a sleep it holds no events and the queue is still to be read.
    SleepFindings take_findings();

  private:
    SteadyLoopClock machine_;
    std::chrono::nanoseconds ahead_{0};
    SleepFindings findings_;
};

// Whether the event is the player's press, release, key or gamepad button,
// which is handled at once.
bool brings_the_tick_forward(const SDL_Event& event);

// Has SDL read the gamepads, and look for gamepads plugged in or out: their
// events join the queue.
void read_gamepads();

}  // namespace velune
