#include "app/game_data.h"

#include "story/cast_table.h"

namespace velune {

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
