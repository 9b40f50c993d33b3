/*
 * Goes through the catalogue's backgrounds, sprites, sounds and fonts, in that order, and appends
 * a fault for each file or font family that cannot be had. The files share one lambda, which looks
 * at each under its kind's size limit, while the fonts are asked of a single FontLocator. A fault
 * does not end the run, so one call gathers them all behind whatever the caller's list already
 * held.
 */
#include "platform/sdl/asset_file_check.h"

#include <filesystem>

#include "engine/outside_file.h"
#include "platform/sdl/asset_file.h"
#include "platform/sdl/font_locator.h"

namespace velune {

void check_asset_files(const AssetBook& catalogue, std::vector<ScriptFault>& faults, MusicFiles music) {
    // What stands there is looked at, never read: a FIFO or a device is
    // named as what it is.
    const auto check_file = [&](const std::string& asset, int line, const std::string& file,
                                std::size_t largest) {
        const std::filesystem::path path = catalogue.folder() / file;
        const OutsideFile there = look_at_outside_file(path, largest);
        if (there.outcome == OutsideFile::Outcome::missing) {
            faults.push_back(asset_fault(catalogue, line, asset, path, "the file is missing"));
        } else if (!there.is_read()) {
            faults.push_back(
                asset_fault(catalogue, line, asset, path, "the file cannot be read: " + there.reason));
        }
    };
    for (const auto& [id, file] : catalogue.backgrounds()) {
        check_file("background " + std::to_string(id), catalogue.background_line(id), file,
                   largest_picture_file);
    }
    for (const auto& [name, sprite] : catalogue.sprites()) {
        // Each file is looked at by itself: a sprite with two files missing gives two faults, both
        // at the sprite's one source line.
        for (const std::string& file : sprite.files) {
            check_file(name, sprite.source_line, file, largest_picture_file);
        }
    }
    for (const auto& [name, sound] : catalogue.sounds()) {
        // Effects are looked for in either mode; only sounds marked as music are passed over.
        if (music == MusicFiles::with_the_data || !sound.music) {
            check_file(name, sound.source_line, sound.file, largest_sound_file);
        }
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
