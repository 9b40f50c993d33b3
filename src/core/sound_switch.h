// The sound switch: `master_volume` and the master gain turned off and on
// together, by the main menu's sound button and by the M key in any room.
#pragma once

namespace velune {

class Store;
class Runtime;

// From on to off or from off to on; a value that is neither is left alone.
void toggle_sound(Store& store, Runtime& runtime);

}  // namespace velune
