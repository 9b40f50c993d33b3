#include "comforts/key_guide.h"

namespace velune {

namespace {

constexpr KeyGuideRow rows[] = {
    {"Tap, Space, Return, Right, Page Down", "the next line"},
    {"1, 2, 3", "the first, second or third answer"},
    {"Wheel up, Page Up, H", "the history of what was read"},
    {"A", "auto-forward on or off"},
    {"+ and \u2212", "auto-forward: shorter or longer pauses"},
    {"Ctrl, held", "skip on through what was read before"},
    {"D, middle button", "hide the box to see the picture"},
    {"V, M", "self-voicing, sound: on or off"},
    {"F1, ?", "this help"},
    {"O", "settings: volumes, pauses, voice, screen"},
    {"F11, Alt+Return", "full screen"},
    {"Escape", "close a panel, or quit"},
    {"Backspace", "back to the start of the game"},
};

}  // namespace

std::span<const KeyGuideRow> key_guide() {
    return rows;
}

}  // namespace velune
