// Rasterised pictures kept on disk between runs, so that a picture shown at a
// size it was shown at before is read back as a PNG instead of rasterised
// from its SVG again. The folder is "pictures" in the game's folder in the XDG
// cache folder ($XDG_CACHE_HOME or ~/.cache, as xdg_folders.h reads them).
// An entry is named after the SVG's path, its size and time of change and the
// size it was rasterised at, so an edited picture is never read from an old
// entry; it is written beside its place and renamed into it, so it is never
// seen half-written. An entry that does not read back whole as a picture
// kept for the size asked for, of the size the rasteriser made then
// (kept_picture.h), is ignored and rewritten: one that is not a regular file,
// far too large, damaged, of another size or not of the game's making.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace velune {

// The folder for the game's rasterised pictures named by these two variables
// of the environment, if any. It is not made here.
std::optional<std::filesystem::path> picture_disk_cache_folder(const char* xdg_cache_home, const char* home);

class PictureDiskCache {
  public:
    // Readies SDL_image's PNG codec here, so that the picture worker and the
    // game's thread never both do it at once on first use.
    explicit PictureDiskCache(std::filesystem::path folder);

    // The picture of `svg` rasterised at width x height, as kept by an earlier
    // run; nullptr when there is none or it does not read back whole.
    SDL_Surface* find(const std::filesystem::path& svg, int width, int height) const;
    // Keeps the picture of `svg` rasterised at width x height. A picture that
    // cannot be kept (a full disk, a folder that cannot be made) is simply
    // rasterised again next time.
    void keep(const std::filesystem::path& svg, int width, int height, SDL_Surface* picture) const;
    // Lets go of the entries written longest ago while the folder holds more
    // than `budget_bytes`, and of what a writer killed while writing left.
    void trim(std::uintmax_t budget_bytes) const;
    static constexpr std::uintmax_t disk_budget_bytes = 256ULL * 1024 * 1024;

  private:
    // Where the entry for `svg` at that size lives; nothing when the SVG
    // cannot be looked at.
    std::optional<std::filesystem::path> entry(const std::filesystem::path& svg, int width, int height) const;

    std::filesystem::path folder_;
};

}  // namespace velune
