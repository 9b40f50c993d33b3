// What lies behind everything else in a front-end room: a full-room sprite
// with its top-left at the room's corner, or a plain colour over the room.
#pragma once

#include <optional>
#include <string>

#include "engine/colour.h"
#include "engine/object.h"

namespace velune {

// Deeper than every other object of a front-end room.
inline constexpr int backdrop_depth = 1000;

class Backdrop final : public Object {
  public:
    explicit Backdrop(std::string backdrop_sprite);
    explicit Backdrop(Colour ground);
    void on_draw(Canvas& canvas) override;

  private:
    std::optional<Colour> ground_;
};

}  // namespace velune
