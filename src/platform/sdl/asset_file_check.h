// The quick check that the game makes before its window opens: every file
// of the catalogue is there and every font family is installed. Decoding
// every picture and sound is left to `velune check`; a picture that turns
// out not to decode later stops the game with a message all the same.
#pragma once

#include <vector>

#include "engine/asset_book.h"
#include "engine/script_fault.h"

namespace velune {

// Where the files of the music and the jingles are: with the rest of the
// data, or fetched when first wanted (the browser's page), so not looked for
// here.
enum class MusicFiles { with_the_data, fetched_later };

void check_asset_files(const AssetBook& catalogue, std::vector<ScriptFault>& faults,
                       MusicFiles music = MusicFiles::with_the_data);

}  // namespace velune
