// The player's preferences, kept in `preferences.ini` beside the save file,
// section [preferences]: a value for each setting of the table
// (comforts/setting_table.h), read and written through the one INI reader
// the save file uses (core/ini_document.h; keys compared without regard to
// letter case). A missing file gives the defaults; a line that cannot be
// understood is a fault naming the file and line and leaves that setting at
// its default. The save file never holds any of them, and the sound switch
// is not kept.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comforts/setting_table.h"
#include "engine/script_fault.h"
#include "story/dialogue_box_look.h"

namespace velune {

class Preferences {
  public:
    // Every setting at its default.
    Preferences();

    double value(Setting setting) const { return values_[static_cast<std::size_t>(setting)]; }
    bool on(Setting setting) const { return value(setting) != 0; }
    int whole(Setting setting) const { return static_cast<int>(value(setting)); }
    void set(Setting setting, double value) { values_[static_cast<std::size_t>(setting)] = value; }

    // The window's size in screen points; nothing for the size the game chooses.
    std::optional<std::pair<int, int>> window_size() const;
    DialogueBoxLook box_look() const { return DialogueBoxLook{whole(Setting::box_opacity)}; }

    friend bool operator==(const Preferences&, const Preferences&) = default;

  private:
    std::array<double, setting_count> values_;
};

struct PreferencesRead {
    Preferences preferences;
    std::vector<ScriptFault> faults;
};

inline constexpr std::string_view preferences_file_name = "preferences.ini";
inline constexpr std::string_view preferences_section = "preferences";

// The file's preferences; what it does not set keeps its value in `defaults`.
PreferencesRead read_preferences(std::string_view text, std::string_view file_name,
                                 const Preferences& defaults = {});
// Whether the text is a preferences file of the game's (it has the
// preferences section, or holds nothing yet): only then is one that a link
// leads to read and written.
bool is_a_preferences_file(std::string_view text);
// The text of the file with these preferences, keeping every other section
// and key of the existing text.
std::string write_preferences(std::optional<std::string_view> existing, const Preferences& preferences);

}  // namespace velune
