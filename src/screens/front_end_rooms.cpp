/*
 * Collects the five front-end rooms' definitions in one list. The menu's and the credits'
 * definitions keep references to store, settings and credits, so the caller must keep those alive
 * as long as the list's rooms.
 */
#include "screens/front_end_rooms.h"

#include "screens/credits_room.h"
#include "screens/main_menu_room.h"
#include "screens/splash_room.h"
#include "screens/staytuned_room.h"
#include "screens/title_room.h"

namespace velune {

std::vector<RoomDefinition> front_end_rooms(Store& store, const GameSettings& settings,
                                            const std::string& credits) {
    std::vector<RoomDefinition> rooms;
    rooms.push_back(splash_room());
    rooms.push_back(title_room());
    rooms.push_back(main_menu_room(store));
    rooms.push_back(credits_room(settings, credits));
    rooms.push_back(staytuned_room());
    return rooms;
}

}  // namespace velune
