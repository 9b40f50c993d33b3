/*
 * Turns setting values into text and back, and moves them a step at a time, as the rows of the
 * settings table direct. A key is matched to its row by row_keyed(), and then the row's kind
 * decides which values read() and takes() accept and how stepped() moves, while its words decide
 * how shown() and said() phrase them. Nothing here keeps state: a value comes in as a double and a
 * value or a string goes out. Text or values that a row refuses come back as an empty optional,
 * and fault() supplies the sentence that says what the row would have taken.
 */
#include "comforts/setting_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/format_number.h"
#include "engine/listed_with_or.h"
#include "engine/parse_number.h"

namespace velune {

namespace {

// Runs at compile time. row_of() uses the Setting itself as the index into setting_rows, so two
// rows in swapped places would hand each setting the other's key and steps; the assertion below
// stops the build instead.
constexpr bool rows_in_order() {
    for (std::size_t row = 0; row < setting_count; ++row) {
        if (static_cast<std::size_t>(setting_rows[row].setting) != row) {
            return false;
        }
    }
    return true;
}
static_assert(rows_in_order(), "each row stands where its Setting says");

// Folds only A to Z; other bytes must match exactly. The sizes are compared first because
// std::equal is given no end for b and would read past a shorter one.
bool same_letters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Whether the steps lie the same distance apart, as the volumes' do.
bool evenly_spaced(std::span<const double> steps) {
    // The gap between the first two steps is the measure for the rest. With two steps or fewer the
    // loop never runs and the answer is false, so a caller told true can use steps[0] and
    // steps[1].
    for (std::size_t step = 2; step < steps.size(); ++step) {
        if (steps[step] - steps[step - 1] != steps[1] - steps[0]) {
            return false;
        }
    }
    return steps.size() > 2;
}

// Steps may stand in any order. On a tie the earlier one stays, because only a smaller distance
// replaces it: 75 among the volumes gives 70, not 80.
std::size_t nearest_step(std::span<const double> steps, double value) {
    std::size_t nearest = 0;
    for (std::size_t step = 1; step < steps.size(); ++step) {
        if (std::abs(steps[step] - value) < std::abs(steps[nearest] - value)) {
            nearest = step;
        }
    }
    return nearest;
}

}  // namespace

// Returns a pointer into the constant table, or null for a key that no row has.
const SettingRow* row_keyed(std::string_view key) {
    for (const SettingRow& row : setting_rows) {
        if (same_letters(row.key, key)) {
            return &row;
        }
    }
    return nullptr;
}

// The text of a switch is matched exactly, small letters only, unlike the key.
std::optional<double> SettingRow::read(std::string_view text) const {
    switch (kind) {
        case SettingKind::on_off:
            if (text == "1" || text == "true" || text == "on") {
                return 1;
            }
            if (text == "0" || text == "false" || text == "off") {
                return 0;
            }
            return std::nullopt;
        case SettingKind::steps: {
            const auto whole = parse_number<int>(text);
            // Whole numbers between two steps are refused, not rounded: 75 is no volume.
            if (!whole || std::find(steps.begin(), steps.end(), double(*whole)) == steps.end()) {
                return std::nullopt;
            }
            return *whole;
        }
        case SettingKind::nearest_step: {
            const auto number = parse_number<double>(text);
            // NaN would slip through both range comparisons, since each is false for it, so
            // finiteness is tested on its own. The range relies on the steps rising from first to
            // last.
            if (!number || !std::isfinite(*number) || *number < steps.front() || *number > steps.back()) {
                return std::nullopt;
            }
            return steps[nearest_step(steps, *number)];
        }
        case SettingKind::whole_number: {
            const auto whole = parse_number<int>(text);
            if (!whole || *whole < steps.front() || *whole > steps.back()) {
                return std::nullopt;
            }
            return *whole;
        }
    }
    return std::nullopt;
}

// For a nearest_step row this accepts what lies between two steps as well, while read() returns
// only the steps themselves.
bool SettingRow::takes(double value) const {
    switch (kind) {
        case SettingKind::on_off:
        case SettingKind::steps:
            return std::find(steps.begin(), steps.end(), value) != steps.end();
        case SettingKind::nearest_step:
            return value >= steps.front() && value <= steps.back();
        case SettingKind::whole_number:
            return value == std::floor(value) && value >= steps.front() && value <= steps.back();
    }
    return false;
}

// A window side of 0 is below the least of 200, so it gives nothing to write.
std::optional<std::string> SettingRow::written(double value) const {
    if (!takes(value)) {
        return std::nullopt;
    }
    return format_number(value);
}

std::string SettingRow::fault() const {
    const std::string least = format_number(steps.front());
    const std::string most = format_number(steps.back());
    std::string takes;
    switch (kind) {
        case SettingKind::on_off:
            takes = "1 (on) or 0 (off)";
            break;
        case SettingKind::steps:
            // Volumes come out as "from 0 to 100 in steps of 10". The text speeds 20, 40, 80, 0
            // have uneven gaps, so they are listed one by one.
            if (evenly_spaced(steps)) {
                takes = "a whole number from " + least + " to " + most + " in steps of " +
                        format_number(steps[1] - steps[0]);
            } else {
                // Owns the strings that the views passed to listed_with_or() point into, so it
                // must be filled before the views are made and outlive the call.
                std::vector<std::string> numbers;
                for (const double step : steps) {
                    numbers.push_back(format_number(step));
                }
                takes = listed_with_or(std::vector<std::string_view>(numbers.begin(), numbers.end()));
            }
            break;
        case SettingKind::nearest_step:
            takes = "a number from " + least + " to " + most;
            break;
        case SettingKind::whole_number:
            takes = "a whole number from " + least + " to " + most;
            break;
    }
    switch (words) {
        case SettingWords::percent:
            takes += " (percent)";
            break;
        case SettingWords::points:
            takes += " (screen points)";
            break;
        case SettingWords::text_speed:
            takes += " (letters a second; 0: at once)";
            break;
        default:
            break;
    }
    return std::string(key) + " takes " + takes;
}

std::string SettingRow::shown(double value) const {
    switch (words) {
        case SettingWords::percent:
            return format_number(value) + " %";
        case SettingWords::times_normal:
            return value == 1 ? "normal" : "\u00D7" + format_number(value);
        case SettingWords::on_off:
            return value != 0 ? "On" : "Off";
        case SettingWords::points:
            return format_number(value);
        case SettingWords::text_speed:
            // Zero is tested first, as it would otherwise count as at most 20 and read "Slow".
            return value == 0 ? "Instant" : value <= 20 ? "Slow" : value <= 40 ? "Medium" : "Fast";
    }
    return {};
}

std::string SettingRow::said(double value) const {
    // A reader voice reads the multiplication sign as nothing: said as words.
    if (words == SettingWords::times_normal && value != 1) {
        return std::string(label) + " " + format_number(value) + " times normal";
    }
    return std::string(label) + " " + shown(value);
}

// Works in positions, not amounts, for rows with steps: volume 70 is at position 7, so one down is
// position 6, which is 60. Text speed 80 raised by one reaches the last position, whose value is
// 0.
double SettingRow::stepped(double value, int by) const {
    if (kind == SettingKind::on_off) {
        return value != 0 ? 0 : 1;
    }
    if (kind == SettingKind::whole_number) {
        // A value outside the range is brought into it: 0 raised by one is 1, which becomes 200
        // for a window side.
        return std::clamp(value + by, steps.front(), steps.back());
    }
    // Signed, so that one down from position 0 is -1 and is held at 0 instead of wrapping to a
    // huge index.
    const auto step = static_cast<std::ptrdiff_t>(nearest_step(steps, value)) + by;
    return steps[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(step, 0, std::ssize(steps) - 1))];
}

}  // namespace velune
