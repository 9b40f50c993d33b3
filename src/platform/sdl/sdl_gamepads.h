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

    // Starts SDL's game controllers, whose plugged-in pads then arrive as
    // events (the window does it once its first frame is on the screen, so
    // that the frame never waits on the search for them). False, with SDL's
    // reason, when they cannot start: the game then plays without pads.
    bool start_reading();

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
    bool reading_ = false;
};

}  // namespace velune
