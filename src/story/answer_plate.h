// The plate an answer button stands on, and whether an answer fits on it.
//
// The answer text is written from a fixed point, 75 px left of and 12 px
// above the button's position, in lines 24 px apart. The plate is drawn round
// it: sub-image 0 holds one line, sub-image 1 two (an answer with a "#"); its
// size and origin come from the sprite, and the text keeps `text_padding`
// clear of the plate's right end. `velune check` measures every answer of
// every chapter against that room, so an answer never runs past its plate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/script_library.h"
#include "engine/script_fault.h"
#include "engine/sprite_book.h"
#include "engine/text_layout.h"

namespace velune {

struct AnswerPlate {
    static constexpr std::string_view sprite = "spr_button_choice";
    // The text's first line starts this far left of and above the button's position.
    static constexpr double text_left = 75;
    static constexpr double text_up = 12;
    static constexpr double line_spacing = 24;
    // Room kept clear between the text and the plate's right end, and the
    // plate's height for one line (the two-line plate is one line taller).
    static constexpr double text_padding = 24;
    static constexpr double one_line_height = 48;
    static constexpr int most_lines = 2;
    // The radius of the plate's corners, as the art draws them.
    static constexpr double corner_radius = 12;

    // How wide a line of answer text may be on a plate of this shape.
    static double text_room(const SpriteShape& shape) {
        return shape.width - shape.origin_x + text_left - text_padding;
    }
    // The sub-image for an answer: 0 for one line, 1 for two.
    static int sub_image_for(std::string_view answer);
    // The height of the plate drawn for an answer.
    static double plate_height(std::string_view answer) {
        return one_line_height + sub_image_for(answer) * line_spacing;
    }
    // The drawn plate of that sub-image, relative to the button's position:
    // what a press must land on.
    static bool covers(const SpriteShape& shape, std::string_view answer, double dx, double dy);
};

// A fault, at the answer's own line, for every answer of every chapter that
// is wider than its plate or has more lines than a plate holds. `measure`
// gives the width of a line in the font the answers are drawn in.
std::vector<ScriptFault> answers_off_their_plate(const ScriptLibrary& scripts, const SpriteShape& plate,
                                                 const TextMeasure& measure);

}  // namespace velune
