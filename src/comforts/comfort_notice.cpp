/*
 * Keeps one notice and the tick it was shown at, and derives the rest from the tick asked about.
 * opacity() decides for the other methods whether the notice is on show, so nothing has to clear
 * it when its time is over.
 */
#include "comforts/comfort_notice.h"

#include <algorithm>

#include "comforts/panel_style.h"
#include "engine/object.h"
#include "engine/room.h"
#include "story/story_drawing.h"

namespace velune {

void ComfortNotice::show(std::string_view text, std::int64_t tick) {
    text_ = text;
    shown_at_ = tick;
}

double ComfortNotice::opacity(std::int64_t tick) const {
    if (!shown_at_ || tick < *shown_at_) {
        return 0;
    }
    // Shown at tick 100, it is opaque up to tick 190, half faded at 200 (10 of 20 ticks left) and
    // gone at 210.
    const std::int64_t left = *shown_at_ + held_ticks + fade_ticks - tick;
    return std::clamp(double(left) / fade_ticks, 0.0, 1.0);
}

std::optional<std::string_view> ComfortNotice::shown(std::int64_t tick) const {
    if (opacity(tick) <= 0) {
        return std::nullopt;
    }
    return text_;
}

std::int64_t ComfortNotice::quiet_ticks_ahead(std::int64_t tick) const {
    if (opacity(tick) <= 0) {
        return quiet_for_ever;
    }
    // While it fades each tick draws differently, so the count stays at 0.
    return std::max<std::int64_t>(*shown_at_ + held_ticks - tick, 0);
}

void ComfortNotice::draw(Canvas& canvas, std::int64_t tick) const {
    const double opacity = this->opacity(tick);
    if (opacity <= 0) {
        return;
    }
    canvas.set_font(font_dialogue);
    const double text_width = metrics_.width(font_dialogue, text_);
    const double half = text_width / 2 + padding;
    const Area plate{room_width / 2 - half, top, room_width / 2 + half, top + height};
    draw_plate(canvas, plate, height / 2, panel_colours::teal_neon, opacity);
    canvas.text(room_width / 2 - text_width / 2, top + 11, text_,
                TextStyle{CornerColours::flat(panel_colours::lamp), opacity, -1, -1});
}

}  // namespace velune
