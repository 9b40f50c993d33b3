// Which of a room's controls the keyboard or gamepad focus moves to next.
// Controls are taken in reading order: row by row from the top, and from
// left to right within a row; the focus wraps round at either end. And why
// a control is lit.
#pragma once

#include <vector>

#include "engine/object.h"

namespace velune {

enum class FocusStep { next, previous };

// Why a control is lit: the keyboard or gamepad focus is on it, or the
// pointer is over it. The two are lit differently, so both can be told apart.
enum class ControlLight { focus, hover };

// The controls that have an area, in reading order. A control joins the row
// of the one above it when its centre lies within that one's height.
std::vector<Object*> in_reading_order(const std::vector<Object*>& controls);

// The control the focus moves to from `focused` (nothing focused yet: the
// first control going forward, the last going back); nothing when there are
// no controls.
Object* step_focus(const std::vector<Object*>& ordered, const Object* focused, FocusStep step);

}  // namespace velune
