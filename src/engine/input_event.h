// One input event as the game sees it, in room pixels. The platform edge
// (SDL or the headless input file) translates its own events into these.
#pragma once

namespace velune {

// Virtual-key codes the game knows by number.
namespace keys {
inline constexpr int backspace = 8;
inline constexpr int return_key = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int page_down = 34;
inline constexpr int right_arrow = 39;
inline constexpr int digit_1 = 49;
inline constexpr int digit_2 = 50;
inline constexpr int digit_3 = 51;
inline constexpr int digit_7 = 55;
inline constexpr int x = 88;
inline constexpr int z = 90;
}  // namespace keys

struct InputEvent {
    enum class Kind { press, release, key_down };

    Kind kind = Kind::press;
    double x = 0;
    double y = 0;
    int key = 0;
    bool repeat = false;  // a key-down produced by holding the key

    static InputEvent press(double x, double y) { return {Kind::press, x, y, 0, false}; }
    static InputEvent release(double x, double y) { return {Kind::release, x, y, 0, false}; }
    static InputEvent key_down(int key, bool repeat = false) { return {Kind::key_down, 0, 0, key, repeat}; }
};

}  // namespace velune
