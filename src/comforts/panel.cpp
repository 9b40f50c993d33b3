/*
 * By default a panel covers the whole room, far edges excluded.
 */
#include "comforts/panel.h"

#include "engine/room.h"

namespace velune {

bool Panel::covers(double x, double y) const {
    return x >= 0 && x < room_width && y >= 0 && y < room_height;
}

}  // namespace velune
