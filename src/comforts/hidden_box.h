// The box put out of sight, to look at the picture: a panel with nothing to
// draw, which takes every press, key, pad button and notch of the wheel and
// closes on each (but for the repeats of a key held down), doing nothing
// else. A pointer moving leaves it as it is. What goes out of sight with it
// (the box, its label, the answers, the bar and the badges) is the
// comforts' to switch.
#pragma once

#include "comforts/panel.h"

namespace velune {

class HiddenBox final : public Panel {
  public:
    Fate take(const PlayerInput& input, PanelHost& host) override;
    std::string_view trace_event() const override { return "hide"; }
    std::string_view trace_field() const override { return "on"; }
};

}  // namespace velune
