/*
 * Turns SVG files into textures on demand and keeps them keyed by file and pixel size. A miss
 * rasterises the file to a surface, uploads it, then evicts the least recently used entries until
 * the total fits the budget. The cache owns its textures, so a returned pointer holds only until a
 * later call evicts it.
 */
#include "engine/sdl/sdl_picture_cache.h"

#include <SDL_image.h>

#include "engine/sdl/asset_failure.h"

namespace velune {

SDL_Surface* rasterise_svg(const std::string& asset, const std::filesystem::path& file, int width,
                           int height) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr) {
        throw AssetFailure(asset, file.string(), std::string("the file cannot be read: ") + SDL_GetError());
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    // The SVG loader leaves the source open, so it is closed here, before the check, on success
    // and failure alike.
    SDL_RWclose(source);
    if (surface == nullptr) {
        throw AssetFailure(asset, file.string(),
                           std::string("the picture does not decode: ") + IMG_GetError());
    }
    return surface;
}

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path assets_folder)
    : renderer_(renderer), folder_(std::move(assets_folder)) {}

PictureCache::~PictureCache() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* PictureCache::texture(const std::string& asset, const std::string& file, int width, int height) {
    // Zero would ask the rasteriser for the file's own size, and the key and pixel count would
    // then not match the texture.
    width = std::max(width, 1);
    height = std::max(height, 1);
    const std::string key = file + '@' + std::to_string(width) + 'x' + std::to_string(height);
    ++uses_;
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.last_use = uses_;
        return found->second.texture;
    }
    SDL_Surface* surface = rasterise_svg(asset, folder_ / file, width, height);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        throw AssetFailure(asset, (folder_ / file).string(),
                           std::string("the picture does not fit in a texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::int64_t pixels = std::int64_t{width} * height;
    entries_.emplace(key, Entry{texture, pixels, uses_});
    pixels_held_ += pixels;
    // The new entry has the highest use number, so it goes last, and a single picture over the
    // budget stays. With 30,000,000 pixels held, adding 2000 x 1500 makes 33,000,000 and evicts
    // the oldest.
    while (pixels_held_ > pixel_budget && entries_.size() > 1) {
        let_go_of_the_oldest();
    }
    return texture;
}

void PictureCache::let_go_of_the_oldest() {
    auto oldest = entries_.begin();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.last_use < oldest->second.last_use) {
            oldest = entry;
        }
    }
    SDL_DestroyTexture(oldest->second.texture);
    pixels_held_ -= oldest->second.pixels;
    entries_.erase(oldest);
}

}  // namespace velune
