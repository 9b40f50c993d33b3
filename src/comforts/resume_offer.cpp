/*
 * Turns input on the card into a request that stays pending until take_up() collects it. Taking
 * the input only sets a flag; take_up() hands the point over once and withdraws the offer, which
 * also clears the hover and focus that drawing reads.
 */
#include "comforts/resume_offer.h"

#include "comforts/panel_style.h"
#include "screens/control_highlight.h"
#include "story/story_drawing.h"

namespace velune {

std::optional<ResumePoint> ResumeOffer::take_up() {
    if (!taken_up_ || !offered_) {
        return std::nullopt;
    }
    // Copied first, because withdraw() empties offered_.
    const ResumePoint point = *offered_;
    taken_up_ = false;
    withdraw();
    return point;
}

Fate ResumeOffer::take(const PlayerInput& input, PanelHost&) {
    if (!offered_) {
        return Fate::passed;
    }
    const InputEvent& event = input.event;
    // Motion is passed on even over the control, so what lies below still sees it.
    if (event.kind == InputEvent::Kind::motion) {
        hovered_ = !event.by_touch && control.contains(event.x, event.y);
        return Fate::passed;
    }
    const bool key = input.is_key_or_button() && input.action && !input.repeats();
    if (key && (*input.action == PlayerAction::focus_next || *input.action == PlayerAction::focus_previous)) {
        focused_ = true;  // the card's one control
        return Fate::taken;
    }
    // A next-line key counts only once the control has the focus; before that it passes on like
    // other input. A held key's repeats never count.
    const bool asked = (key && *input.action == PlayerAction::resume) ||
                       (key && focused_ && *input.action == PlayerAction::next_line) ||
                       (event.kind == InputEvent::Kind::press && control.contains(event.x, event.y));
    if (!asked) {
        return Fate::passed;
    }
    taken_up_ = true;
    return Fate::taken;
}

void ResumeOffer::draw(Canvas& canvas, const PanelHost&) {
    if (!offered_) {
        return;
    }
    draw_panel_button(canvas, control, false);
    canvas.set_font(font_dialogue);
    canvas.text(control.left + 20, control.top + 12, label, TextStyle{});
    canvas.text(control.right - 36, control.top + 12, hint,
                TextStyle{CornerColours::flat(panel_colours::lamp)});
    // Focus wins when the pointer is over the control too.
    if (focused_) {
        draw_area_highlight(canvas, control, ControlLight::focus);
    } else if (hovered_) {
        draw_area_highlight(canvas, control, ControlLight::hover);
    }
}

}  // namespace velune
