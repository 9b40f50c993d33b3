// The rooms before and after the story: the splash, the title, the main
// menu, the credits and the closing screen.
#pragma once

#include <string_view>
#include <vector>

#include "engine/room.h"

namespace velune {

class Store;
struct GameSettings;

inline constexpr std::string_view splash_room_name = "myroom_splash";
inline constexpr std::string_view title_room_name = "myroom_title";
inline constexpr std::string_view menu_room_name = "myroom_mainmenu";
inline constexpr std::string_view credits_room_name = "myroom_credits";
inline constexpr std::string_view staytuned_room_name = "myroom_staytuned";

// The size of every room, in room pixels.
inline constexpr double room_width = 800;
inline constexpr double room_height = 480;

std::vector<RoomDefinition> front_end_rooms(Store& store, const GameSettings& settings);

}  // namespace velune
