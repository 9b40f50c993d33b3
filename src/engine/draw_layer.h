// The named layers a frame's drawing falls into, so that one switch puts a
// whole layer out of sight without the objects that draw it knowing why:
// the picture stays while what is read over it goes. Whatever an object
// draws belongs to the scene unless it says otherwise.
#pragma once

#include <cstdint>

namespace velune {

enum class DrawLayer : std::uint8_t {
    scene,    // the pictures and the figures standing in them
    text,     // what is read over them: a dialogue box, its name label, answer buttons, control highlights
    overlay,  // the game's own panels, bars and badges over every room
};

// Which layers are out of sight; none is until it is hidden.
class HiddenLayers {
  public:
    void hide(DrawLayer layer) { bits_ = static_cast<std::uint8_t>(bits_ | bit(layer)); }
    void show(DrawLayer layer) { bits_ = static_cast<std::uint8_t>(bits_ & ~bit(layer)); }
    bool hides(DrawLayer layer) const { return (bits_ & bit(layer)) != 0; }

    friend bool operator==(const HiddenLayers&, const HiddenLayers&) = default;

  private:
    static constexpr std::uint8_t bit(DrawLayer layer) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(layer));
    }
    std::uint8_t bits_ = 0;
};

}  // namespace velune
