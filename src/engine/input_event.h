// One input event as the game sees it, in room pixels. The platform edge
// (SDL or the headless input file) translates its own events into these.
// Presses outside 0..800 x 0..480 land in the letterbox beside the room.
#pragma once

namespace velune {

// Virtual-key codes the game knows by number.
namespace keys {
// The right and middle mouse buttons, which the platform edge reports as keys
// going down and up (the codes their virtual keys have), since they never
// point at a control.
inline constexpr int right_button = 2;
inline constexpr int middle_button = 4;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int return_key = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int page_up = 33;
inline constexpr int page_down = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left_arrow = 37;
inline constexpr int up_arrow = 38;
inline constexpr int right_arrow = 39;
inline constexpr int down_arrow = 40;
inline constexpr int digit_1 = 49;
inline constexpr int digit_2 = 50;
inline constexpr int digit_3 = 51;
inline constexpr int digit_7 = 55;
inline constexpr int a = 65;
inline constexpr int d = 68;
inline constexpr int h = 72;
inline constexpr int m = 77;
inline constexpr int o = 79;
inline constexpr int r = 82;
inline constexpr int v = 86;
inline constexpr int x = 88;
inline constexpr int z = 90;
inline constexpr int keypad_plus = 107;
inline constexpr int keypad_minus = 109;
inline constexpr int f1 = 112;
inline constexpr int left_ctrl = 162;
inline constexpr int right_ctrl = 163;
inline constexpr int equals = 187;  // the key that carries '+'
inline constexpr int minus = 189;
inline constexpr int slash = 191;  // the key that carries '?'
// Tab with Shift held, which the platform edge reports as a key of its own.
inline constexpr int back_tab = 256 + tab;
}  // namespace keys

// The buttons of a gamepad, in the standard layout: A at the bottom of the
// four face buttons, B on the right, X on the left, Y at the top. The left
// stick arrives as the four directions of the pad.
namespace pad_buttons {
inline constexpr int a = 1;
inline constexpr int b = 2;
inline constexpr int x = 3;
inline constexpr int y = 4;
inline constexpr int start = 5;
inline constexpr int up = 6;
inline constexpr int down = 7;
inline constexpr int left = 8;
inline constexpr int right = 9;
inline constexpr int back = 10;  // Back, Select or View
inline constexpr int right_shoulder = 11;
inline constexpr int left_shoulder = 12;
inline constexpr int right_stick = 13;  // the right stick pressed in
// The highest button; a new button takes the next number and moves this.
inline constexpr int last = right_stick;
}  // namespace pad_buttons

// Where a press that lands on no object is made: the keys that move the story
// on, auto-forward and skip press there.
inline constexpr double nowhere = -1;

struct InputEvent {
    // A pointer moving (with the button down or not) and the wheel reach
    // the game's own UI beside the rooms; in the rooms a motion only moves the
    // pointer, which lights the control under it. The rooms see presses,
    // releases, key-downs and gamepad buttons.
    enum class Kind { press, release, key_down, key_up, wheel, motion, pad_button };

    Kind kind = Kind::press;
    double x = 0;
    double y = 0;
    int key = 0;          // the virtual-key code, or the pad button (pad_buttons)
    bool repeat = false;  // a key-down produced by holding the key
    double wheel_y = 0;   // notches of the wheel; positive is up, away from the player
    // Made by a finger: a press or release of one, or its motion, which
    // leaves no pointer behind.
    bool by_touch = false;
    // A press that the window system counts as the second (or a later) one of
    // a double click or a double tap: on a control the press before it
    // brought up, it is taken as a press beside that control.
    bool second_of_double = false;

    static InputEvent press(double x, double y) { return {Kind::press, x, y, 0, false, 0}; }
    static InputEvent second_press(double x, double y) {
        InputEvent press = InputEvent::press(x, y);
        press.second_of_double = true;
        return press;
    }
    static InputEvent release(double x, double y) { return {Kind::release, x, y, 0, false, 0}; }
    static InputEvent key_down(int key, bool repeat = false) {
        return {Kind::key_down, 0, 0, key, repeat, 0};
    }
    static InputEvent key_up(int key) { return {Kind::key_up, 0, 0, key, false, 0}; }
    static InputEvent wheel(double notches) { return {Kind::wheel, 0, 0, 0, false, notches}; }
    static InputEvent motion(double x, double y) { return {Kind::motion, x, y, 0, false, 0}; }
    static InputEvent pad_button(int button) { return {Kind::pad_button, 0, 0, button, false, 0}; }
};

}  // namespace velune
