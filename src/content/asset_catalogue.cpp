#include "content/asset_catalogue.h"

#include <optional>

#include "engine/outside_file.h"
#include "engine/parse_number.h"
#include "engine/text_lines.h"

namespace velune {

namespace {

// The bounds of the sizes and origins that a sprite or a font may give, in
// room pixels: far beyond any picture of an 800 x 480 room, and small enough
// that every size scaled to a real window stays an int.
constexpr int largest_size = 4096;

// A whole number from `low` to `high`, read as an int, or nothing.
std::optional<double> whole_number(std::string_view text, int low, int high) {
    const auto value = parse_number<int>(text);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<double>(*value);
}

}  // namespace

AssetCatalogue AssetCatalogue::read(std::string_view text, std::string_view file_name,
                                    std::vector<ScriptFault>& faults) {
    AssetCatalogue catalogue;
    catalogue.file_name_ = file_name;
    const auto fault = [&](int line, std::string message) {
        faults.push_back(ScriptFault{std::string(file_name), line, std::move(message)});
    };
    for_each_line(text, [&](int line_number, std::string_view line) {
        const std::vector<std::string_view> pieces = split_words(line);
        const std::vector<std::string> words(pieces.begin(), pieces.end());
        if (words.empty() || words[0].front() == '#') {
            return;
        }
        const std::string& kind = words[0];
        if (kind == "background" && words.size() == 3) {
            const auto id = parse_number<int>(words[1]);
            if (!id || *id < 0) {
                fault(line_number, "a background id is a whole number, 0 or more");
            } else if (!catalogue.backgrounds_.emplace(*id, words[2]).second) {
                fault(line_number, "background " + words[1] + " is listed twice");
            } else {
                catalogue.background_lines_.emplace(*id, line_number);
            }
        } else if (kind == "sprite" && words.size() >= 7) {
            SpriteAsset sprite;
            const auto width = whole_number(words[2], 1, largest_size);
            const auto height = whole_number(words[3], 1, largest_size);
            const auto origin_x = whole_number(words[4], -largest_size, largest_size);
            const auto origin_y = whole_number(words[5], -largest_size, largest_size);
            if (!width || !height || !origin_x || !origin_y) {
                fault(line_number,
                      "sprite " + words[1] + " needs WIDTH HEIGHT ORIGIN_X ORIGIN_Y as whole numbers: " +
                          "sizes from 1 to " + std::to_string(largest_size) + ", origins from -" +
                          std::to_string(largest_size) + " to " + std::to_string(largest_size));
                return;
            }
            sprite.files.assign(words.begin() + 6, words.end());
            sprite.shape =
                SpriteShape{*width, *height, *origin_x, *origin_y, static_cast<int>(sprite.files.size())};
            sprite.source_line = line_number;
            if (!catalogue.sprites_.emplace(words[1], std::move(sprite)).second) {
                fault(line_number, "sprite " + words[1] + " is listed twice");
            }
        } else if ((kind == "music" || kind == "effect" || kind == "voice" || kind == "jingle") &&
                   words.size() == 3) {
            const bool effect = kind == "effect" || kind == "voice";
            SoundAsset sound{words[2], kind == "music", !effect, line_number, kind == "voice"};
            if (!catalogue.sounds_.emplace(words[1], std::move(sound)).second) {
                fault(line_number, "sound " + words[1] + " is listed twice");
            }
        } else if (kind == "font" && words.size() >= 4) {
            const auto size = whole_number(words[2], 1, largest_size);
            if (!size) {
                fault(line_number, "font " + words[1] + " needs a size in pixels, a whole number from 1 to " +
                                       std::to_string(largest_size));
                return;
            }
            std::string family = words[3];
            for (std::size_t i = 4; i < words.size(); ++i) {
                family += " " + words[i];
            }
            if (!catalogue.fonts_.emplace(words[1], FontAsset{*size, family, line_number}).second) {
                fault(line_number, "font " + words[1] + " is listed twice");
            }
        } else {
            fault(line_number, "cannot read this line; see the forms at the top of the catalogue");
        }
    });
    return catalogue;
}

AssetCatalogue AssetCatalogue::load(const std::filesystem::path& assets_folder,
                                    std::vector<ScriptFault>& faults) {
    const std::filesystem::path file = assets_folder / "catalogue.txt";
    const std::optional<std::string> text = read_data_file(file, "the asset catalogue", faults);
    if (!text) {
        AssetCatalogue empty;
        empty.folder_ = assets_folder;
        empty.was_read_ = false;
        return empty;
    }
    AssetCatalogue catalogue = read(*text, file.string(), faults);
    catalogue.folder_ = assets_folder;
    return catalogue;
}

std::optional<SpriteShape> AssetCatalogue::shape(std::string_view sprite_name) const {
    const SpriteAsset* found = sprite(sprite_name);
    if (found == nullptr) {
        return std::nullopt;
    }
    return found->shape;
}

const SpriteAsset* AssetCatalogue::sprite(std::string_view name) const {
    // Points into the map, so it stays good only as long as this catalogue; an unknown name gives
    // null.
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

const SoundAsset* AssetCatalogue::sound(std::string_view name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : &found->second;
}

const FontAsset* AssetCatalogue::font(std::string_view name) const {
    const auto found = fonts_.find(name);
    return found == fonts_.end() ? nullptr : &found->second;
}

std::set<int> AssetCatalogue::background_ids() const {
    std::set<int> ids;
    for (const auto& [id, file] : backgrounds_) {
        ids.insert(id);
    }
    return ids;
}

std::set<std::string, std::less<>> AssetCatalogue::looping_tracks() const {
    std::set<std::string, std::less<>> tracks;
    for (const auto& [name, sound] : sounds_) {
        if (sound.looping) {
            tracks.insert(name);
        }
    }
    return tracks;
}

}  // namespace velune
