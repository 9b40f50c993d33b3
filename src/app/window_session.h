// Playing in a window: the SDL backends, the fixed 60-tick loop and the
// translation of SDL's events into the game's input.
#pragma once

#include "app/command_line.h"

namespace velune {

int run_window(const CommandLine& command_line);

}  // namespace velune
