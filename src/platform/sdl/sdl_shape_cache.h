// The smooth shapes of the interface as textures: each drawn once on the CPU
// from its coverage of every pixel (see shape_geometry), so that its edges
// are smooth at the output's own scale and look the same on every renderer,
// then kept while it is drawn and let go once it has not been for a while.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/sdl/shape_geometry.h"

namespace velune {

struct ShapeTexture {
    SDL_Texture* texture = nullptr;
    SDL_Rect target{};  // where it goes, in output pixels
};

class ShapeCache {
  public:
    explicit ShapeCache(SDL_Renderer* renderer);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The shape's texture; nothing for a shape that covers no pixel.
    ShapeTexture shape(const ShapeLook& look);

    // Called once a frame is drawn: lets go of shapes not drawn for a while.
    void end_frame();

    static constexpr std::uint64_t frames_kept_unused = 120;

  private:
    using Key = std::tuple<int, float, float, float, float, float, float, float, std::uint32_t, double,
                           std::uint32_t, double>;
    static Key key_of(const ShapeLook& look);

    struct Entry {
        ShapeTexture shape;
        std::uint64_t last_frame = 0;
    };

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace velune
