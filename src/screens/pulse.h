// The slow breathing of a title: the scale grows by a fixed step every tick
// until the horizontal scale passes the upper bound, then shrinks until it
// falls below the lower bound, and so on. Only the horizontal scale turns it.
#pragma once

#include "screens/exact_decimal.h"

namespace velune {

struct PulseShape {
    ExactDecimal x_step;
    ExactDecimal y_step;
    ExactDecimal upper;  // growing turns to shrinking above this horizontal scale
    ExactDecimal lower;  // shrinking turns to growing below it
};

struct Pulse {
    // One tick of the pulse.
    void step(const PulseShape& shape);

    int grow = 0;  // 0 growing, 1 shrinking
    ExactDecimal x_scale{1};
    ExactDecimal y_scale{1};
};

}  // namespace velune
