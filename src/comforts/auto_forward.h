// Auto-forward: once a line is on show, wait (1.5 s + 35 ms a character)
// times the pause factor, then move the story on as a press would. The
// factor steps between 0.5 (the shortest pause) and 3 (the longest). A choice
// waits for its answer; the line after the answer starts the next pause.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace velune {

class AutoForward {
  public:
    bool on() const { return on_; }
    // Turning it on starts the pause of the line on show from this tick, or
    // from when it is whole if it is still being typed.
    void set_on(bool on, std::int64_t tick);

    // The factor the pause is multiplied by.
    double pause_factor() const;
    // One step shorter or longer; false when it is already at the end.
    bool shorter();
    bool longer();
    // The step nearest to `factor` (a kept preference).
    void set_pause_factor(double factor);

    // The pause after a line of this many characters, in ticks.
    std::int64_t pause_ticks(std::size_t characters) const;

    // Something to read came on show: a pause begins.
    void shown(std::int64_t tick, std::size_t characters);
    // A question came on show: nothing moves until it is answered.
    void wait_for_answer() { shown_at_.reset(); }
    // Whether the pause is over at this tick (and auto-forward is on).
    bool due(std::int64_t tick) const;
    // The tick the pause is over at, while auto-forward is on and a pause runs.
    std::optional<std::int64_t> due_tick() const;
    // What is on show is to be read afresh from this tick (it was out of
    // sight): a pause that runs starts again.
    void restart_pause(std::int64_t tick) {
        if (shown_at_) {
            shown_at_ = std::max(*shown_at_, tick);
        }
    }
    // The story was moved on; the next pause starts with what it shows.
    void moved_on() { shown_at_.reset(); }

    static constexpr double pause_factors[] = {0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3};
    static constexpr std::size_t default_step = 2;
    static constexpr double base_pause_ms = 1500;
    static constexpr double pause_ms_per_character = 35;

  private:
    bool on_ = false;
    std::size_t step_ = default_step;
    std::optional<std::int64_t> shown_at_;
    std::size_t characters_ = 0;
};

}  // namespace velune
