/*
 * Keeps the panels in one vector, the fixed ground first and opened ones after it, and routes
 * input from the top down. It holds plain pointers, so panels must outlive their place in the
 * stack. Two pieces of state link successive events: the press that opened a panel, and whether
 * the last press was taken.
 */
#include "comforts/panel_stack.h"

#include <algorithm>
#include <utility>

namespace velune {

// ground_ is counted from layers_, so layers_ must stay declared before it.
PanelStack::PanelStack(Runtime& runtime, std::vector<Panel*> ground)
    : runtime_(runtime), layers_(std::move(ground)), ground_(layers_.size()) {}

void PanelStack::open(Panel& panel, std::optional<Area> pressed) {
    if (is_open(panel)) {
        return;
    }
    layers_.push_back(&panel);
    trace(panel, true);
    if (pressed) {
        opening_press_ = OpeningPress{&panel, *pressed, runtime_.tick_count()};
    }
}

void PanelStack::close(Panel& panel) {
    // The search starts above the ground, so a ground panel is never found or removed.
    const auto found =
        std::find(layers_.begin() + static_cast<std::ptrdiff_t>(ground_), layers_.end(), &panel);
    if (found == layers_.end()) {
        return;
    }
    layers_.erase(found);
    if (opening_press_ && opening_press_->panel == &panel) {
        opening_press_.reset();
    }
    trace(panel, false);
}

bool PanelStack::is_open(const Panel& panel) const {
    return std::find(layers_.begin(), layers_.end(), &panel) != layers_.end();
}

void PanelStack::trace(const Panel& panel, bool open) {
    if (!panel.trace_event().empty()) {
        runtime_.trace().event(panel.trace_event()).with(panel.trace_field(), open);
    }
}

bool PanelStack::second_of_double_press(const OpeningPress& opening, const InputEvent& press) const {
    // Opened at tick 100, a press at 130 still counts as the second, one at 131 does not.
    return top() == opening.panel && runtime_.tick_count() - opening.tick <= double_press_ticks &&
           opening.control.contains(press.x, press.y) && opening.panel->covers(press.x, press.y);
}

Fate PanelStack::take(const PlayerInput& input, PanelHost& host) {
    const InputEvent& event = input.event;
    if (event.kind == InputEvent::Kind::press) {
        // Any press uses up the remembered opening, matching or not. A panel opened further down
        // during this same press sets a new one for the next.
        const std::optional<OpeningPress> opening = std::exchange(opening_press_, std::nullopt);
        if (opening && second_of_double_press(*opening, event)) {
            press_taken_ = true;
            return Fate::taken;
        }
    }
    if (input.move == PanelMove::back && top() != nullptr) {
        // A held key closes one panel only; its repeats are swallowed rather than closing those
        // beneath.
        if (!input.repeats()) {
            host.close(*top());
        }
        return Fate::taken;
    }
    Fate fate = Fate::passed;
    // A panel may open or close others as it takes the input: each of those
    // standing when it came has its turn, from the top down, until one takes it.
    const std::vector<Panel*> standing = layers_;
    for (auto layer = standing.rbegin(); layer != standing.rend() && fate == Fate::passed; ++layer) {
        // A panel closed by one above it during this input gets no turn.
        if (is_open(**layer)) {
            fate = (*layer)->take(input, host);
        }
    }
    // Passed on even if a panel took it, and before press_taken_ is touched.
    if (input.asks_for_global()) {
        return Fate::passed;
    }
    if (event.kind == InputEvent::Kind::press) {
        press_taken_ = fate == Fate::taken;
    } else if (event.kind == InputEvent::Kind::release) {
        // The release follows its press even when the panel that took the press has closed since.
        if (press_taken_) {
            fate = Fate::taken;
        }
        press_taken_ = false;
    }
    return fate;
}

void PanelStack::draw(Canvas& canvas, const PanelHost& host) {
    const std::string font = canvas.font();
    const double opacity = canvas.draw_opacity();
    for (Panel* layer : layers_) {
        layer->draw(canvas, host);
    }
    canvas.set_font(font);
    canvas.set_draw_opacity(opacity);
}

}  // namespace velune
