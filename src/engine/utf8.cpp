/*
 * Decodes and checks UTF-8 one sequence at a time. utf8_sequence_length does the work, and the
 * others walk a text with it, differing in what they do when it returns 0: utf8_step moves on by
 * one byte, is_valid_utf8 gives up and printable writes an escape.
 */
#include "engine/utf8.h"

#include <cstdio>

namespace velune {

// Reads text[at] unchecked, so `at` must be below the size of the text.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
        return 1;
    }
    std::size_t continuation = 0;
    unsigned int code_point = 0;
    if ((byte & 0xE0) == 0xC0) {
        continuation = 1;
        code_point = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
        continuation = 2;
        code_point = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
        continuation = 3;
        code_point = byte & 0x07;
    } else {
        return 0;
    }
    // The last continuation byte is at `at + continuation`, so a sequence cut off by the end of
    // the text is refused before any byte past it is read.
    if (at + continuation >= text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k <= continuation; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        code_point = (code_point << 6) | (next & 0x3F);
    }
    // Indexed by the number of continuation bytes. C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach, and is refused as overlong.
    constexpr unsigned int smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code_point < smallest[continuation] || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
        return 0;
    }
    return continuation + 1;
}

std::size_t utf8_step(std::string_view text, std::size_t at) {
    const std::size_t length = utf8_sequence_length(text, at);
    // Never 0, so a loop that adds the step always moves forward.
    return length == 0 ? 1 : length;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_sequence_length(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    char escape[8];
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = utf8_sequence_length(text, at);
        if (length == 0 || (length == 1 && ((byte < 0x20 && byte != '\t') || byte == 0x7F))) {
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
            ++at;
            continue;
        }
        // The C1 controls, U+0080 to U+009F, act on terminals as well.
        if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
            // After the lead byte C2 the second byte equals the code point: C2 9B is U+009B.
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(text[at + 1]));
            shown += escape;
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

}  // namespace velune
