// The player's preferences, kept in `preferences.ini` beside the save file:
// the auto-forward pause, self-voicing, full screen, the window's size, the
// volumes of the music and of the effects, whether skip runs through
// lines not read before, and the dialogue box's opacity.
// A missing file gives the defaults; a line that cannot be understood is a
// fault naming the file and line and leaves that setting at its default.
// The save file never holds any of them, and the sound switch is not kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/chapter_reader.h"
#include "story/dialogue_box_look.h"

namespace velune {

inline constexpr int loudest_volume = 100;
inline constexpr int volume_step = 10;

struct Preferences {
    double auto_pause_factor = 1;
    bool self_voicing = false;
    bool full_screen = false;
    // The window's size in screen points; nothing for the size the game chooses.
    std::optional<int> window_width;
    std::optional<int> window_height;
    // In percent, in steps of `volume_step`.
    int music_volume = loudest_volume;
    int effects_volume = loudest_volume;
    // Off: skip stops at the first line not read before.
    bool skip_unread = false;
    DialogueBoxLook box_look;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

struct PreferencesRead {
    Preferences preferences;
    std::vector<ScriptFault> faults;
};

inline constexpr std::string_view preferences_file_name = "preferences.ini";
inline constexpr std::string_view preferences_section = "preferences";
inline constexpr int smallest_window_side = 200;
inline constexpr int largest_window_side = 16384;

PreferencesRead read_preferences(std::string_view text, std::string_view file_name);
// Whether the text is a preferences file of the game's (it has the
// preferences section, or holds nothing yet): only then is one that a link
// leads to read and written.
bool is_a_preferences_file(std::string_view text);
// The text of the file with these preferences, keeping every other section
// and key of the existing text.
std::string write_preferences(std::optional<std::string_view> existing, const Preferences& preferences);

}  // namespace velune
