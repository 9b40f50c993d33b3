// Reading a chapter script again while the game runs, for a writer who
// plays with --watch: the new script takes the old one's place only when it
// reads without a fault, and the chapter on show starts again at the frame
// that was on show, so the writer sees the edit at once.
#pragma once

#include <vector>

#include "engine/script_fault.h"

namespace velune {

class VeluneGame;
struct GameData;

// Reads chapter `number` from its file in `data`'s folder. On a fault, adds
// every fault to `faults` and leaves the game as it was. Otherwise the new
// script replaces the old in `data` (which `game` plays from), and if that
// chapter is on show, it starts again and plays up to the frame that was on
// show, answering as the player last answered; the end picture gives way to
// the last frame before it, so nothing is saved again.
void reload_chapter(VeluneGame& game, GameData& data, int number, std::vector<ScriptFault>& faults);

}  // namespace velune
