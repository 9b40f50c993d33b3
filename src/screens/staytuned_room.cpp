/*
 * No timer or update here ends the screen: it stays until a press, wherever it lands, moves on to
 * the title room, whose own title object then stops the music still playing from before.
 */
#include "screens/staytuned_room.h"

#include "engine/runtime.h"
#include "screens/backdrop.h"
#include "screens/front_end_rooms.h"

namespace velune {

StayTunedTitle::StayTunedTitle() : Object("menu_title_staytuned") {
    sprite = "spr_menu_title_staytuned";
}

void StayTunedTitle::on_press_anywhere(double, double) {
    runtime().goto_room(title_room_name);
}

RoomDefinition staytuned_room() {
    return RoomDefinition{std::string(staytuned_room_name), {}, [](Runtime& runtime) {
                              runtime.create<Backdrop>(0, 0, backdrop_depth, "spr_backdrop_staytuned");
                              runtime.create<StayTunedTitle>(400, 220, 0);
                          }};
}

}  // namespace velune
