// The dialogue box's opacity, which the player may choose: the steps on offer
// and the standard one, the box as the game has always drawn it. Below the
// standard, the picture shows through more, so the line gets a dark outline
// that keeps its light letters apart from a bright picture.
#pragma once

#include <array>

namespace velune {

// In percent, from the faintest to a box that hides the picture behind it.
inline constexpr std::array box_opacity_steps{40, 50, 60, 75, 90, 100};
inline constexpr int standard_box_opacity = 75;

struct DialogueBoxLook {
    int opacity = standard_box_opacity;  // percent, one of the steps

    double box_opacity() const { return opacity / 100.0; }
    // How strongly the line's outline shows: nothing at the standard
    // opacity and above, all of it at the faintest step, in between as far
    // as the box has faded on the way there.
    double outline_opacity() const {
        if (opacity >= standard_box_opacity) {
            return 0;
        }
        return double(standard_box_opacity - opacity) / (standard_box_opacity - box_opacity_steps.front());
    }

    friend bool operator==(const DialogueBoxLook&, const DialogueBoxLook&) = default;
};

}  // namespace velune
