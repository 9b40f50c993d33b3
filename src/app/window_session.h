// Playing in a window: the game's data and a quick look at its files, then
// the SDL window and backends, and the game played in them until it ends or
// the window is closed. An asset that fails stops the game with a message
// naming it and its file.
#pragma once

#include "app/command_line.h"

namespace velune {

int run_window(const CommandLine& command_line);

}  // namespace velune
