// One event of the player's as the comforts' panels read it, turned once, as
// it comes in, into what it asks for: the player action its key or gamepad
// button is bound to (core/player_actions.h), and the move it makes inside a
// panel (up, down, confirm, back...). The panels look at these and never at
// key codes, so that a key and a pad button that ask for the same do the
// same in every panel.
#pragma once

#include <optional>

#include "core/player_actions.h"
#include "engine/input_event.h"

namespace velune {

// How a key or button moves inside a panel: along a list or between rows,
// from control to control, pressing the one with the focus, or back out.
enum class PanelMove {
    none,
    up,
    down,
    left,
    right,
    next,      // the next control in reading order
    previous,  // and the one before
    confirm,   // press the control with the focus
    back,      // close the panel
    page_up,
    page_down,
    first,  // to the start of a list
    last,   // and to its end
};

struct PanelMoveBinding {
    int key;  // the virtual-key code, or the pad button (pad_buttons)
    PanelMove move;
};

inline constexpr PanelMoveBinding panel_key_moves[] = {
    {keys::up_arrow, PanelMove::up},
    {keys::down_arrow, PanelMove::down},
    {keys::left_arrow, PanelMove::left},
    {keys::right_arrow, PanelMove::right},
    {keys::tab, PanelMove::next},
    {keys::back_tab, PanelMove::previous},
    {keys::return_key, PanelMove::confirm},
    {keys::space, PanelMove::confirm},
    {keys::escape, PanelMove::back},
    {keys::page_up, PanelMove::page_up},
    {keys::page_down, PanelMove::page_down},
    {keys::home, PanelMove::first},
    {keys::end, PanelMove::last},
};

inline constexpr PanelMoveBinding panel_pad_moves[] = {
    {pad_buttons::up, PanelMove::up},     {pad_buttons::down, PanelMove::down},
    {pad_buttons::left, PanelMove::left}, {pad_buttons::right, PanelMove::right},
    {pad_buttons::a, PanelMove::confirm}, {pad_buttons::b, PanelMove::back},
};

struct PlayerInput {
    InputEvent event;
    // For a key going down or a pad button: what it asks of the game, and
    // how it moves inside a panel.
    std::optional<PlayerAction> action;
    PanelMove move = PanelMove::none;

    InputEvent::Kind kind() const { return event.kind; }
    // A key going down or a pad button: the two ways of asking for an action.
    bool is_key_or_button() const {
        return event.kind == InputEvent::Kind::key_down || event.kind == InputEvent::Kind::pad_button;
    }
    // A key held down, repeating.
    bool repeats() const { return event.kind == InputEvent::Kind::key_down && event.repeat; }
    bool asks_for(PlayerAction asked) const { return action == asked; }
    // One of the actions that belong to the whole game (is_global).
    bool asks_for_global() const { return action && is_global(*action); }
};

PlayerInput player_input(const InputEvent& event);

}  // namespace velune
