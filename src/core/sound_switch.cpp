/*
 * Flips the stored flag, then sets the gain from its new value.
 */
#include "core/sound_switch.h"

#include "core/store.h"
#include "engine/runtime.h"

namespace velune {

void toggle_sound(Store& store, Runtime& runtime) {
    store.sound_on = !store.sound_on;
    runtime.set_master_gain(store.sound_on ? 1 : 0);
}

}  // namespace velune
