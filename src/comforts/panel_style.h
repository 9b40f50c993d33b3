// The look shared by the game's own panels (history, help and settings), in the
// design of the menu's plates: a veil over the room, an opaque deep violet
// plate that blends down from the plates' lighter violet, a soft gloss, the
// silver-pink trim with a fine magenta line inside it, a heading in the
// chapter-number face; and the panels' buttons as small plates of the same
// kind. Colours come from the art's palette.
#pragma once

#include <string_view>

#include "engine/canvas.h"
#include "engine/colour.h"
#include "engine/object.h"

namespace velune {

namespace panel_colours {
inline constexpr Colour plate = Colour::from_hex(0x1B1F55);
inline constexpr Colour plate_light = Colour::from_hex(0x2C2A78);
inline constexpr Colour trim = Colour::from_hex(0xF6E3F0);
inline constexpr Colour lamp = Colour::from_hex(0xFFC77A);
inline constexpr Colour teal = Colour::from_hex(0x1FB5B0);
inline constexpr Colour teal_neon = Colour::from_hex(0x5FF2E6);
inline constexpr Colour magenta_neon = Colour::from_hex(0xFF5CC0);
inline constexpr Colour magenta = Colour::from_hex(0xE0358F);
inline constexpr Colour ink = Colour::from_hex(0x2B1D2E);
}  // namespace panel_colours

// The panel's frame in room pixels.
inline constexpr double panel_left = 16;
inline constexpr double panel_top = 3;
inline constexpr double panel_right = 784;
inline constexpr double panel_bottom = 468;
inline constexpr double panel_margin = 20;
inline constexpr double panel_heading_y = 18;
inline constexpr double panel_rule_y = 66;

// The veil, the plate, the heading, a hint at the heading's right (ending at
// `hint_right`) and the rule under them. `hint_width` is the hint's drawn width.
void draw_panel_frame(Canvas& canvas, std::string_view heading, std::string_view hint, double hint_width,
                      double hint_right = panel_right - panel_margin);

// A plate of the plates' design filling `area` (right and bottom exclusive),
// its corners rounded by `radius`, with an inner line in `accent`; all of it
// as opaque as `opacity` says, for a plate that fades.
void draw_plate(Canvas& canvas, const Area& area, double radius, Colour accent, double opacity = 1);

// A panel's button: a small plate, lit teal while it is switched on.
void draw_panel_button(Canvas& canvas, const Area& area, bool on);

}  // namespace velune
