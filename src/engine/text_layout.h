// Breaking a text into lines for drawing: at every '\n', and between words so
// that no line is wider than the wrap width. A single word wider than the
// width is broken between characters (never inside a UTF-8 sequence). The
// width of a piece of text comes from the renderer's font, through TextMeasure.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velune {

// The drawn width, in room pixels, of a single line of text.
using TextMeasure = std::function<double(std::string_view)>;

std::vector<std::string> wrap_text(std::string_view text, double wrap_width, const TextMeasure& measure);

// Each '#' replaced by a line break: how the card, answer texts and the
// player's name mark their breaks.
std::string hash_to_line_breaks(std::string_view text);

// The number of characters (UTF-8 code points) in the text.
std::size_t character_count(std::string_view text);
// The text's first `count` characters (all of it when it has fewer).
std::string_view first_characters(std::string_view text, std::size_t count);

}  // namespace velune
