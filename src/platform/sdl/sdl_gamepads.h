// The gamepads, through SDL_GameController: each is opened when it is
// plugged in (or found at start) and closed when it goes, while the game runs.
// Its buttons A, B, X, Y, Start, Back, the right shoulder and the pad become
// the game's pad buttons; the left stick becomes the pad's four directions,
// once each time it is pushed past its dead zone, so that holding it repeats
// nothing.
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input_event.h"

namespace velune {

class SdlGamepads {
  public:
    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // The game's events for an SDL event: none for anything but a gamepad's.
    std::vector<InputEvent> translate(const SDL_Event& event);
    int open_count() const { return static_cast<int>(pads_.size()); }

    // A stick pushed this far from the middle (of 32767) counts as a
    // direction, and counts again only once it has come back within the
    // dead zone, so that a stick resting near the edge does not flicker.
    static constexpr int stick_pushed = 16000;
    static constexpr int stick_dead_zone = 8000;

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        int stick_x = 0;  // -1, 0 or 1: where the left stick points along each axis
        int stick_y = 0;
    };

    void open(int device_index);
    void close(SDL_JoystickID instance);
    static void follow_stick(int& direction, Sint16 value, int toward_minus, int toward_plus,
                             std::vector<InputEvent>& events);

    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace velune
