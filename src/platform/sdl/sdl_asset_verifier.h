// Checks that every asset in the catalogue has its file and that the file
// decodes, adding a fault naming the asset and the file for each that does
// not. The decoding is the platform's: the SDL build checks pictures, sounds
// and fonts with the same loaders the game plays them with.
#pragma once

#include <vector>

#include "engine/asset_book.h"
#include "engine/script_fault.h"

namespace velune {

void verify_assets(const AssetBook& catalogue, std::vector<ScriptFault>& faults);

}  // namespace velune
