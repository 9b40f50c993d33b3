// The comforts' own keys and gamepad buttons, and the wheel, at the bottom of
// the panel stack: what reaches them with no panel open. Each key or button
// of a comfort does what it asks (a held skip key skips while it is down; the
// pad, which has no key to hold, turns skip on and off); the history opens
// only over the story, and the box hides only where it is on show; the wheel
// up opens the history, and no notch of it reaches the rooms. Every other
// input goes on to the rooms.
#pragma once

#include "comforts/panel.h"

namespace velune {

class ComfortKeys final : public Panel {
  public:
    Fate take(const PlayerInput& input, PanelHost& host) override;
};

// Whether the comforts take this action, rather than the rooms.
bool is_comfort(PlayerAction action);

}  // namespace velune
