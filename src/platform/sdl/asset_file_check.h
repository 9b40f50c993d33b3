// The quick check that the game makes before its window opens: every file
// of the catalogue is there and every font family is installed. Decoding
// every picture and sound is left to `velune check`; a picture that turns
// out not to decode later stops the game with a message all the same.
#pragma once

#include <vector>

#include "engine/asset_book.h"
#include "engine/script_fault.h"

namespace velune {

void check_asset_files(const AssetBook& catalogue, std::vector<ScriptFault>& faults);

}  // namespace velune
