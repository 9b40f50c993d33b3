/*
 * Splits a text into lines that fit a width, as judged by the measuring function passed in.
 * wrap_text cuts at line breaks and hands each paragraph to wrap_paragraph, which fills lines word
 * by word and turns to break_long_word for a word too wide for a line of its own. They append to
 * one shared vector, so the lines come out in reading order. Walking by characters goes through
 * utf8_step, which also gets past invalid bytes.
 */
#include "engine/text_layout.h"

#include "engine/utf8.h"

namespace velune {

namespace {

// Breaks one word that is wider than the width between characters.
void break_long_word(std::string_view word, double wrap_width, const TextMeasure& measure,
                     std::vector<std::string>& lines) {
    std::string piece;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t length = utf8_step(word, i);
        const std::string candidate = piece + std::string(word.substr(i, length));
        // An empty piece takes its character whatever the width, so the loop never adds an empty
        // line before a character that is too wide.
        if (!piece.empty() && measure(candidate) > wrap_width) {
            lines.push_back(piece);
            piece = std::string(word.substr(i, length));
        } else {
            piece = candidate;
        }
        i += length;
    }
    lines.push_back(piece);
}

void wrap_paragraph(std::string_view paragraph, double wrap_width, const TextMeasure& measure,
                    std::vector<std::string>& lines) {
    // A negative width turns wrapping off. A paragraph that fits is kept exactly as it is, with
    // its spaces.
    if (wrap_width < 0 || measure(paragraph) <= wrap_width) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    std::size_t position = 0;
    // The position may equal the size, so the empty word after a trailing space is handled too;
    // space + 1 then ends the loop.
    while (position <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', position);
        if (space == std::string_view::npos) {
            space = paragraph.size();
        }
        const std::string_view word = paragraph.substr(position, space - position);
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (measure(candidate) <= wrap_width) {
            line = candidate;
        } else {
            if (!line.empty()) {
                lines.push_back(line);
            }
            if (measure(word) > wrap_width) {
                break_long_word(word, wrap_width, measure, lines);
                // The last piece may have room for more words, so it is taken back as the line
                // being filled. At 10 pixels a character and a width of 40, "abcdef g" gives
                // "abcd", then "ef" is taken back and becomes "ef g".
                line = lines.back();
                lines.pop_back();
            } else {
                line = std::string(word);
            }
        }
        position = space + 1;
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, double wrap_width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        wrap_paragraph(paragraph, wrap_width, measure, lines);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

std::string hash_to_line_breaks(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '#') {
            c = '\n';
        }
    }
    return out;
}

std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += utf8_step(text, at)) {
        ++count;
    }
    return count;
}

std::string_view first_characters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count) {
        at += utf8_step(text, at);
    }
    return text.substr(0, at);
}

}  // namespace velune
