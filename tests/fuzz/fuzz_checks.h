// What the fuzzers share: a check that ends the run where libFuzzer sees it,
// and the count of an input's lines, which every fault must fall within.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace velune::fuzz {

inline void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The lines a reader may name: one more than the line ends, for a last line without one.
inline std::size_t lines_of(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace velune::fuzz
