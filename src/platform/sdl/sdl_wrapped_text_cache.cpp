/*
 * Wraps a text on its first request and serves later ones from the map, ageing entries by a frame
 * counter. Lines are broken with the font book's own measure, but their widths come from the font
 * at the output scale.
 */
#include "platform/sdl/sdl_wrapped_text_cache.h"

#include "engine/text_layout.h"

namespace velune {

const WrappedText& WrappedTextCache::wrapped(const DrawCommand& text, FontBook& fonts, double scale) {
    // The key holds the pixel size, not the scale, so scales that give the same size share an
    // entry.
    Key key{text.name, fonts.pixel_size(text.name, scale), text.wrap_width, text.text};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.last_frame = frame_;
        return found->second.text;
    }
    WrappedText made;
    made.lines = wrap_text(text.text, text.wrap_width,
                           [&](std::string_view piece) { return fonts.measure(text.name, piece); });
    TTF_Font* font = fonts.font(text.name, scale);
    for (const std::string& line : made.lines) {
        int width = 0;
        int height = 0;
        const bool measured = !line.empty() && TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0;
        made.widths.push_back(measured ? std::optional<int>(width) : std::nullopt);
    }
    // Map nodes do not move, so earlier references survive this insertion.
    return entries_.emplace(std::move(key), Entry{std::move(made), frame_}).first->second.text;
}

void WrappedTextCache::end_frame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& item) { return frame_ - item.second.last_frame > frames_kept_unused; });
}

}  // namespace velune
