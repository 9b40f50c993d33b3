// SDL's events as the game's input: the left mouse button and touch fingers
// become presses and releases in room pixels, through the letterbox; keys
// become the game's virtual-key codes, and so do the right and middle mouse
// buttons (keys::right_button, keys::middle_button); the other buttons are dropped. A touch arrives once, as
// a finger: the mouse events SDL makes up from touches are dropped, and so are the fingers it makes up from
// the mouse. The mouse moving is a motion, which lights the control under it; touch makes none. A press that
// SDL counts as the second (or a later) click of a double click, and a finger's tap that comes as a double
// click's would (within SDL's double-click time and radius), is marked as the second of a double.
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

// SDL counts the clicks of a mouse button but not the taps of a finger: this
// counts them by the same rule, the time (SDL_HINT_MOUSE_DOUBLE_CLICK_TIME,
// 500 ms unless set) and the distance (SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS,
// 32 window points unless set) from the tap before.
class FingerTaps {
  public:
    // Whether this finger going down is the second (or a later) tap of a double tap.
    bool second_of_double(const SDL_TouchFingerEvent& finger, const WindowMetrics& metrics);

  private:
    struct Tap {
        Uint32 time;
        double x;
        double y;
    };
    std::optional<Tap> last_;
};

// The game's event for an SDL event, or nothing for events the game does not
// see. `taps` counts the fingers' taps; without it no tap is a double's second.
std::optional<InputEvent> translate_event(const SDL_Event& event, const WindowMetrics& metrics,
                                          FingerTaps* taps = nullptr);

}  // namespace velune
