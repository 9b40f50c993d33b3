/*
 * Sorts input into what the comforts act on through the panel host and what passes on to the
 * rooms, keeping no state of its own.
 */
#include "comforts/comfort_keys.h"

namespace velune {

bool is_comfort(PlayerAction action) {
    switch (action) {
        case PlayerAction::history:
        case PlayerAction::auto_forward:
        case PlayerAction::shorter_auto_pause:
        case PlayerAction::longer_auto_pause:
        case PlayerAction::skip:
        case PlayerAction::self_voicing:
        case PlayerAction::sound:
        case PlayerAction::help:
        case PlayerAction::settings:
        case PlayerAction::hide_box:
            return true;
        default:
            return false;
    }
}

Fate ComfortKeys::take(const PlayerInput& input, PanelHost& host) {
    if (input.kind() == InputEvent::Kind::wheel) {
        // The wheel is taken even when it opens nothing.
        if (input.event.wheel_y > 0 && host.in_story()) {
            host.take(PlayerAction::history);
        }
        return Fate::taken;
    }
    if (!input.is_key_or_button() || !input.action || !is_comfort(*input.action)) {
        return Fate::passed;
    }
    const PlayerAction action = *input.action;
    // A held key acts once. Its repeats are taken before the checks below, so they never reach the
    // rooms, even where the first press was passed on.
    if (input.repeats()) {
        return Fate::taken;
    }
    if ((action == PlayerAction::history && !host.in_story()) ||
        (action == PlayerAction::hide_box && !host.box_can_hide())) {
        return Fate::passed;
    }
    // The key itself is handed over, so that the host can tell which one is held.
    if (action == PlayerAction::skip && input.kind() == InputEvent::Kind::key_down) {
        host.hold_skip_key(input.event.key);
    } else {
        host.take(action);
    }
    return Fate::taken;
}

}  // namespace velune
