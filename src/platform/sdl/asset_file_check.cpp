/*
 * Collects a fault for each catalogue file that is missing and each font family that cannot be
 * found. It goes on after a fault, so one run lists them all, and it appends to the caller's list
 * without clearing it.
 */
#include "platform/sdl/asset_file_check.h"

#include <filesystem>

#include "platform/sdl/font_locator.h"

namespace velune {

void check_asset_files(const AssetBook& catalogue, std::vector<ScriptFault>& faults) {
    const auto check_file = [&](const std::string& asset, const std::string& file) {
        const std::filesystem::path path = catalogue.folder() / file;
        std::error_code ignored;
        // With the error code a failed lookup does not throw; it counts as missing, as a folder at
        // that path does.
        if (!std::filesystem::is_regular_file(path, ignored)) {
            // This fault names the missing file itself, with 0 for the line; the font faults below
            // point to the catalogue and the font's line in it.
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
    // One reading of fontconfig's configuration serves every font.
    FontLocator fonts;
    for (const auto& [name, font] : catalogue.fonts()) {
        if (!fonts.find(font.family)) {
            faults.push_back(ScriptFault{catalogue.file_name(), font.source_line,
                                         name + ": the font family \"" + font.family +
                                             "\" is not installed (fontconfig does not know it)"});
        }
    }
}

}  // namespace velune
