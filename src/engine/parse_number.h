// Reading a number that must fill the whole text, as every reader of the
// game's data and command line wants it: "12" is 12, "12x" and "" are nothing.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/decimal_text.h"

namespace velune {

template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
    if constexpr (std::is_same_v<Number, double>) {
        return parse_decimal(text);
    } else {
        Number value{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
            return std::nullopt;
        }
        return value;
    }
}

}  // namespace velune
