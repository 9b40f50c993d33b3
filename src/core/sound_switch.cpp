/*
 * Flips the stored volume between exactly 0 and 1, passing the same number to the runtime as
 * master gain.
 */
#include "core/sound_switch.h"

#include "core/store.h"
#include "engine/runtime.h"

namespace velune {

void toggle_sound(Store& store, Runtime& runtime) {
    if (store.master_volume == 0) {
        store.master_volume = 1;
        runtime.set_master_gain(1);
    } else if (store.master_volume == 1) {
        store.master_volume = 0;
        runtime.set_master_gain(0);
    }
}

}  // namespace velune
