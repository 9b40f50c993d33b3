// SDL's events as the game's input: the left mouse button and touch fingers
// become presses and releases in room pixels, through the letterbox; keys
// become the game's virtual-key codes, and so does the middle mouse button
// (keys::middle_button); the other buttons are dropped. A touch arrives once, as a finger: the mouse
// events SDL makes up from touches are dropped, and so are the fingers it
// makes up from the mouse. The mouse moving is a motion, which lights the
// control under it; touch makes none.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input_event.h"

namespace velune {

// The sizes that map a window point to room pixels. The window's size is in
// the units of mouse events; the output is the renderer's pixels, which on a
// high-density display are more.
struct WindowMetrics {
    int window_width = 0;
    int window_height = 0;
    int output_width = 0;
    int output_height = 0;
    int bar_thickness = 0;  // of the control bar, in output pixels (room_placement.h)
};

// The code of the key's SDL name in the game's table of key names
// (engine/key_names.h): letters as upper-case ASCII, the digits of the main
// row as '0'..'9', and the usual codes of Escape, Backspace, Return, Space,
// the arrows, the page keys, the function keys, Ctrl and the keys of '+',
// '-' and '?'; nothing for a key the game has no code for.
std::optional<int> virtual_key_code(SDL_Keycode key);

// F11, or Alt with Return: the window's own keys, never passed to the game.
bool is_full_screen_toggle(const SDL_KeyboardEvent& key);

// The game's event for an SDL event, or nothing for events the game does not see.
std::optional<InputEvent> translate_event(const SDL_Event& event, const WindowMetrics& metrics);

}  // namespace velune
