// The rooms before and after the story: the splash, the title, the main
// menu, the credits and the closing screen.
#pragma once

#include <string>
#include <vector>

#include "core/room_names.h"
#include "engine/room.h"

namespace velune {

class Store;
struct GameSettings;

// `credits` is the text of the credits panel.
std::vector<RoomDefinition> front_end_rooms(Store& store, const GameSettings& settings,
                                            const std::string& credits);

}  // namespace velune
