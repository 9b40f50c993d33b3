/*
 * Paints the shared look of the panels as layers stacked back to front, so the order of the calls
 * is the order in which they cover each other. The nested boxes of a plate are cut from one area
 * by box_of with different insets, which keeps the edge, the body and the lines concentric. The
 * frame and the buttons both go through draw_plate and then put their own parts on top. Nothing is
 * remembered between calls, but the frame leaves its last font set on the canvas.
 */
#include "comforts/panel_style.h"

#include <algorithm>

#include "engine/room.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

constexpr double veil_opacity = 0.8;
constexpr double hint_y = 30;
constexpr double panel_radius = 18;
constexpr double button_radius = 10;
constexpr Colour veil = Colour::from_hex(0x0B0F2A);

// The radius shrinks with the inset so that nested boxes keep an even gap round the corners:
// radius 18 with inset 4.5 gives 13.5. An inset larger than the radius gives square corners, not a
// negative radius.
ShapeDraw box_of(const Area& area, double radius, double inset) {
    ShapeDraw shape;
    shape.left = area.left + inset;
    shape.top = area.top + inset;
    shape.right = area.right - inset;
    shape.bottom = area.bottom - inset;
    shape.top_radius = shape.bottom_radius = std::max(radius - inset, 0.0);
    return shape;
}

}  // namespace

void draw_plate(Canvas& canvas, const Area& area, double radius, Colour accent, double opacity) {
    const auto faded = [&](ShapeDraw shape) {
        // Multiplied, not overwritten, so that each layer keeps its own strength as the plate
        // fades: the inner line's 0.9 becomes 0.45 at half opacity.
        shape.opacity *= opacity;
        shape.bottom_opacity *= opacity;
        canvas.shape(shape);
    };
    // The dark edge, then the violet body inside it, blending down.
    ShapeDraw edge = box_of(area, radius, 0);
    edge.colour = edge.bottom_colour = panel_colours::ink;
    faded(edge);
    ShapeDraw body = box_of(area, radius, 1.5);
    body.colour = panel_colours::plate_light;
    body.bottom_colour = panel_colours::plate;
    faded(body);
    // A soft gloss over the top that fades out before the middle.
    const double gloss_height = std::min((area.bottom - area.top) * 0.5, 34.0);
    // The strip is half the plate's height but at most 34: a plate 40 high gets 20, the 465 of the
    // whole panel gets 34. The inset then takes 2.25 off both ends.
    ShapeDraw gloss = box_of(Area{area.left, area.top, area.right, area.top + gloss_height}, radius, 2.25);
    gloss.bottom_radius = 0;
    gloss.colour = gloss.bottom_colour = colours::white;
    gloss.opacity = 0.13;
    gloss.bottom_opacity = 0;
    faded(gloss);
    ShapeDraw trim = box_of(area, radius, 2.25);
    trim.paint = ShapeDraw::Paint::line;
    trim.colour = panel_colours::trim;
    trim.width = 2;
    faded(trim);
    ShapeDraw inner = box_of(area, radius, 4.5);
    inner.paint = ShapeDraw::Paint::line;
    inner.colour = accent;
    inner.opacity = 0.9;
    inner.width = 1;
    faded(inner);
}

void draw_panel_button(Canvas& canvas, const Area& area, bool on) {
    draw_plate(canvas, area, button_radius, on ? panel_colours::teal_neon : panel_colours::teal);
    if (on) {
        // Switched on, the plate itself glows teal inside its trim.
        ShapeDraw lit = box_of(area, button_radius, 4);
        lit.colour = panel_colours::teal;
        lit.bottom_colour = Colour::from_hex(0x166565);
        lit.opacity = lit.bottom_opacity = 0.95;
        canvas.shape(lit);
    }
}

void draw_panel_frame(Canvas& canvas, std::string_view heading, std::string_view hint, double hint_width,
                      double hint_right) {
    canvas.set_draw_opacity(veil_opacity);
    canvas.rectangle(0, 0, room_width, room_height, veil, false);
    // Put back at once, so that nothing after the veil is drawn at its 0.8.
    canvas.set_draw_opacity(1);
    draw_plate(canvas, Area{panel_left, panel_top, panel_right, panel_bottom}, panel_radius,
               panel_colours::magenta);
    canvas.set_font(font_chapter);
    canvas.text(panel_left + panel_margin, panel_heading_y, heading, TextStyle{});
    canvas.set_font(font_dialogue);
    // Right-aligned by starting one text width before the edge: with the default edge at 764 and a
    // width of 200 it begins at 564. The width must be measured in the font set just above, or the
    // hint misses the edge.
    canvas.text(hint_right - hint_width, hint_y, hint,
                TextStyle{CornerColours::flat(colours::silver), 1, -1, -1});
    // The rule under the heading, in the trim's silver-pink.
    ShapeDraw rule;
    rule.left = panel_left + panel_margin;
    rule.top = panel_rule_y;
    rule.right = panel_right - panel_margin;
    rule.bottom = panel_rule_y + 1.5;
    rule.colour = rule.bottom_colour = panel_colours::trim;
    rule.opacity = rule.bottom_opacity = 0.45;
    canvas.shape(rule);
}

}  // namespace velune
