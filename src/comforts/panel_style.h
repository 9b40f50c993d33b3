// The look shared by the game's own panels (history, help and settings): a veil over
// the room, a deep violet plate with the dialogue box's silver edge, and a
// heading in the chapter-number face. Colours come from the art's palette.
#pragma once

#include <string_view>

#include "engine/canvas.h"
#include "engine/colour.h"

namespace velune {

namespace panel_colours {
inline constexpr Colour plate = Colour::from_hex(0x1B1F55);
inline constexpr Colour plate_light = Colour::from_hex(0x2C2A78);
inline constexpr Colour trim = Colour::from_hex(0xF6E3F0);
inline constexpr Colour lamp = Colour::from_hex(0xFFC77A);
inline constexpr Colour teal = Colour::from_hex(0x1FB5B0);
inline constexpr Colour teal_neon = Colour::from_hex(0x5FF2E6);
inline constexpr Colour magenta_neon = Colour::from_hex(0xFF5CC0);
}  // namespace panel_colours

// The panel's frame in room pixels.
inline constexpr double panel_left = 16;
inline constexpr double panel_top = 12;
inline constexpr double panel_right = 784;
inline constexpr double panel_bottom = 468;
inline constexpr double panel_margin = 20;
inline constexpr double panel_heading_y = 18;
inline constexpr double panel_rule_y = 66;

// The veil, the plate, the heading, a hint at the heading's right (ending at
// `hint_right`) and the rule under them. `hint_width` is the hint's drawn width.
void draw_panel_frame(Canvas& canvas, std::string_view heading, std::string_view hint, double hint_width,
                      double hint_right = panel_right - panel_margin);

}  // namespace velune
