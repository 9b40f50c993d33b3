// The asset catalogue: every background picture, sprite, track, effect and
// font of the game, by name, with the file that holds it, read from
// assets/catalogue.txt. It answers what a sprite's size, origin and
// sub-images are without loading any picture; pictures and sounds themselves
// are loaded by the backends, room by room, when first drawn or played.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/asset_book.h"
#include "engine/script_fault.h"

namespace velune {

class AssetCatalogue final : public AssetBook {
  public:
    // Reads the catalogue; faults name the catalogue's file and line.
    static AssetCatalogue read(std::string_view text, std::string_view file_name,
                               std::vector<ScriptFault>& faults);
    static AssetCatalogue load(const std::filesystem::path& assets_folder, std::vector<ScriptFault>& faults);

    std::optional<SpriteShape> shape(std::string_view sprite) const override;

    const std::map<int, std::string>& backgrounds() const override { return backgrounds_; }
    int background_line(int id) const override {
        const auto found = background_lines_.find(id);
        return found == background_lines_.end() ? 0 : found->second;
    }
    const std::map<std::string, SpriteAsset, std::less<>>& sprites() const override { return sprites_; }
    const std::map<std::string, SoundAsset, std::less<>>& sounds() const override { return sounds_; }
    const std::map<std::string, FontAsset, std::less<>>& fonts() const override { return fonts_; }
    const SpriteAsset* sprite(std::string_view name) const override;
    const SoundAsset* sound(std::string_view name) const override;
    const FontAsset* font(std::string_view name) const override;
    const std::filesystem::path& folder() const override { return folder_; }
    const std::string& file_name() const override { return file_name_; }

    // Whether the catalogue's file was read: without it, nothing can be
    // said of the assets the scripts name.
    bool was_read() const { return was_read_; }

    // The background ids and looping tracks that a chapter script may name.
    std::set<int> background_ids() const;
    std::set<std::string, std::less<>> looping_tracks() const;

  private:
    std::filesystem::path folder_;
    std::string file_name_;
    bool was_read_ = true;
    std::map<int, std::string> backgrounds_;
    std::map<int, int> background_lines_;
    std::map<std::string, SpriteAsset, std::less<>> sprites_;
    std::map<std::string, SoundAsset, std::less<>> sounds_;
    std::map<std::string, FontAsset, std::less<>> fonts_;
};

}  // namespace velune
