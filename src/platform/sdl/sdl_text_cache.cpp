/*
 * Turns a line's look into a texture once and hands the same texture back on later frames. On a
 * miss, the cache has the line rasterised and coloured in memory, uploads it and stores it under
 * the look's key. The cache owns its textures, so callers must not destroy them. Lookups stamp an
 * entry with the frame counter, and the end of each frame advances that counter and drops stale
 * entries.
 */
#include "platform/sdl/sdl_text_cache.h"

#include <algorithm>

#include "platform/sdl/shape_geometry.h"

namespace velune {

// The caller owns the returned surface and frees it.
SDL_Surface* render_coloured_line(const TextLineLook& look, TTF_Font* font) {
    if (look.text.empty()) {
        return nullptr;
    }
    SDL_Surface* white = TTF_RenderUTF8_Blended(font, look.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (white == nullptr) {
        return nullptr;
    }
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so the loop can
    // index them and leave alpha alone.
    SDL_Surface* line = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(white);
    if (line == nullptr) {
        return nullptr;
    }
    const float box_width = static_cast<float>(std::max(look.box_width, 1));
    const float box_height = static_cast<float>(std::max(look.box_height, 1));
    // Along a row the bilinear blend is a straight line from the colour at
    // the box's left edge to the colour at its right edge, so each row needs
    // only those two; a line of dialogue has a hundred thousand pixels.
    const auto channel = [](float left, float right, float u) {
        return static_cast<Uint8>(left + u * (right - left) + 0.5f);
    };
    SDL_LockSurface(line);
    for (int y = 0; y < line->h; ++y) {
        Uint8* row = static_cast<Uint8*>(line->pixels) + y * line->pitch;
        const float v = (look.top_in_box + y + 0.5f) / box_height;
        const BlendedColour left = blend_corners(look.colours, 0, v);
        const BlendedColour right = blend_corners(look.colours, 1, v);
        for (int x = 0; x < line->w; ++x) {
            // A line wider than its box would push u past 1 and the channel out of a byte's range.
            const float u = std::min((x + 0.5f) / box_width, 1.0f);
            Uint8* pixel = row + 4 * x;
            pixel[0] = channel(left.red, right.red, u);
            pixel[1] = channel(left.green, right.green, u);
            pixel[2] = channel(left.blue, right.blue, u);
        }
    }
    SDL_UnlockSurface(line);
    return line;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        // Textures belong to the renderer, so the cache must go before it does.
        SDL_DestroyTexture(entry.line.texture);
    }
}

LineTexture TextCache::line(const TextLineLook& look, TTF_Font* font) {
    if (look.text.empty()) {
        return {};
    }
    Key key = look.key();
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.last_frame = frame_;
        return found->second.line;
    }
    LineTexture made;
    if (SDL_Surface* surface = render_coloured_line(look, font)) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        made.width = surface->w;
        made.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (made.texture != nullptr) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed line is stored too, without a texture, so it is not rasterised again on each
    // request.
    entries_.emplace(std::move(key), Entry{made, frame_});
    return made;
}

void TextCache::end_frame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& item) {
        auto& entry = item.second;
        // A line last used in frame 10 is kept at 130 and destroyed at 131.
        if (frame_ - entry.last_frame <= frames_kept_unused) {
            return false;
        }
        SDL_DestroyTexture(entry.line.texture);
        return true;
    });
}

}  // namespace velune
