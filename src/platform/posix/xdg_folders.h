// The XDG base folders the game keeps its files in, and its own folder in
// them. A base folder is the one its variable names ($XDG_DATA_HOME,
// $XDG_CACHE_HOME); a variable that is unset, empty or not an absolute path
// counts as unset, as the XDG rules ask, and the folder is then its usual
// place under $HOME. When neither names an absolute folder there is none,
// so nothing of the game's is ever written relative to the working folder.
#pragma once

#include <filesystem>
#include <optional>

namespace velune {

// The base folder named by `xdg_variable`'s value, else by `home` and the
// folder `under_home` in it; nothing when neither is an absolute path.
std::optional<std::filesystem::path> xdg_base_folder(const char* xdg_variable, const char* home,
                                                     const std::filesystem::path& under_home);

// The game's own folder in a base folder: the maker "Tolvary", then the game "Velune".
std::filesystem::path game_folder_in(const std::filesystem::path& base);

}  // namespace velune
