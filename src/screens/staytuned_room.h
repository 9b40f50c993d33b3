// The closing screen `myroom_staytuned`, after the sixteenth chapter: the
// last chapter's music plays on, and a press anywhere leads to the title.
#pragma once

#include "engine/object.h"
#include "engine/room.h"

namespace velune {

// `menu_title_staytuned`: the closing words.
class StayTunedTitle final : public Object {
  public:
    StayTunedTitle();
    void on_press_anywhere(double x, double y) override;
};

RoomDefinition staytuned_room();

}  // namespace velune
