/*
 * Turns SDL's controller events into the game's button presses. Once start_reading() has started
 * the subsystem, translate() takes each event: a device being added or removed opens or closes a
 * pad, while button and stick events look up their pad by its instance id. The left stick acts as
 * a second direction pad through follow_stick(), which remembers where each axis last stood. Only
 * presses are reported, not releases.
 */
#include "platform/sdl/sdl_gamepads.h"

#include <optional>

#include "platform/sdl/sdl_libraries.h"

namespace velune {

namespace {

// Buttons without a case, such as the guide button, give nothing, and translate() drops them.
std::optional<int> pad_button_of(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return pad_buttons::a;
        case SDL_CONTROLLER_BUTTON_B:
            return pad_buttons::b;
        case SDL_CONTROLLER_BUTTON_X:
            return pad_buttons::x;
        case SDL_CONTROLLER_BUTTON_Y:
            return pad_buttons::y;
        case SDL_CONTROLLER_BUTTON_START:
            return pad_buttons::start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return pad_buttons::back;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return pad_buttons::right_shoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return pad_buttons::left_shoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return pad_buttons::right_stick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return pad_buttons::up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return pad_buttons::down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return pad_buttons::left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return pad_buttons::right;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The controllers are closed while their subsystem still runs, and it is stopped only if
// start_reading() had started it.
SdlGamepads::~SdlGamepads() {
    for (auto& [instance, pad] : pads_) {
        SDL_GameControllerClose(pad.controller);
    }
    if (reading_) {
        stop_sdl_subsystems(SDL_INIT_GAMECONTROLLER);
    }
}

// Calling it again after a success starts nothing more, so the destructor's single stop balances
// it; after a failure the next call tries again.
bool SdlGamepads::start_reading() {
    if (!reading_) {
        reading_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    return reading_;
}

// SDL announces a new device by its index, which can shift as devices come and go, but sends its
// later events with the instance id, hence the key used here.
void SdlGamepads::open(int device_index) {
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (controller == nullptr) {
        return;  // not a gamepad SDL knows the layout of
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.count(instance) != 0) {
        // SDL counts the opens of a controller, so this gives back the extra one and leaves the
        // stored handle usable.
        SDL_GameControllerClose(controller);  // announced twice: it is open already
        return;
    }
    // Both axes start as centred.
    pads_[instance] = Pad{controller, 0, 0};
}

// An id that was not stored, such as that of a device open() turned down, is ignored.
void SdlGamepads::close(SDL_JoystickID instance) {
    const auto found = pads_.find(instance);
    if (found != pads_.end()) {
        SDL_GameControllerClose(found->second.controller);
        pads_.erase(found);
    }
}

// Between the dead zone and the pushed limit the last direction is kept, so a stick trembling near
// one limit does not repeat its press. Were the limits 8000 and 16000, the values 17000, 12000,
// 17000 would give one press, and a second would need a return below 8000 first.
void SdlGamepads::follow_stick(int& direction, Sint16 value, int toward_minus, int toward_plus,
                               std::vector<InputEvent>& events) {
    int now = direction;
    if (value <= -stick_pushed) {
        now = -1;
    } else if (value >= stick_pushed) {
        now = 1;
    } else if (value > -stick_dead_zone && value < stick_dead_zone) {
        now = 0;
    }
    // Coming back to the centre adds no event, but a swing straight from one side to the other
    // presses the new side.
    if (now != direction && now != 0) {
        events.push_back(InputEvent::pad_button(now < 0 ? toward_minus : toward_plus));
    }
    direction = now;
}

std::vector<InputEvent> SdlGamepads::translate(const SDL_Event& event) {
    std::vector<InputEvent> events;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (pads_.count(event.cbutton.which) != 0) {
                if (const auto button = pad_button_of(event.cbutton.button)) {
                    events.push_back(InputEvent::pad_button(*button));
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto found = pads_.find(event.caxis.which);
            if (found == pads_.end()) {
                break;
            }
            // Each axis keeps its own direction, so a diagonal push gives two presses, one from
            // each axis's event.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                follow_stick(found->second.stick_x, event.caxis.value, pad_buttons::left, pad_buttons::right,
                             events);
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // The stick's y grows towards the player, as the room's does.
                follow_stick(found->second.stick_y, event.caxis.value, pad_buttons::up, pad_buttons::down,
                             events);
            }
            break;
        }
        default:
            break;
    }
    return events;
}

}  // namespace velune
