// How the game lights the control that the keyboard or gamepad focus is on,
// or that the pointer is over: a warm glow round the control's own area,
// drawn over whatever the control shows and never moving it.
#pragma once

#include "engine/canvas.h"
#include "engine/object.h"

namespace velune {

// Leaves the current font and the draw opacity as it found them.
void draw_control_highlight(Canvas& canvas, const Object& control);
// The same round a control that is no object, such as a panel's.
void draw_area_highlight(Canvas& canvas, const Area& area);

}  // namespace velune
