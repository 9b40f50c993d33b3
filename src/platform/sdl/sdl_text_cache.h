// Lines of text as textures, rasterised by SDL_ttf and coloured pixel by pixel
// with the text's four corner colours, blended across the whole text: each
// line knows its place in the box of all the lines. Coloured on the CPU, a
// line looks the same on every renderer, with no seams. A line is kept while
// it is drawn and let go once it has not been drawn for a while, so a story's
// old lines do not pile up.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/colour.h"

namespace velune {

// One line as it is drawn: its text in a font at a size, the colours of the
// whole text, and where the line lies in the box of the whole text, in
// output pixels.
struct TextLineLook {
    std::string font_name;
    int pixel_size = 0;
    std::string text;
    CornerColours colours;
    int box_width = 1;
    int box_height = 1;
    int top_in_box = 0;

    auto key() const {
        const auto hex = [](Colour c) { return (c.red << 16) | (c.green << 8) | c.blue; };
        return std::make_tuple(font_name, pixel_size, text, hex(colours.top_left), hex(colours.top_right),
                               hex(colours.bottom_right), hex(colours.bottom_left), box_width, box_height,
                               top_in_box);
    }
};

struct LineTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The line drawn in `font` (the font that the look names). An empty line,
    // or one SDL_ttf cannot draw, has no texture.
    LineTexture line(const TextLineLook& look, TTF_Font* font);

    // Called once a frame is drawn: lets go of lines not drawn for a while.
    void end_frame();

    static constexpr std::uint64_t frames_kept_unused = 120;

  private:
    struct Entry {
        LineTexture line;
        std::uint64_t last_frame = 0;
    };
    using Key = decltype(std::declval<TextLineLook>().key());

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

// The line rasterised white by SDL_ttf and then coloured: every pixel takes
// the blended colour of its place in the text's box and keeps the glyphs'
// coverage as its alpha. Nothing when the line cannot be drawn.
SDL_Surface* render_coloured_line(const TextLineLook& look, TTF_Font* font);

}  // namespace velune
