// How the game lights the control that the keyboard or gamepad focus is on,
// or that the pointer is over: a smooth glow round the control's own outline
// (round for a round control, the plate itself for an answer), drawn over
// whatever the control shows and never moving it. The focus glows teal, the
// second accent of the game, which stands out on the violet plates and the
// sunset alike, with a fine bright line hugging the control; the pointer's
// control glows softly in the plates' silver-pink, without the line.
#pragma once

#include "engine/canvas.h"
#include "engine/control_focus.h"
#include "engine/object.h"

namespace velune {

// Leaves the current font and the draw opacity as they were.
void draw_control_highlight(Canvas& canvas, const Object& control, ControlLight light);
// The same round an outline that is no object's, such as a panel control's.
void draw_outline_highlight(Canvas& canvas, const ControlOutline& outline, ControlLight light);
// A panel control's area, its corners rounded as a plate's are.
void draw_area_highlight(Canvas& canvas, const Area& area, ControlLight light = ControlLight::focus);

}  // namespace velune
