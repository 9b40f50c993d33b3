// Splitting a data file's text into its lines, numbered from 1, for the
// readers of scripts, the catalogue and input files, which all report their
// faults by line. A trailing carriage return stays on the line; each reader
// trims as it needs.
#pragma once

#include <string_view>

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

}  // namespace velune
