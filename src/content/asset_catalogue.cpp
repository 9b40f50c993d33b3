#include "content/asset_catalogue.h"

#include "engine/parse_number.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/text_lines.h"

namespace velune {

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
            const auto id = parse_number<double>(words[1]);
            if (!id || *id != static_cast<int>(*id)) {
                fault(line_number, "a background id is a whole number");
            } else if (!catalogue.backgrounds_.emplace(static_cast<int>(*id), words[2]).second) {
                fault(line_number, "background " + words[1] + " is listed twice");
            }
        } else if (kind == "sprite" && words.size() >= 7) {
            SpriteAsset sprite;
            const auto width = parse_number<double>(words[2]);
            const auto height = parse_number<double>(words[3]);
            const auto origin_x = parse_number<double>(words[4]);
            const auto origin_y = parse_number<double>(words[5]);
            if (!width || !height || !origin_x || !origin_y || *width <= 0 || *height <= 0) {
                fault(line_number, "sprite " + words[1] + " needs WIDTH HEIGHT ORIGIN_X ORIGIN_Y as numbers");
                return;
            }
            sprite.files.assign(words.begin() + 6, words.end());
            sprite.shape =
                SpriteShape{*width, *height, *origin_x, *origin_y, static_cast<int>(sprite.files.size())};
            sprite.source_line = line_number;
            if (!catalogue.sprites_.emplace(words[1], std::move(sprite)).second) {
                fault(line_number, "sprite " + words[1] + " is listed twice");
            }
        } else if ((kind == "music" || kind == "effect" || kind == "jingle") && words.size() == 3) {
            SoundAsset sound{words[2], kind == "music", kind != "effect", line_number};
            if (!catalogue.sounds_.emplace(words[1], std::move(sound)).second) {
                fault(line_number, "sound " + words[1] + " is listed twice");
            }
        } else if (kind == "font" && words.size() >= 4) {
            const auto size = parse_number<double>(words[2]);
            if (!size || *size <= 0) {
                fault(line_number, "font " + words[1] + " needs a size in pixels");
                return;
            }
            std::string family = words[3];
            for (std::size_t i = 4; i < words.size(); ++i) {
                family += " " + words[i];
            }
            catalogue.fonts_.emplace(words[1], FontAsset{*size, family, line_number});
        } else {
            fault(line_number, "cannot read this line; see the forms at the top of the catalogue");
        }
    });
    return catalogue;
}

AssetCatalogue AssetCatalogue::load(const std::filesystem::path& assets_folder,
                                    std::vector<ScriptFault>& faults) {
    const std::filesystem::path file = assets_folder / "catalogue.txt";
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        faults.push_back(ScriptFault{file.string(), 0, "the asset catalogue is missing"});
        AssetCatalogue empty;
        empty.folder_ = assets_folder;
        return empty;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    AssetCatalogue catalogue = read(text.str(), file.string(), faults);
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
