// Splitting a data file's text into its lines, numbered from 1, and a line
// into its words, for the readers of scripts, the catalogue and input files,
// which all report their faults by line, and the trimming they share. A
// trailing carriage return stays on the line until a reader takes it off.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace velune {

// Calls handle(line_number, line) for every line; returns the number of lines.
template <typename Handle>
int for_each_line(std::string_view text, Handle&& handle) {
    int line_number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        handle(++line_number, text.substr(start, end - start));
        start = end + 1;
    }
    return line_number;
}

// The line without the carriage return of a CRLF line end.
inline std::string_view without_carriage_return(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// The text without the spaces and tabs at either end.
inline std::string_view trim_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The words of a line: the runs of characters between blanks (spaces, tabs,
// carriage returns and the other ASCII white space).
inline std::vector<std::string_view> split_words(std::string_view line) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    std::vector<std::string_view> words;
    std::size_t start = line.find_first_not_of(blanks);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(line.find_first_of(blanks, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
    return words;
}

}  // namespace velune
