// The speech service that self-voicing talks through: say a text aloud,
// cutting off whatever is still being said, stop, and ask whether it is still
// speaking. A backend that cannot speak says so once and stays silent.
#pragma once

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

}  // namespace velune
