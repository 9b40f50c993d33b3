/*
 * Draws what the constructor chose: a colour sets ground_ and fills the room, while a sprite
 * leaves ground_ empty and goes through draw_self().
 */
#include "screens/backdrop.h"

#include "screens/front_end_rooms.h"

namespace velune {

Backdrop::Backdrop(std::string backdrop_sprite) : Object("backdrop") {
    sprite = std::move(backdrop_sprite);
}

Backdrop::Backdrop(Colour ground) : Object("backdrop"), ground_(ground) {}

void Backdrop::on_draw(Canvas& canvas) {
    if (ground_) {
        // The canvas keeps the opacity of earlier drawing, so it is set before the fill.
        canvas.set_draw_opacity(1);
        canvas.rectangle(0, 0, room_width, room_height, *ground_, false);
    } else {
        draw_self(canvas);
    }
}

}  // namespace velune
