#include "platform/sdl/sdl_input_translation.h"

#include "platform/sdl/room_placement.h"

namespace velune {

namespace {

struct RoomPoint {
    double x;
    double y;
};

RoomPoint room_point(double window_x, double window_y, const WindowMetrics& metrics) {
    const double across =
        metrics.window_width > 0 ? static_cast<double>(metrics.output_width) / metrics.window_width : 1.0;
    const double down =
        metrics.window_height > 0 ? static_cast<double>(metrics.output_height) / metrics.window_height : 1.0;
    const RoomPlacement placement = RoomPlacement::letterboxed(metrics.output_width, metrics.output_height);
    return {placement.room_x(window_x * across), placement.room_y(window_y * down)};
}

std::optional<InputEvent> pointer_event(InputEvent::Kind kind, double window_x, double window_y,
                                        const WindowMetrics& metrics) {
    const RoomPoint point = room_point(window_x, window_y, metrics);
    return kind == InputEvent::Kind::press ? InputEvent::press(point.x, point.y)
                                           : InputEvent::release(point.x, point.y);
}

}  // namespace

std::optional<int> virtual_key_code(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return 112 + (key - SDLK_F1);
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return keys::backspace;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return keys::return_key;
        case SDLK_ESCAPE:
            return keys::escape;
        case SDLK_SPACE:
            return keys::space;
        case SDLK_PAGEUP:
            return 33;
        case SDLK_PAGEDOWN:
            return keys::page_down;
        case SDLK_END:
            return 35;
        case SDLK_HOME:
            return 36;
        case SDLK_LEFT:
            return 37;
        case SDLK_UP:
            return 38;
        case SDLK_RIGHT:
            return keys::right_arrow;
        case SDLK_DOWN:
            return 40;
        case SDLK_INSERT:
            return 45;
        case SDLK_DELETE:
            return 46;
        default:
            return std::nullopt;
    }
}

bool is_full_screen_toggle(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) {
        return true;
    }
    return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
           (key.keysym.mod & KMOD_ALT) != 0;
}

std::optional<InputEvent> translate_event(const SDL_Event& event, const WindowMetrics& metrics) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return pointer_event(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::press : InputEvent::Kind::release,
                event.button.x, event.button.y, metrics);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return std::nullopt;  // a finger SDL made up from the mouse, which is there already
            }
            // Finger positions run from 0 to 1 across the window.
            return pointer_event(
                event.type == SDL_FINGERDOWN ? InputEvent::Kind::press : InputEvent::Kind::release,
                event.tfinger.x * metrics.window_width, event.tfinger.y * metrics.window_height, metrics);
        case SDL_KEYDOWN: {
            if (is_full_screen_toggle(event.key)) {
                return std::nullopt;
            }
            const auto code = virtual_key_code(event.key.keysym.sym);
            if (!code) {
                return std::nullopt;
            }
            return InputEvent::key_down(*code, event.key.repeat != 0);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace velune
