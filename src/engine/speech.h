// The speech service that self-voicing talks through: say a text aloud,
// cutting off whatever is still being said, stop, and ask whether it is still
// speaking. A backend that cannot speak says so once and stays silent.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

namespace velune {

class Speech {
  public:
    virtual ~Speech() = default;
    // Speaks the text, interrupting the one before.
    virtual void say(std::string_view text) = 0;
    virtual void stop() = 0;
    virtual bool speaking() const = 0;
};

// However a speech service behaves, a line of this many characters counts as
// said after this long, so that auto-forward never waits for ever on an end
// that the service does not tell.
inline std::chrono::milliseconds longest_saying(std::size_t characters) {
    return std::chrono::milliseconds(5000 + 150 * static_cast<long>(characters));
}

}  // namespace velune
