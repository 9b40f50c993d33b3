// UTF-8 text from outside the game: whether it is valid (shortest forms only,
// no surrogates, nothing past U+10FFFF), how to walk it character by
// character, and how to print it on a terminal without letting its control
// characters act there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velune {

// The length in bytes of the valid UTF-8 sequence starting at `at`, or 0.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at);
bool is_valid_utf8(std::string_view text);
// The bytes to step over at `at` when walking the text one character at a
// time: a valid sequence whole, any other byte on its own.
std::size_t utf8_step(std::string_view text, std::size_t at);

// The text with every control character (but the tab) and every byte that is
// not valid UTF-8 written out as an escape such as \x1B or \u009B, so that a
// name or a line from a data file can never clear or move the terminal.
std::string printable(std::string_view text);

}  // namespace velune
