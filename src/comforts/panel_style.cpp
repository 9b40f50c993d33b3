/*
 * Draws the backdrop of a panel from back to front: a veil over the whole 800 by 480 room, the
 * plate and its outline, then the heading, the hint and the rule. It leaves the canvas at opacity
 * 1 with font_dialogue set.
 */
#include "comforts/panel_style.h"

#include "story/story_drawing.h"

namespace velune {

namespace {

constexpr double veil_opacity = 0.55;
constexpr double plate_opacity = 0.94;
constexpr double hint_y = 30;

}  // namespace

void draw_panel_frame(Canvas& canvas, std::string_view heading, std::string_view hint, double hint_width,
                      double hint_right) {
    canvas.set_draw_opacity(veil_opacity);
    canvas.rectangle(0, 0, 800, 480, colours::black, false);
    canvas.set_draw_opacity(plate_opacity);
    canvas.round_rectangle(panel_left, panel_top, panel_right, panel_bottom, panel_colours::plate, false);
    canvas.set_draw_opacity(1);
    canvas.round_rectangle(panel_left, panel_top, panel_right, panel_bottom, colours::silver, true);
    canvas.set_font(font_chapter);
    canvas.text(panel_left + panel_margin, panel_heading_y, heading, TextStyle{});
    canvas.set_font(font_dialogue);
    // Aligned by its right end: a hint 200 wide that must end at 492 starts at 292. The caller
    // measures the width, which must be in font_dialogue.
    canvas.text(hint_right - hint_width, hint_y, hint,
                TextStyle{CornerColours::flat(colours::silver), 1, -1, -1});
    canvas.set_draw_opacity(0.5);
    canvas.rectangle(panel_left + panel_margin, panel_rule_y, panel_right - panel_margin, panel_rule_y + 1,
                     colours::silver, false);
    canvas.set_draw_opacity(1);
}

}  // namespace velune
