// Readable names for the cases of parameterised tests: each case prints as
// a few words (its PrintTo), so that a failure names the case rather than
// dumping its bytes, and a case without a name of its own is named after
// what it prints.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velune::testing {

// The text as a test name: letters and digits, a '-' written "minus" and
// every other run of characters one '_'.
inline std::string test_name_of(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            name += c;
        } else if (c == '-') {
            name += "minus";
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name.empty() ? "empty" : name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: the case as it prints.
struct NamedAsPrinted {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return test_name_of(::testing::PrintToString(info.param));
    }
};

}  // namespace velune::testing
