/*
 * Checks that the files the catalogue names for backgrounds, sprites and sounds exist as regular
 * files, adding a fault to the caller's list for each miss; it does not open or decode them.
 */
#include <filesystem>

#include "app/asset_verifier.h"

namespace velune {

void verify_assets(const AssetCatalogue& catalogue, std::vector<ScriptFault>& faults) {
    const auto check_file = [&](const std::string& asset, const std::string& file) {
        const std::filesystem::path path = catalogue.folder() / file;
        if (!std::filesystem::is_regular_file(path)) {
            faults.push_back(ScriptFault{path.string(), 0, asset + ": the file is missing"});
        }
    };
    for (const auto& [id, file] : catalogue.backgrounds()) {
        check_file("background " + std::to_string(id), file);
    }
    for (const auto& [name, sprite] : catalogue.sprites()) {
        for (const std::string& file : sprite.files) {
            check_file(name, file);
        }
    }
    for (const auto& [name, sound] : catalogue.sounds()) {
        check_file(name, sound.file);
    }
}

}  // namespace velune
