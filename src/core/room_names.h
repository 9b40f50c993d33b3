// The name of every room of the game, once, for the rooms that define them
// and for everything that moves between them or asks where the game is.
#pragma once

#include <string_view>

namespace velune {

inline constexpr std::string_view splash_room_name = "myroom_splash";  // where the game starts
inline constexpr std::string_view title_room_name = "myroom_title";
inline constexpr std::string_view menu_room_name = "myroom_mainmenu";
inline constexpr std::string_view credits_room_name = "myroom_credits";
inline constexpr std::string_view chapter_room_name = "rm_chapter";
// The closing screen, once every chapter has been played.
inline constexpr std::string_view staytuned_room_name = "myroom_staytuned";

}  // namespace velune
