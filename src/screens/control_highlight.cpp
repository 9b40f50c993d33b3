#include "screens/control_highlight.h"

#include <array>

namespace velune {

namespace {

// The evening gold of the game's skies, and the moon's cream for the rim.
constexpr Colour glow_colour = Colour::from_hex(0xF9B872);
constexpr Colour rim_colour = Colour::from_hex(0xF4EFD8);

struct Ring {
    double spread;  // pixels outside the control's area
    double opacity;
};

// From the crisp rim outwards, each ring fainter than the one inside it.
constexpr std::array<Ring, 5> glow_rings{{{3, 1}, {4, 0.7}, {5, 0.45}, {6, 0.25}, {7, 0.1}}};

}  // namespace

void draw_control_highlight(Canvas& canvas, const Object& control) {
    if (const auto area = control.sprite_area()) {
        draw_area_highlight(canvas, *area);
    }
}

void draw_area_highlight(Canvas& canvas, const Area& area) {
    const double opacity_before = canvas.draw_opacity();
    canvas.set_draw_opacity(1);
    for (const double spread : {0.0, 1.0, 2.0}) {
        canvas.round_rectangle(area.left - spread, area.top - spread, area.right - 1 + spread,
                               area.bottom - 1 + spread, rim_colour, true);
    }
    for (const Ring& ring : glow_rings) {
        canvas.set_draw_opacity(ring.opacity);
        canvas.round_rectangle(area.left - ring.spread, area.top - ring.spread, area.right - 1 + ring.spread,
                               area.bottom - 1 + ring.spread, glow_colour, true);
    }
    canvas.set_draw_opacity(opacity_before);
}

}  // namespace velune
