#include "comforts/preferences.h"

#include <algorithm>
#include <cmath>

#include "comforts/auto_forward.h"
#include "core/ini_document.h"
#include "engine/format_number.h"
#include "engine/listed_with_or.h"
#include "engine/parse_number.h"
#include "engine/text_lines.h"

namespace velune {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<bool> parse_switch(std::string_view value) {
    if (value == "1" || value == "true" || value == "on") {
        return true;
    }
    if (value == "0" || value == "false" || value == "off") {
        return false;
    }
    return std::nullopt;
}

std::optional<int> parse_window_side(std::string_view value) {
    const auto side = parse_number<int>(value);
    if (!side || *side < smallest_window_side || *side > largest_window_side) {
        return std::nullopt;
    }
    return side;
}

std::optional<int> parse_volume(std::string_view value) {
    const auto volume = parse_number<int>(value);
    if (!volume || *volume < 0 || *volume > loudest_volume || *volume % volume_step != 0) {
        return std::nullopt;
    }
    return volume;
}

std::optional<int> parse_box_opacity(std::string_view value) {
    const auto opacity = parse_number<int>(value);
    if (!opacity ||
        std::find(box_opacity_steps.begin(), box_opacity_steps.end(), *opacity) == box_opacity_steps.end()) {
        return std::nullopt;
    }
    return opacity;
}

std::string box_opacity_choices() {
    std::vector<std::string> numbers;
    for (const int step : box_opacity_steps) {
        numbers.push_back(std::to_string(step));
    }
    return listed_with_or(std::vector<std::string_view>(numbers.begin(), numbers.end()));
}

}  // namespace

PreferencesRead read_preferences(std::string_view text, std::string_view file_name) {
    PreferencesRead read;
    Preferences& preferences = read.preferences;
    const auto fault = [&](int line, std::string message) {
        read.faults.push_back(ScriptFault{std::string(file_name), line, std::move(message)});
    };
    std::string section;
    for_each_line(text, [&](int line_number, std::string_view raw) {
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            return;
        }
        if (line.front() == '[') {
            if (line.back() != ']') {
                fault(line_number, "a section header ends with ']'");
                return;
            }
            section = std::string(trimmed(line.substr(1, line.size() - 2)));
            return;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            fault(line_number, "expected 'key=value'");
            return;
        }
        if (section != preferences_section) {
            return;  // another section's keys are kept as they are, and not ours to judge
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "auto_speed") {
            const auto factor = parse_number<double>(value);
            if (!factor || !std::isfinite(*factor) || *factor < AutoForward::pause_factors[0] ||
                *factor > AutoForward::pause_factors[std::size(AutoForward::pause_factors) - 1]) {
                fault(line_number, "auto_speed takes a number from 0.5 to 3");
                return;
            }
            preferences.auto_pause_factor = *factor;
        } else if (key == "self_voicing" || key == "full_screen" || key == "skip_unread") {
            const auto on = parse_switch(value);
            if (!on) {
                fault(line_number, std::string(key) + " takes 1 (on) or 0 (off)");
                return;
            }
            (key == "self_voicing"  ? preferences.self_voicing
             : key == "full_screen" ? preferences.full_screen
                                    : preferences.skip_unread) = *on;
        } else if (key == "window_width" || key == "window_height") {
            const auto side = parse_window_side(value);
            if (!side) {
                fault(line_number, std::string(key) + " takes a whole number of points from " +
                                       std::to_string(smallest_window_side) + " to " +
                                       std::to_string(largest_window_side));
                return;
            }
            (key == "window_width" ? preferences.window_width : preferences.window_height) = *side;
        } else if (key == "music_volume" || key == "effects_volume") {
            const auto volume = parse_volume(value);
            if (!volume) {
                fault(line_number, std::string(key) + " takes a whole number from 0 to " +
                                       std::to_string(loudest_volume) + " in steps of " +
                                       std::to_string(volume_step));
                return;
            }
            (key == "music_volume" ? preferences.music_volume : preferences.effects_volume) = *volume;
        } else if (key == "box_opacity") {
            const auto opacity = parse_box_opacity(value);
            if (!opacity) {
                fault(line_number, "box_opacity takes " + box_opacity_choices() + " (percent)");
                return;
            }
            preferences.box_look.opacity = *opacity;
        } else {
            fault(line_number, "unknown setting '" + std::string(key) + "'");
        }
    });
    // A size needs both of its sides.
    if (!preferences.window_width || !preferences.window_height) {
        preferences.window_width.reset();
        preferences.window_height.reset();
    }
    return read;
}

bool is_a_preferences_file(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos ||
           IniDocument::parse(text).has_section(preferences_section);
}

std::string write_preferences(std::optional<std::string_view> existing, const Preferences& preferences) {
    IniDocument document = IniDocument::parse(existing.value_or(std::string_view{}));
    document.set(preferences_section, "auto_speed", format_number(preferences.auto_pause_factor));
    document.set(preferences_section, "self_voicing", preferences.self_voicing ? "1" : "0");
    document.set(preferences_section, "full_screen", preferences.full_screen ? "1" : "0");
    document.set(preferences_section, "music_volume", std::to_string(preferences.music_volume));
    document.set(preferences_section, "effects_volume", std::to_string(preferences.effects_volume));
    document.set(preferences_section, "skip_unread", preferences.skip_unread ? "1" : "0");
    document.set(preferences_section, "box_opacity", std::to_string(preferences.box_look.opacity));
    if (preferences.window_width && preferences.window_height) {
        document.set(preferences_section, "window_width", std::to_string(*preferences.window_width));
        document.set(preferences_section, "window_height", std::to_string(*preferences.window_height));
    }
    return document.to_text();
}

}  // namespace velune
