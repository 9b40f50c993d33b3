// What the player asks of the game from the keyboard or the gamepad, and
// which key or button asks for what: one table each, so that a new key is one
// more line. The controller `store` looks every key press and gamepad button
// up here, takes the actions that belong to the whole game, and hands the
// others to the objects standing in the room that take them (the chapter
// takes the answers). The reading comforts (history, auto-forward, skip,
// self-voicing, sound, help, settings, hiding the box) take theirs before the
// rooms see the key. The splash takes its own key to end early.
#pragma once

#include <optional>

#include "engine/input_event.h"

namespace velune {

enum class PlayerAction {
    next_line,                // as a tap on the focused control, or on no object while none is focused
    focus_next,               // the focus on to the next control in reading order
    focus_previous,           // and back to the one before
    focus_next_or_next_line,  // the focus on where controls stand, elsewhere the next line
    answer_1,                 // as a tap on the answer button a, b or c while it stands
    answer_2,
    answer_3,
    quit,          // end the program
    restart,       // back to the start of the game
    chapter_down,  // (for testers) the chapter to play next, saved at once
    chapter_up,
    skip_splash,         // the splash ends early
    history,             // the history of what was read, open or closed
    auto_forward,        // auto-forward on or off
    shorter_auto_pause,  // auto-forward's pause one step shorter
    longer_auto_pause,
    skip,  // held: skip on while the key is down
    self_voicing,
    sound,  // the sound switch, as the main menu's sound button
    help,
    settings,  // the settings panel, open or closed
    hide_box,  // the box and the game's own controls out of sight, to look at the picture
    resume,    // on a chapter's card, on to where the player left it
};

struct KeyBinding {
    int key;
    PlayerAction action;
};

inline constexpr KeyBinding key_bindings[] = {
    {keys::space, PlayerAction::next_line},
    {keys::return_key, PlayerAction::next_line},
    {keys::right_arrow, PlayerAction::focus_next_or_next_line},
    {keys::page_down, PlayerAction::next_line},
    {keys::tab, PlayerAction::focus_next},
    {keys::back_tab, PlayerAction::focus_previous},
    {keys::down_arrow, PlayerAction::focus_next},
    {keys::up_arrow, PlayerAction::focus_previous},
    {keys::left_arrow, PlayerAction::focus_previous},
    {keys::digit_1, PlayerAction::answer_1},
    {keys::digit_2, PlayerAction::answer_2},
    {keys::digit_3, PlayerAction::answer_3},
    {keys::escape, PlayerAction::quit},
    {keys::backspace, PlayerAction::restart},
    {keys::z, PlayerAction::chapter_down},
    {keys::x, PlayerAction::chapter_up},
    {keys::digit_7, PlayerAction::skip_splash},
    {keys::h, PlayerAction::history},
    {keys::page_up, PlayerAction::history},
    {keys::a, PlayerAction::auto_forward},
    {keys::equals, PlayerAction::shorter_auto_pause},
    {keys::keypad_plus, PlayerAction::shorter_auto_pause},
    {keys::minus, PlayerAction::longer_auto_pause},
    {keys::keypad_minus, PlayerAction::longer_auto_pause},
    {keys::left_ctrl, PlayerAction::skip},
    {keys::right_ctrl, PlayerAction::skip},
    {keys::v, PlayerAction::self_voicing},
    {keys::m, PlayerAction::sound},
    {keys::f1, PlayerAction::help},
    {keys::slash, PlayerAction::help},
    {keys::right_button, PlayerAction::help},
    {keys::o, PlayerAction::settings},
    {keys::d, PlayerAction::hide_box},
    {keys::middle_button, PlayerAction::hide_box},
    {keys::r, PlayerAction::resume},
};

// The actions that belong to the whole game, and keep their meaning whatever
// stands over the room (Escape, which quits, closes a panel first).
constexpr bool is_global(PlayerAction action) {
    return action == PlayerAction::quit || action == PlayerAction::restart ||
           action == PlayerAction::chapter_down || action == PlayerAction::chapter_up ||
           action == PlayerAction::skip_splash;
}

// The gamepad's buttons (pad_buttons): A as the next-line keys, the pad and
// the left stick for the focus, and the reading comforts on the other face
// buttons, Start, Back and the shoulders. A pad has no held key for skip:
// its left shoulder turns skip on and off, as the bar's skip icon does.
inline constexpr KeyBinding pad_bindings[] = {
    {pad_buttons::a, PlayerAction::next_line},
    {pad_buttons::down, PlayerAction::focus_next},
    {pad_buttons::right, PlayerAction::focus_next},
    {pad_buttons::up, PlayerAction::focus_previous},
    {pad_buttons::left, PlayerAction::focus_previous},
    {pad_buttons::b, PlayerAction::history},
    {pad_buttons::x, PlayerAction::auto_forward},
    {pad_buttons::y, PlayerAction::self_voicing},
    {pad_buttons::start, PlayerAction::help},
    {pad_buttons::back, PlayerAction::settings},
    {pad_buttons::right_shoulder, PlayerAction::hide_box},
    {pad_buttons::left_shoulder, PlayerAction::skip},
    {pad_buttons::right_stick, PlayerAction::resume},
};

// The action the key asks for, or nothing for a key that asks for none.
constexpr std::optional<PlayerAction> action_for_key(int key) {
    for (const KeyBinding& binding : key_bindings) {
        if (binding.key == key) {
            return binding.action;
        }
    }
    return std::nullopt;
}

constexpr std::optional<PlayerAction> action_for_pad_button(int button) {
    for (const KeyBinding& binding : pad_bindings) {
        if (binding.key == button) {
            return binding.action;
        }
    }
    return std::nullopt;
}

// The first key that asks for the action, or nothing when no key does.
constexpr std::optional<int> key_for(PlayerAction action) {
    for (const KeyBinding& binding : key_bindings) {
        if (binding.action == action) {
            return binding.key;
        }
    }
    return std::nullopt;
}

// 0, 1 or 2 for the answers a, b and c; nothing for any other action.
constexpr std::optional<int> answer_of(PlayerAction action) {
    switch (action) {
        case PlayerAction::answer_1:
            return 0;
        case PlayerAction::answer_2:
            return 1;
        case PlayerAction::answer_3:
            return 2;
        default:
            return std::nullopt;
    }
}

// An object that takes some of the player's actions; it ignores the rest.
class ActionTaker {
  public:
    virtual ~ActionTaker() = default;
    virtual void take(PlayerAction action) = 0;
};

}  // namespace velune
