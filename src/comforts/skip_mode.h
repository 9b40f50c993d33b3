// Skip: while a skip key (either Ctrl) is held, or while the bar's skip control is on,
// the story moves on every 4 ticks. It never answers a choice and stops at an
// end picture; the bar's control turns itself off there, a held key waits.
// It stops too at a line the player has not read before: the bar's control
// turns itself off, and a held key does nothing more until it is released
// and pressed again.
#pragma once

#include <cstdint>
#include <set>

namespace velune {

class SkipMode {
  public:
    bool on() const { return latched_ || (!held_.empty() && !keys_spent_); }

    // A skip key going down or up; true when that turned skipping on or off.
    bool key_down(int key, std::int64_t tick);
    bool key_up(int key);
    // The bar's control; true when that turned skipping on or off.
    bool toggle_latch(std::int64_t tick);
    // The story stopped at a choice or an end picture: the bar's control
    // lets go. True when that turned skipping off.
    bool stopped();
    // The story showed a line not read before. True when that turned
    // skipping off.
    bool stopped_at_unread();

    bool due(std::int64_t tick) const { return on() && tick >= next_tick_; }
    void moved_on(std::int64_t tick) { next_tick_ = tick + ticks_between_steps; }

    static constexpr int ticks_between_steps = 4;

  private:
    std::set<int> held_;
    bool latched_ = false;
    // The held keys stopped at a line not read before.
    bool keys_spent_ = false;
    std::int64_t next_tick_ = 0;
};

}  // namespace velune
