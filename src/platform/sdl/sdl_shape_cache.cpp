/*
 * Keeps the textures of rounded shapes from frame to frame. A request becomes a key made from the
 * look; a hit returns the stored texture and stamps it with the current frame number, while a miss
 * rasterises the pixels and uploads them. The number advances only in end_frame(), so that has to
 * run once per drawn frame for unused shapes to age.
 */
#include "platform/sdl/sdl_shape_cache.h"

namespace velune {

ShapeCache::ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}

ShapeCache::~ShapeCache() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.shape.texture);
    }
}

ShapeCache::Key ShapeCache::key_of(const ShapeLook& look) {
    const auto hex = [](Colour c) {
        return static_cast<std::uint32_t>((c.red << 16) | (c.green << 8) | c.blue);
    };
    const RoundedBox& box = look.box;
    // What alters the pixels has to be in the key, or a changed look would get an old texture.
    return Key{static_cast<int>(look.paint),
               box.left,
               box.top,
               box.right,
               box.bottom,
               box.top_radius,
               box.bottom_radius,
               look.width,
               hex(look.colour),
               look.opacity,
               hex(look.bottom_colour),
               look.bottom_opacity};
}

ShapeTexture ShapeCache::shape(const ShapeLook& look) {
    const Key key = key_of(look);
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
        found->second.last_frame = frame_;
        return found->second.shape;
    }
    const ShapePixels pixels = draw_shape_pixels(look);
    ShapeTexture made;
    if (pixels.width > 0 && pixels.height > 0) {
        made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.width, pixels.height);
        if (made.texture != nullptr) {
            // A row takes width * 4 bytes, and RGBA32 means R, G, B, A in memory, the order pack()
            // writes.
            SDL_UpdateTexture(made.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
            made.target = SDL_Rect{pixels.left, pixels.top, pixels.width, pixels.height};
        }
    }
    // An empty result is kept too, so a shape covering no pixel is not rasterised again each
    // frame.
    entries_.emplace(key, Entry{made, frame_});
    return made;
}

void ShapeCache::end_frame() {
    ++frame_;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // A shape last drawn in frame 10 goes when frame_ reaches 131, after 120 frames without
        // it.
        if (frame_ - entry->second.last_frame > frames_kept_unused) {
            SDL_DestroyTexture(entry->second.shape.texture);
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace velune
