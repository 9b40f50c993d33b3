/*
 * Carries the settings between INI text and an array of numbers, with the table's rows deciding
 * how each key is named, read and written. Reading lays the entries it understands over the given
 * defaults and gathers faults without stopping. Writing lays the values over the existing
 * document, so what it does not set survives.
 */
#include "comforts/preferences.h"

#include <algorithm>

#include "core/ini_document.h"

namespace velune {

Preferences::Preferences() {
    // values_ has no initialiser of its own, so a setting without a row in the table would be left
    // indeterminate.
    for (const SettingRow& row : setting_rows) {
        set(row.setting, row.default_value);
    }
}

std::optional<std::pair<int, int>> Preferences::window_size() const {
    const SettingRow& width = row_of(Setting::window_width);
    const SettingRow& height = row_of(Setting::window_height);
    // A side whose row has nothing to write for its value counts as unset, and one unset side is
    // enough for no size.
    if (!width.written(value(Setting::window_width)) || !height.written(value(Setting::window_height))) {
        return std::nullopt;
    }
    return std::pair{whole(Setting::window_width), whole(Setting::window_height)};
}

PreferencesRead read_preferences(std::string_view text, std::string_view file_name,
                                 const Preferences& defaults) {
    PreferencesRead read{defaults, {}};
    const auto fault = [&](int line, std::string message) {
        read.faults.push_back(ScriptFault{std::string(file_name), line, std::move(message)});
    };
    const IniDocument document = IniDocument::parse(text, file_name, read.faults);
    // Another section's keys are kept as they are, and not ours to judge.
    for (const IniDocument::Entry& entry : document.entries(preferences_section)) {
        const SettingRow* row = row_keyed(entry.key);
        if (row == nullptr) {
            fault(entry.line, "unknown setting '" + std::string(entry.key) + "'");
        } else if (const std::optional<double> value = row->read(entry.value)) {
            read.preferences.set(row->setting, *value);
        } else {
            fault(entry.line, row->fault());
        }
    }
    // A size needs both of its sides.
    if (!read.preferences.window_size()) {
        // Both go back to the table's defaults, not to the caller's `defaults`.
        read.preferences.set(Setting::window_width, row_of(Setting::window_width).default_value);
        read.preferences.set(Setting::window_height, row_of(Setting::window_height).default_value);
    }
    // The parser's faults stand before those of the settings; sorting by line mixes the two, and
    // being stable it keeps the order of faults on the same line.
    std::stable_sort(read.faults.begin(), read.faults.end(),
                     [](const ScriptFault& a, const ScriptFault& b) { return a.line < b.line; });
    return read;
}

bool is_a_preferences_file(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos ||
           IniDocument::parse(text).has_section(preferences_section);
}

std::string write_preferences(std::optional<std::string_view> existing, const Preferences& preferences) {
    IniDocument document = IniDocument::parse(existing.value_or(std::string_view{}));
    for (const SettingRow& row : setting_rows) {
        // A row that gives no text is passed over, so a key already in the document stays as it
        // is.
        if (const std::optional<std::string> text = row.written(preferences.value(row.setting))) {
            document.set(preferences_section, row.key, *text);
        }
    }
    return document.to_text();
}

}  // namespace velune
