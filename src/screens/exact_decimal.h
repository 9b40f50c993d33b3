// A decimal quantity that moves by fixed steps every tick, such as a veil's
// opacity or a pulsing scale, kept as a whole number of ten-thousandths. Its
// steps never drift the way a sum of binary fractions does (0.005 added two
// hundred times is exactly 1 here), so a threshold like 0.8 is crossed on the
// very tick the decimal arithmetic says. The drawn value is derived from it.
#pragma once

#include <compare>
#include <cstdint>

namespace velune {

class ExactDecimal {
  public:
    static constexpr std::int64_t units_per_one = 10000;

    constexpr ExactDecimal() = default;
    // The nearest ten-thousandth to a decimal written in the code, e.g. 0.005.
    explicit constexpr ExactDecimal(double decimal) : units_(nearest_unit(decimal)) {}

    static constexpr ExactDecimal from_units(std::int64_t units) {
        ExactDecimal result;
        result.units_ = units;
        return result;
    }

    constexpr std::int64_t units() const { return units_; }
    // The value to draw with: the double nearest to the exact decimal.
    constexpr double value() const { return static_cast<double>(units_) / units_per_one; }

    constexpr ExactDecimal& operator+=(ExactDecimal step) {
        units_ += step.units_;
        return *this;
    }
    constexpr ExactDecimal& operator-=(ExactDecimal step) {
        units_ -= step.units_;
        return *this;
    }
    friend constexpr ExactDecimal operator+(ExactDecimal a, ExactDecimal b) { return a += b; }
    friend constexpr ExactDecimal operator-(ExactDecimal a, ExactDecimal b) { return a -= b; }
    friend constexpr auto operator<=>(ExactDecimal, ExactDecimal) = default;

  private:
    static constexpr std::int64_t nearest_unit(double decimal) {
        const double scaled = decimal * units_per_one;
        return static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    }

    std::int64_t units_ = 0;
};

}  // namespace velune
