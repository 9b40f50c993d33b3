#include "app/game_data.h"

#include <cstdlib>

#include "story/cast_table.h"
#include "velune_build_settings.h"

namespace velune {

std::filesystem::path data_folder(const std::optional<std::string>& requested) {
    if (requested) {
        return *requested;
    }
    if (const char* from_environment = std::getenv("VELUNE_DATA"); from_environment && *from_environment) {
        return from_environment;
    }
    return VELUNE_DEFAULT_DATA_DIR;
}

ScriptVocabulary script_vocabulary(const AssetCatalogue& catalogue) {
    ScriptVocabulary vocabulary;
    for (const CastRow& row : cast_table()) {
        vocabulary.speakers.emplace(row.key);
    }
    vocabulary.backgrounds = catalogue.background_ids();
    vocabulary.tracks = catalogue.looping_tracks();
    return vocabulary;
}

GameData load_game_data(const std::filesystem::path& folder) {
    GameData data;
    data.folder = folder;
    data.catalogue = AssetCatalogue::load(folder / "assets", data.faults);
    data.scripts =
        ScriptLibrary::load(folder / "content" / "chapters", script_vocabulary(data.catalogue), data.faults);
    return data;
}

}  // namespace velune
