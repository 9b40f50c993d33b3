// A game as a platform's loop plays it: one tick at a time with that tick's
// input, each tick's display list to show, the pictures the game will show
// soon, which the platform may prepare while the player reads, and how long
// the game will stay as it is if the player does nothing, which the platform
// may sleep through.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display_list.h"
#include "engine/input_event.h"
#include "engine/letterbox.h"

namespace velune {

struct UpcomingPictures {
    std::vector<int> backgrounds;      // background picture ids
    std::vector<std::string> sprites;  // sprite names, every sub-image of each
    std::vector<DrawCommand> texts;    // texts as they will be drawn, to render their lines ahead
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
    // How many of the coming ticks are sure to change nothing that is drawn,
    // heard, saved or traced when they get no input. They must all still be
    // run, in order, before the tick after them.
    virtual std::int64_t quiet_ticks_ahead() const = 0;

    // The platform tells where the bars around the room are, whenever they
    // may have changed; until then there are none.
    virtual void set_letterbox(const Letterbox& letterbox) = 0;
    // What the game draws in those bars in the last tick, in room pixels
    // outside the room.
    virtual const DisplayList& letterbox_frame() const = 0;
    // The platform tells how its window stands (its size in screen points),
    // for the game to keep for the next run.
    virtual void window_changed(bool full_screen, int width, int height) = 0;
};

}  // namespace velune
