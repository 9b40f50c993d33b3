/*
 * Turns a raw input event into what it asks for, by looking its code up among the key bindings or
 * the pad bindings according to its kind.
 */
#include "comforts/player_input.h"

#include <span>

namespace velune {

namespace {

PanelMove move_in(std::span<const PanelMoveBinding> bindings, int key) {
    for (const PanelMoveBinding& binding : bindings) {
        if (binding.key == key) {
            return binding.move;
        }
    }
    return PanelMove::none;
}

}  // namespace

PlayerInput player_input(const InputEvent& event) {
    // Other kinds, a key let go among them, enter neither branch and keep these empty values.
    PlayerInput input{event, std::nullopt, PanelMove::none};
    if (event.kind == InputEvent::Kind::key_down) {
        input.action = action_for_key(event.key);
        input.move = move_in(panel_key_moves, event.key);
    } else if (event.kind == InputEvent::Kind::pad_button) {
        input.action = action_for_pad_button(event.key);
        input.move = move_in(panel_pad_moves, event.key);
    }
    return input;
}

}  // namespace velune
