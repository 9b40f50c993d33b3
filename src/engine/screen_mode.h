// The platform's full screen, for a control of the game's own that switches
// it as the platform's full-screen key does. A platform that cannot switch
// (the headless run, the browser) gives none.
#pragma once

#include <optional>
#include <utility>

namespace velune {

class ScreenMode {
  public:
    virtual ~ScreenMode() = default;
    virtual bool full_screen() const = 0;
    virtual void toggle_full_screen() = 0;
    // The window's size in screen points, while it is not full screen.
    virtual std::optional<std::pair<int, int>> window_size() const = 0;
};

}  // namespace velune
