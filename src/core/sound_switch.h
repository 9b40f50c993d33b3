// The sound switch: the play state's `sound_on` and the master gain turned off and on
// together, by the main menu's sound button and by the M key in any room.
#pragma once

namespace velune {

class Store;
class Runtime;

// From on to off or from off to on.
void toggle_sound(Store& store, Runtime& runtime);

}  // namespace velune
