// Where savegame.ini lives: in --save-dir DIR when given, else in the place
// where the platform keeps the program's own files (on Linux under the XDG
// data folder), as SDL names it for the maker "Tolvary" and the game "Velune".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velune {

std::filesystem::path save_location(const std::optional<std::string>& save_folder);

}  // namespace velune
