// Texts broken into the lines the renderer draws, each line with its width in
// output pixels. A text is broken where it breaks in the room's own pixels,
// at every size of the window; a font opened at a larger size is not exactly
// that many times as wide (its glyphs are fitted to other pixels), so where a
// line would run past the text's area at the window's size, the whole text is
// drawn a pixel size or two smaller, until every line stays inside.
// Breaking a paragraph measures it word by word with the font, which takes
// longer than drawing it, so a text is broken once and kept while it is
// drawn, or from when it is prepared ahead of the press that shows it, and
// let go once it has not been drawn for a while.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display_list.h"
#include "platform/sdl/sdl_font_book.h"

namespace velune {

struct WrappedText {
    std::vector<std::string> lines;
    int pixel_size = 0;  // of the font the lines are drawn in
    // In output pixels; nothing for an empty line or one the font cannot measure.
    std::vector<std::optional<int>> widths;
};

// Where a text's lines start, in output pixels; and how wide a line drawn
// from there may be so as to end inside the wrap width (nothing for a text
// that is not wrapped).
int text_left(const DrawCommand& text, double scale);
std::optional<int> widest_line(const DrawCommand& text, double scale);

class WrappedTextCache {
  public:
    // The command's text broken at its wrap width, measured in its font, the
    // widths with the font at `scale` output pixels per room pixel, or
    // smaller so that each line, drawn from text_left(), ends inside the
    // wrap width. The reference holds until end_frame().
    const WrappedText& wrapped(const DrawCommand& text, FontBook& fonts, double scale);

    // Called once a frame is drawn: lets go of texts not drawn for a while.
    void end_frame();

    static constexpr std::uint64_t frames_kept_unused = 120;

  private:
    // font, pixel size, wrap width, widest line, text
    using Key = std::tuple<std::string, int, double, std::optional<int>, std::string>;
    struct Entry {
        WrappedText text;
        std::uint64_t last_frame = 0;
    };

    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace velune
