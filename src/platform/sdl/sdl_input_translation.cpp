/*
 * Turns one SDL event at a time into at most one game event, with translate_event choosing the
 * conversion by event type. Mouse and finger positions are brought to window units first, then
 * room_point scales them to output pixels and undoes the letterbox. Keys go through a lookup by
 * name, after the window's own shortcuts have been taken out. The one thing remembered between
 * events is the last tap, held in the caller's FingerTaps, so the same object has to be passed
 * each time for double taps to be found.
 */
#include "platform/sdl/sdl_input_translation.h"

#include <cmath>

#include "engine/key_names.h"
#include "platform/sdl/room_placement.h"

namespace velune {

namespace {

// Far outside the room, where no control stands.
constexpr double pointer_gone = -1e6;

struct RoomPoint {
    double x;
    double y;
};

// Scales before undoing the letterbox, because the placement is worked out in output pixels. With
// a window 800 wide and an output 1600 wide, across is 2, so window x 100 becomes output x 200
// before room_x. A window size of zero or less scales by 1, which avoids a division by zero.
RoomPoint room_point(double window_x, double window_y, const WindowMetrics& metrics) {
    const double across =
        metrics.window_width > 0 ? static_cast<double>(metrics.output_width) / metrics.window_width : 1.0;
    const double down =
        metrics.window_height > 0 ? static_cast<double>(metrics.output_height) / metrics.window_height : 1.0;
    const RoomPlacement placement =
        RoomPlacement::letterboxed(metrics.output_width, metrics.output_height, metrics.bar_thickness);
    return {placement.room_x(window_x * across), placement.room_y(window_y * down)};
}

std::optional<InputEvent> pointer_event(InputEvent::Kind kind, double window_x, double window_y,
                                        const WindowMetrics& metrics, bool second_of_double = false,
                                        bool by_touch = false) {
    const RoomPoint point = room_point(window_x, window_y, metrics);
    // The kind is tested first, so a release stays a plain release even when its click count marks
    // a double.
    InputEvent event = kind != InputEvent::Kind::press ? InputEvent::release(point.x, point.y)
                       : second_of_double              ? InputEvent::second_press(point.x, point.y)
                                                       : InputEvent::press(point.x, point.y);
    event.by_touch = by_touch;
    return event;
}

// An unset or empty hint gives the fallback; other text goes through SDL_atoi, which yields 0 when
// it holds no number.
int hinted_or(const char* hint, int fallback) {
    const char* value = SDL_GetHint(hint);
    return value != nullptr && *value != '\0' ? SDL_atoi(value) : fallback;
}

}  // namespace

bool FingerTaps::second_of_double(const SDL_TouchFingerEvent& finger, const WindowMetrics& metrics) {
    // Finger positions are fractions of the window, so they are scaled to window points, the unit
    // the radius is compared in.
    const Tap tap{finger.timestamp, finger.x * metrics.window_width, finger.y * metrics.window_height};
    const int time = hinted_or(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, 500);
    const int radius = hinted_or(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, 32);
    // SDL_TICKS_PASSED compares by signed difference, so the test survives the 32-bit clock
    // wrapping round. With 500 ms and a last tap at 1000, a tap at 1499 counts and one at 1500
    // does not. The distance is checked on each axis apart, so 32 across and 32 down still counts.
    const bool second = last_ && !SDL_TICKS_PASSED(tap.time, last_->time + static_cast<Uint32>(time)) &&
                        std::abs(tap.x - last_->x) <= radius && std::abs(tap.y - last_->y) <= radius;
    // Stored whatever the answer, so a third quick tap is measured from the second and counts as
    // well.
    last_ = tap;
    return second;
}

std::optional<int> virtual_key_code(SDL_Keycode key) {
    // SDL's own name of the key, looked up in the game's one table of names.
    return key_code_named(SDL_GetKeyName(key));
}

bool is_full_screen_toggle(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) {
        return true;
    }
    // KMOD_ALT covers the left and right Alt keys, so either one will do.
    return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
           (key.keysym.mod & KMOD_ALT) != 0;
}

std::optional<InputEvent> translate_event(const SDL_Event& event, const WindowMetrics& metrics,
                                          FingerTaps* taps) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            if (event.button.button == SDL_BUTTON_MIDDLE || event.button.button == SDL_BUTTON_RIGHT) {
                const int key =
                    event.button.button == SDL_BUTTON_MIDDLE ? keys::middle_button : keys::right_button;
                return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::key_down(key)
                                                         : InputEvent::key_up(key);
            }
            if (event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return pointer_event(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::press : InputEvent::Kind::release,
                event.button.x, event.button.y, metrics, event.button.clicks >= 2);
        // second_of_double records the tap it is asked about, so the checks before it matter: a
        // finger lifting must not reach it, or the next touch would be measured from the lift.
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return std::nullopt;  // a finger SDL made up from the mouse, which is there already
            }
            // Finger positions run from 0 to 1 across the window.
            return pointer_event(
                event.type == SDL_FINGERDOWN ? InputEvent::Kind::press : InputEvent::Kind::release,
                event.tfinger.x * metrics.window_width, event.tfinger.y * metrics.window_height, metrics,
                event.type == SDL_FINGERDOWN && taps != nullptr &&
                    taps->second_of_double(event.tfinger, metrics),
                true);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_LEAVE) {
                return std::nullopt;
            }
            // Already a room position, so it skips room_point.
            return InputEvent::motion(pointer_gone, pointer_gone);  // the pointer left the window
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (is_full_screen_toggle(event.key)) {
                return std::nullopt;
            }
            if (event.key.keysym.sym == SDLK_TAB && (event.key.keysym.mod & KMOD_SHIFT) != 0) {
                return InputEvent::key_down(keys::back_tab, event.key.repeat != 0);
            }
            const auto code = virtual_key_code(event.key.keysym.sym);
            if (!code) {
                return std::nullopt;
            }
            return event.type == SDL_KEYDOWN ? InputEvent::key_down(*code, event.key.repeat != 0)
                                             : InputEvent::key_up(*code);
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its sign reversed; negating it gives one direction for both
            // settings, so a flipped -1 becomes 1.
            const double notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            // A purely sideways scroll has y 0 and ends here.
            if (notches == 0) {
                return std::nullopt;
            }
            return InputEvent::wheel(notches);
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            const RoomPoint point = room_point(event.motion.x, event.motion.y, metrics);
            return InputEvent::motion(point.x, point.y);
        }
        case SDL_FINGERMOTION: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return std::nullopt;
            }
            const RoomPoint point = room_point(event.tfinger.x * metrics.window_width,
                                               event.tfinger.y * metrics.window_height, metrics);
            InputEvent moved = InputEvent::motion(point.x, point.y);
            moved.by_touch = true;  // a finger drags, but leaves no pointer to light a control
            return moved;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace velune
