#include "platform/sdl/sdl_wrapped_text_cache.h"

#include <cmath>

#include "engine/text_layout.h"

namespace velune {

namespace {

// The width of each line in the font, in its pixels.
std::vector<std::optional<int>> widths_in(TTF_Font* font, const std::vector<std::string>& lines) {
    std::vector<std::optional<int>> widths;
    for (const std::string& line : lines) {
        int width = 0;
        int height = 0;
        const bool measured = !line.empty() && TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0;
        widths.push_back(measured ? std::optional<int>(width) : std::nullopt);
    }
    return widths;
}

// Whether every line that fits the wrap width in the room's pixels (all but
// a single character wider than it) is at most `widest` wide.
bool every_line_within(const std::vector<std::optional<int>>& widths, const std::vector<bool>& fits_in_room,
                       int widest) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (fits_in_room[i] && widths[i].value_or(0) > widest) {
            return false;
        }
    }
    return true;
}

}  // namespace

int text_left(const DrawCommand& text, double scale) {
    return static_cast<int>(std::lround(text.x1 * scale));
}

std::optional<int> widest_line(const DrawCommand& text, double scale) {
    if (text.wrap_width < 0) {
        return std::nullopt;
    }
    return static_cast<int>(std::floor((text.x1 + text.wrap_width) * scale)) - text_left(text, scale);
}

const WrappedText& WrappedTextCache::wrapped(const DrawCommand& text, FontBook& fonts, double scale) {
    const int pixels = fonts.pixel_size(text.name, scale);
    const std::optional<int> widest = widest_line(text, scale);
    Key key{text.name, pixels, text.wrap_width, widest, text.text};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.last_frame = frame_;
        return found->second.text;
    }
    WrappedText made;
    made.lines = wrap_text(text.text, text.wrap_width,
                           [&](std::string_view piece) { return fonts.measure(text.name, piece); });
    made.pixel_size = pixels;
    made.widths = widths_in(fonts.font_at(text.name, pixels), made.lines);
    std::vector<bool> fits_in_room;
    for (const std::string& line : made.lines) {
        fits_in_room.push_back(fonts.measure(text.name, line) <= text.wrap_width);
    }
    // Each pixel size less is some 2 to 5 % narrower: a text needs one or
    // two at most, but the loop stops at a size of 1 whatever happens.
    while (widest && made.pixel_size > 1 && !every_line_within(made.widths, fits_in_room, *widest)) {
        --made.pixel_size;
        made.widths = widths_in(fonts.font_at(text.name, made.pixel_size), made.lines);
    }
    return entries_.emplace(std::move(key), Entry{std::move(made), frame_}).first->second.text;
}

void WrappedTextCache::end_frame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& item) { return frame_ - item.second.last_frame > frames_kept_unused; });
}

}  // namespace velune
