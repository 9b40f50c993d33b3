// A list of choices as a sentence says it, "40, 50 or 60", for the faults of
// data files that name every value a setting or a word may take.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velune {

inline std::string listed_with_or(const std::vector<std::string_view>& items) {
    std::string listed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        listed += i == 0 ? "" : (i + 1 == items.size() ? " or " : ", ");
        listed += items[i];
    }
    return listed;
}

}  // namespace velune
