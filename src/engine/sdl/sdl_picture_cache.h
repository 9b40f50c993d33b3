// The pictures of the game as textures. Every picture is an SVG, rasterised
// with SDL_image at the size it is drawn in output pixels, when it is first
// drawn; a new output scale rasterises it anew, so pictures stay sharp on a
// large window. The least recently drawn pictures are let go once the cache
// holds more pixels than its budget.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace velune {

class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, std::filesystem::path assets_folder);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture of the picture in `file` (relative to the assets folder) at
    // width x height output pixels. Throws an AssetFailure naming `asset` and
    // the file when the picture does not decode.
    SDL_Texture* texture(const std::string& asset, const std::string& file, int width, int height);

    // Lets go of every texture, as when the output's scale has changed and
    // every picture is wanted at a new size.
    void forget_all();

    std::int64_t pixels_held() const { return pixels_held_; }
    static constexpr std::int64_t pixel_budget = 32'000'000;

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::int64_t pixels = 0;
        std::uint64_t last_use = 0;
    };
    void let_go_of_the_oldest();

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::map<std::string, Entry> entries_;
    std::int64_t pixels_held_ = 0;
    std::uint64_t uses_ = 0;
};

// Rasterises an SVG file to a surface of width x height pixels (0 x 0: its
// own size). Throws an AssetFailure naming the asset and the file.
SDL_Surface* rasterise_svg(const std::string& asset, const std::filesystem::path& file, int width,
                           int height);

}  // namespace velune
