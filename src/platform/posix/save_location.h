// Where the save file lives: in --save-dir DIR when given, else in the game's
// folder in the XDG data folder ($XDG_DATA_HOME or ~/.local/share, as
// xdg_folders.h reads them). The place is always an absolute path, so
// starting the game from another folder finds the same save. When no folder
// can be had or made, there is none: the game is played without saving, and
// says so once. A folder that is there but cannot be written in is still
// read from (it says once that progress cannot be saved).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace velune {

// The XDG data folder named by these two variables of the environment, if any.
std::optional<std::filesystem::path> data_home(const char* xdg_data_home, const char* home);

// The folder for the game's own files, made if it is not there yet; nothing
// (after a message to `report`) when there is none.
std::optional<std::filesystem::path> save_folder(const std::optional<std::string>& requested,
                                                 std::ostream& report);
// The save file `file_name` in the save folder.
std::optional<std::filesystem::path> save_location(const std::optional<std::string>& requested,
                                                   std::string_view file_name);

}  // namespace velune
