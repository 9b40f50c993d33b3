// Texts broken into the lines the renderer draws, each line with its width in
// output pixels. Breaking a paragraph measures it word by word with the font,
// which takes longer than drawing it, so a text is broken once and kept while
// it is drawn, or from when it is prepared ahead of the press that shows it,
// and let go once it has not been drawn for a while.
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
    // In output pixels; nothing for an empty line or one the font cannot measure.
    std::vector<std::optional<int>> widths;
};

class WrappedTextCache {
  public:
    // The command's text broken at its wrap width, measured in its font, the
    // widths with the font at `scale` output pixels per room pixel. The
    // reference holds until end_frame().
    const WrappedText& wrapped(const DrawCommand& text, FontBook& fonts, double scale);

    // Called once a frame is drawn: lets go of texts not drawn for a while.
    void end_frame();

    static constexpr std::uint64_t frames_kept_unused = 120;

  private:
    using Key = std::tuple<std::string, int, double, std::string>;  // font, pixel size, wrap width, text
    struct Entry {
        WrappedText text;
        std::uint64_t last_frame = 0;
    };

    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace velune
