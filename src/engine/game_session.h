// A game as a platform's loop plays it: one tick at a time with that tick's
// input, each tick's display list to show, and the pictures the game will show
// soon, which the platform may prepare while the player reads.
#pragma once

#include <string>
#include <vector>

#include "engine/display_list.h"
#include "engine/input_event.h"

namespace velune {

struct UpcomingPictures {
    std::vector<int> backgrounds;      // background picture ids
    std::vector<std::string> sprites;  // sprite names, every sub-image of each
};

class GameSession {
  public:
    virtual ~GameSession() = default;

    // Runs one tick with this input, then draws it into frame().
    virtual void tick(const std::vector<InputEvent>& input) = 0;
    // The display list of the last tick drawn (tick 0: the game's start).
    virtual const DisplayList& frame() const = 0;
    // True once the game has ended itself.
    virtual bool ended() const = 0;
    virtual UpcomingPictures upcoming_pictures() const = 0;
};

}  // namespace velune
