// Every setting the player keeps, declared once: one row gives its key in
// preferences.ini, its default, the values it takes, the words the settings
// panel shows and self-voicing says for it, and what the fault of a line
// that sets it wrongly says. The file's reader and writer, the settings panel
// and its stepping all work from the rows, so that a new setting is one more
// row (and a name in `Setting`, in the same order).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "comforts/auto_forward.h"
#include "story/dialogue_box_look.h"

namespace velune {

enum class Setting {
    music_volume,
    effects_volume,
    auto_pause,
    self_voicing,
    skip_unread,
    full_screen,
    box_opacity,
    window_width,
    window_height,
    scene_dissolve,
    text_speed,
};

// Which values a setting takes, and how the file may write them.
enum class SettingKind {
    on_off,        // 1 (on) or 0 (off); true and false, on and off read too
    steps,         // one of its steps, written as a whole number
    nearest_step,  // any number from its first step to its last, taken at the nearest step
    whole_number,  // any whole number from its first step to its last
};

// What a setting needs of the platform to be on the panel: nothing, a full
// screen it can switch, or frames it presents (a window or a canvas).
enum class SettingNeeds { nothing, screen_switch, presentation };

// How a value reads on the panel and aloud.
enum class SettingWords {
    percent,       // "70 %"
    times_normal,  // "normal", "×1.25" ("1.25 times normal" aloud)
    on_off,        // "On", "Off"
    points,        // a window's side in screen points (never on the panel)
    text_speed,    // "Slow", "Medium", "Fast", "Instant"
};

struct SettingRow {
    Setting setting;
    std::string_view key;    // in preferences.ini
    std::string_view label;  // on the panel and aloud; empty for none of its own
    SettingKind kind;
    // In the panel's order from its lower end (lowest first but for the text
    // speed, whose Instant comes last); a whole number's least and most.
    std::span<const double> steps;
    double default_value;  // for a window's side, 0: the size the game chooses
    SettingWords words;
    // A switch the platform carries out, with no row where it cannot.
    SettingNeeds needs = SettingNeeds::nothing;

    // Whether it takes the value: a step, or a number in its range.
    bool takes(double value) const;
    // The value a line of the file gives, or nothing when the text is not one.
    std::optional<double> read(std::string_view text) const;
    // What a line of the file holds for the value; nothing for a value it
    // does not keep (a window's side the game chooses).
    std::optional<std::string> written(double value) const;
    // The fault of a line that gives no value: "music_volume takes ...".
    std::string fault() const;
    // The value on the panel, and aloud.
    std::string shown(double value) const;
    std::string said(double value) const;
    // The value this many steps up (or down) from the nearest step to the
    // value, stopping at either end; a switch turns over.
    double stepped(double value, int steps) const;
    bool on_panel() const { return !label.empty(); }
};

namespace setting_steps {
inline constexpr double volume[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};  // percent
inline constexpr double on_off[] = {0, 1};
inline constexpr auto box_opacity = [] {
    std::array<double, box_opacity_steps.size()> percent{};
    for (std::size_t step = 0; step < percent.size(); ++step) {
        percent[step] = box_opacity_steps[step];
    }
    return percent;
}();
inline constexpr double window_side[] = {200, 16384};  // screen points
// Letters a second a line is typed out at, slow to fast; 0, at once, comes last.
inline constexpr double text_speed[] = {20, 40, 80, 0};
}  // namespace setting_steps

inline constexpr SettingRow setting_rows[] = {
    {Setting::music_volume, "music_volume", "Music", SettingKind::steps, setting_steps::volume, 100,
     SettingWords::percent},
    {Setting::effects_volume, "effects_volume", "Effects", SettingKind::steps, setting_steps::volume, 100,
     SettingWords::percent},
    {Setting::auto_pause, "auto_speed", "Auto-forward pause", SettingKind::nearest_step,
     AutoForward::pause_factors, 1, SettingWords::times_normal},
    {Setting::self_voicing, "self_voicing", "Self-voicing", SettingKind::on_off, setting_steps::on_off, 0,
     SettingWords::on_off},
    {Setting::skip_unread, "skip_unread", "Skip unread lines", SettingKind::on_off, setting_steps::on_off, 0,
     SettingWords::on_off},
    {Setting::full_screen, "full_screen", "Full screen", SettingKind::on_off, setting_steps::on_off, 0,
     SettingWords::on_off, SettingNeeds::screen_switch},
    {Setting::box_opacity, "box_opacity", "Dialogue box opacity", SettingKind::steps,
     setting_steps::box_opacity, standard_box_opacity, SettingWords::percent},
    {Setting::window_width,
     "window_width",
     {},
     SettingKind::whole_number,
     setting_steps::window_side,
     0,
     SettingWords::points},
    {Setting::window_height,
     "window_height",
     {},
     SettingKind::whole_number,
     setting_steps::window_side,
     0,
     SettingWords::points},
    // On unless the player's system asks for reduced motion (kept_preferences.h).
    {Setting::scene_dissolve, "scene_dissolve", "Scene dissolve", SettingKind::on_off, setting_steps::on_off,
     1, SettingWords::on_off, SettingNeeds::presentation},
    // Instant, as a line has always come, unless the player chooses it typed out.
    {Setting::text_speed, "text_speed", "Text speed", SettingKind::steps, setting_steps::text_speed, 0,
     SettingWords::text_speed},
};

inline constexpr std::size_t setting_count = std::size(setting_rows);

constexpr const SettingRow& row_of(Setting setting) {
    return setting_rows[static_cast<std::size_t>(setting)];
}

// The row the file's key names, compared without regard to letter case.
const SettingRow* row_keyed(std::string_view key);

}  // namespace velune
