// Drawing only what changed: the display list on the screen is kept, and a
// tick whose list equals it is neither rendered nor presented, so a story
// line that stands still costs next to nothing. When the window loses its
// pixels or changes size the next tick is presented whatever its list.
#pragma once

#include <vector>

#include "engine/display_list.h"

namespace velune {

class PresentedFrame {
  public:
    bool needs_presenting(const std::vector<DrawCommand>& frame) const {
        return stale_ || frame != on_screen_;
    }
    void presented(const std::vector<DrawCommand>& frame) {
        on_screen_ = frame;
        stale_ = false;
    }
    // The screen no longer shows the last list (exposed, resized, renderer reset).
    void invalidate() { stale_ = true; }
    // The list on the screen; nothing when the screen may show something else.
    const std::vector<DrawCommand>* on_screen() const { return stale_ ? nullptr : &on_screen_; }

  private:
    std::vector<DrawCommand> on_screen_;
    bool stale_ = true;
};

}  // namespace velune
