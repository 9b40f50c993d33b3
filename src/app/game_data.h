// Everything the game reads before it starts: the asset catalogue, the cast,
// the sixteen chapter scripts and the credits, from the data folder (which
// holds content/ and assets/), with every fault found on the way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/asset_catalogue.h"
#include "content/script_library.h"
#include "story/cast_table.h"

namespace velune {

struct GameData {
    std::filesystem::path folder;
    AssetCatalogue catalogue;
    CastTable cast;
    ScriptLibrary scripts;
    std::string credits;
    std::vector<ScriptFault> faults;

    bool ok() const { return faults.empty(); }
};

GameData load_game_data(const std::filesystem::path& folder);
// What a chapter script may name, from the cast table and the catalogue.
ScriptVocabulary script_vocabulary(const CastTable& cast, const AssetCatalogue& catalogue);

}  // namespace velune
