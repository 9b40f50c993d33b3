// The game loop's clock in the browser: the page's high-resolution clock.
// The browser calls the loop back once a display frame and nothing may
// sleep, so a sleep towards a tick moves the clock on to that tick instead:
// the loop asks for ticks only when one is due or when the player's input
// should bring the next one forward, and the ticks after it keep their
// spacing from it, as in the window.
#pragma once

#include <chrono>

#include "engine/fixed_step_loop.h"

namespace velune {

class BrowserClock final : public LoopClock {
  public:
    std::chrono::nanoseconds now() const override;
    Wake sleep_until(std::chrono::nanoseconds time) override;
    void run_ahead(std::chrono::nanoseconds time) override { ahead_ += time; }

  private:
    std::chrono::nanoseconds ahead_{0};
};

}  // namespace velune
