#include "engine/decimal_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/format_number.h"

namespace velune {

namespace {

// Adds `step` (-1, 0 or 1) to the last of the significant digits d.ddd x
// 10^exponent; false when that would leave the digits' length.
bool step_last_digit(std::string& digits, int& exponent, int step) {
    if (step == 0) {
        return true;
    }
    std::size_t i = digits.size();
    while (i > 0) {
        --i;
        char& digit = digits[i];
        if (step > 0 && digit < '9') {
            ++digit;
            return true;
        }
        if (step < 0 && digit > '0') {
            --digit;
            // 1.00 less one in the last place is 0.99: a digit short.
            return !(i == 0 && digit == '0');
        }
        digit = step > 0 ? '0' : '9';
    }
    if (step > 0) {
        // 9.99 and one more is 10.0.
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
        return true;
    }
    return false;
}

bool reads_back_as(const std::string& digits, int exponent, double value) {
    const std::string text = digits.substr(0, 1) + '.' + digits.substr(1) + 'e' + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr) == value;
}

}  // namespace

std::string shortest_decimal_by_printf(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // The fewest significant digits that read back as the same double. %.*e
    // gives the closest text of each length; when that one misses, a
    // neighbour one unit away in the last digit may still read back.
    const bool negative = std::signbit(value);
    std::string digits;
    int exponent = 0;
    for (int precision = 0; precision <= 16; ++precision) {
        char scientific[40];
        std::snprintf(scientific, sizeof scientific, "%.*e", precision, std::fabs(value));
        const char* e = std::strchr(scientific, 'e');
        std::string closest;
        for (const char* c = scientific; c != e; ++c) {
            if (*c != '.') {
                closest += *c;
            }
        }
        const int closest_exponent = std::atoi(e + 1);
        bool found = false;
        for (const int step : {0, 1, -1}) {
            std::string candidate = closest;
            int candidate_exponent = closest_exponent;
            if (!step_last_digit(candidate, candidate_exponent, step)) {
                continue;
            }
            if (reads_back_as(candidate, candidate_exponent, std::fabs(value))) {
                digits = candidate;
                exponent = candidate_exponent;
                found = true;
                break;
            }
        }
        if (found) {
            break;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const std::string sign = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());

    std::string shortest_scientific = sign + digits.substr(0, 1);
    if (count > 1) {
        shortest_scientific += '.' + digits.substr(1);
    }
    char exponent_text[16];
    std::snprintf(exponent_text, sizeof exponent_text, "e%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    shortest_scientific += exponent_text;

    std::string fixed = sign;
    if (exponent >= 0) {
        if (count <= exponent + 1) {
            // A whole number is written with all of its digits, as %.0f
            // writes them, not with the shortest digits and zeros after them.
            char whole[320];
            std::snprintf(whole, sizeof whole, "%.0f", value);
            fixed = whole;
        } else {
            fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
                     digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    } else {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return fixed.size() <= shortest_scientific.size() ? fixed : shortest_scientific;
}

std::optional<double> parse_decimal_by_strtod(std::string_view text) {
    // strtod takes more than std::from_chars does: turn those forms away first.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    const std::string_view unsigned_part = text.front() == '-' ? text.substr(1) : text;
    if (unsigned_part.empty() || unsigned_part.front() == '+' || unsigned_part.front() == '-' ||
        std::isspace(static_cast<unsigned char>(unsigned_part.front())) ||
        (unsigned_part.size() >= 2 && unsigned_part[0] == '0' && (unsigned_part[1] | 0x20) == 'x')) {
        return std::nullopt;
    }
    const std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size()) {
        return std::nullopt;
    }
    // Out of range: too large for a double, or so small that it reads as zero.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) {
        return std::nullopt;
    }
    return value;
}

#if defined(__cpp_lib_to_chars)

std::string format_number(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<double> parse_decimal(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

#else

std::string format_number(double value) {
    return shortest_decimal_by_printf(value);
}

std::optional<double> parse_decimal(std::string_view text) {
    return parse_decimal_by_strtod(text);
}

#endif

}  // namespace velune
