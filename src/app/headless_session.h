// A headless run: N ticks with no window, no audio device and no sleeping,
// fed from an input file, writing the trace, and pictures or display lists of
// chosen ticks.
#pragma once

#include "app/command_line.h"

namespace velune {

int run_headless(const CommandLine& command_line);

}  // namespace velune
