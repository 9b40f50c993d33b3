/*
 * Turns a control's outline into shapes on the canvas. The other two entry points end in
 * draw_outline_highlight, which draws a glow and, for the focus, a thin line over it.
 */
#include "screens/control_highlight.h"

#include <algorithm>

namespace velune {

namespace {

constexpr Colour focus_glow = Colour::from_hex(0x5FF2E6);  // the teal neon
constexpr Colour focus_line = Colour::from_hex(0xA8FFF6);
constexpr Colour hover_glow = Colour::from_hex(0xFFE6F4);  // the plates' trim, lit

// The glow starts this far outside the control, clear of its own trim.
constexpr double gap = 1.5;

ShapeDraw around(const ControlOutline& outline, double spread) {
    const Area& area = outline.area;
    ShapeDraw shape;
    shape.left = area.left - spread;
    shape.top = area.top - spread;
    shape.right = area.right + spread;
    shape.bottom = area.bottom + spread;
    // A radius beyond half the shorter side is cut to that half. A 100 by 40 area with radius 50
    // gets 20, and a spread of 1.5 makes it 21.5, half the widened height of 43, so the ends stay
    // half circles.
    const double round = std::min(area.right - area.left, area.bottom - area.top) / 2;
    shape.top_radius = shape.bottom_radius = std::min(outline.radius, round) + spread;
    return shape;
}

}  // namespace

void draw_control_highlight(Canvas& canvas, const Object& control, ControlLight light) {
    // A control that gives no outline gets no highlight.
    if (const auto outline = control.control_outline()) {
        draw_outline_highlight(canvas, *outline, light);
    }
}

void draw_outline_highlight(Canvas& canvas, const ControlOutline& outline, ControlLight light) {
    ShapeDraw glow = around(outline, gap);
    glow.paint = ShapeDraw::Paint::glow;
    if (light == ControlLight::hover) {
        glow.colour = hover_glow;
        glow.opacity = 0.95;
        glow.width = 10;
        canvas.shape(glow);
        return;
    }
    glow.colour = focus_glow;
    glow.opacity = 1;
    glow.width = 13;
    canvas.shape(glow);
    // The line runs 3 units outside the control, 1.5 beyond the glow's own outline.
    ShapeDraw line = around(outline, gap + 1.5);
    line.paint = ShapeDraw::Paint::line;
    line.colour = focus_line;
    line.width = 2.5;
    canvas.shape(line);
}

void draw_area_highlight(Canvas& canvas, const Area& area, ControlLight light) {
    draw_outline_highlight(canvas, ControlOutline{area, (area.bottom - area.top) / 4}, light);
}

}  // namespace velune
