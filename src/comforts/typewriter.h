// Lines typed out letter by letter, at the text speed the player chose (kept
// in preferences.ini as `text_speed`; Instant, the standard, types nothing,
// and a line comes whole as it always has). Only the dialogue box's lines
// are typed: a card, a question and the end picture come whole. The story
// moves exactly as before; what is typed is only what the box draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velune {

class Typewriter {
  public:
    // A line of this many characters came on show at this tick, to be typed
    // at this many letters a second (0: whole at once).
    void start(std::size_t characters, std::int64_t tick, int letters_a_second);
    // The line on show is whole from now on.
    void show_whole() { typing_.reset(); }

    // Whether the line on show is still being typed at this tick.
    bool typing(std::int64_t tick) const;
    // How many of its characters the box draws at this tick: -1 for all.
    int characters_shown(std::int64_t tick) const;
    // The first tick at which the line on show is whole.
    std::optional<std::int64_t> whole_at() const;
    // How many ticks after this one are sure to draw as it does.
    std::int64_t quiet_ticks_ahead(std::int64_t tick) const;

  private:
    struct Typing {
        std::int64_t from;
        std::size_t characters;
        int letters_a_second;
    };
    std::optional<Typing> typing_;
};

}  // namespace velune
