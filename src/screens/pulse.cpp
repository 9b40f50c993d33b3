/*
 * Steps both scales one tick and turns the direction afterwards, so a turn takes hold from the
 * next tick on.
 */
#include "screens/pulse.h"

namespace velune {

void Pulse::step(const PulseShape& shape) {
    if (grow == 0) {
        x_scale += shape.x_step;
        y_scale += shape.y_step;
    } else if (grow == 1) {
        x_scale -= shape.x_step;
        y_scale -= shape.y_step;
    }
    if (x_scale > shape.upper) {
        grow = 1;
    }
    if (x_scale < shape.lower) {
        grow = 0;
    }
}

}  // namespace velune
