// The names of keys, as SDL names them (`SDL_GetKeyName`: "A", "Return",
// "PageUp", "Left Ctrl", "F1", "="...), and the game's virtual-key codes
// they stand for. The input file of a headless run and the window's keyboard
// both go through this one table, so a key is known by the same name
// everywhere.
#pragma once

#include <optional>
#include <string_view>

namespace velune {

// The virtual-key code of a key name, compared without regard to letter case;
// a number from 1 to 255 is taken as the code itself. Nothing for a name the
// game does not know.
std::optional<int> key_code_named(std::string_view name);

// The name of a virtual-key code, as key_code_named() reads it back; empty
// for a code the table does not hold.
std::string_view key_name(int code);

}  // namespace velune
