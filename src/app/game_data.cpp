/*
 * Loads the catalogue and cast first, then the scripts that are checked against both, then the
 * credits. All the loaders share one fault list, and a fault does not stop the loading, so the
 * caller learns of trouble from that list.
 */
#include "app/game_data.h"

#include "content/credits_reader.h"

namespace velune {

ScriptVocabulary script_vocabulary(const CastTable& cast, const AssetCatalogue& catalogue) {
    ScriptVocabulary vocabulary;
    for (const CastRow& row : cast.rows()) {
        vocabulary.speakers.emplace(row.key);
    }
    vocabulary.backgrounds = catalogue.background_ids();
    vocabulary.tracks = catalogue.looping_tracks();
    // Lets the vocabulary's user tell empty sets in a catalogue that was read from sets left empty
    // because it was not.
    vocabulary.assets_known = catalogue.was_read();
    return vocabulary;
}

GameData load_game_data(const std::filesystem::path& folder) {
    GameData data;
    data.folder = folder;
    data.catalogue = AssetCatalogue::load(folder / "assets", data.faults);
    data.cast = CastTable::load(folder / "content" / "cast.txt", data.faults);
    for (const CastRow& row : data.cast.rows()) {
        // A catalogue that could not be read is one fault, already said.
        if (data.catalogue.was_read() && data.catalogue.sprite(row.portrait) == nullptr) {
            data.faults.push_back(ScriptFault{
                data.cast.file_name(), row.source_line,
                "the portrait '" + row.portrait + "' is no sprite of " + data.catalogue.file_name()});
        }
    }
    // The cast and catalogue must be loaded by now, since the vocabulary is built from them.
    data.scripts = ScriptLibrary::load(folder / "content" / "chapters",
                                       script_vocabulary(data.cast, data.catalogue), data.faults);
    data.credits = load_credits(folder / "content" / "credits.txt", data.faults);
    return data;
}

}  // namespace velune
