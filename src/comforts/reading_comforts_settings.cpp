// The reading comforts' part in the settings panel: its keys and buttons,
// and what its controls do to the volumes, auto-forward, self-voicing, the
// platform's full screen and the dialogue box's opacity.
#include <algorithm>

#include "comforts/reading_comforts.h"
#include "core/player_actions.h"
#include "engine/input_event.h"

namespace velune {

// The arrows move between the rows and change the row's value, Tab and
// Shift+Tab from control to control; Return and Space press the focused one; the panel's own key and Escape
// close it. Every other key is the panel's too, while it is open.
ReadingComforts::Fate ReadingComforts::take_settings_key(const InputEvent& event) {
    using Kind = SettingsControl::Kind;
    // Runs after the focus has moved, so the voice names the control arrived at. Left and Right
    // leave the speaking to press_setting.
    const auto speak_focus = [this] { speak(settings_panel_.focused_text()); };
    switch (event.key) {
        case keys::up_arrow:
        case keys::down_arrow:
            settings_panel_.focus_row(event.key == keys::up_arrow ? -1 : 1);
            speak_focus();
            return Fate::taken;
        case keys::tab:
        case keys::back_tab:
            settings_panel_.focus_next(event.key == keys::tab ? 1 : -1);
            speak_focus();
            return Fate::taken;
        case keys::left_arrow:
        case keys::right_arrow: {
            const bool right = event.key == keys::right_arrow;
            const SettingsControl focused = settings_panel_.focused();
            if (focused.kind == Kind::turn_over) {
                // Right for on, Left for off: a switch already there stays.
                if (settings_panel_.is_on(*focused.setting) != right) {
                    press_setting(settings_panel_.focused_index());
                }
            } else if (focused.kind != Kind::back) {
                // The focus goes to the arrow's side first and that control is then pressed: Left
                // on the music row's plus moves to its minus and lowers the volume one step. On
                // Back neither arrow does anything.
                settings_panel_.focus_side(right ? Kind::raise : Kind::lower);
                press_setting(settings_panel_.focused_index());
            }
            return Fate::taken;
        }
        default:
            break;
    }
    // The arrows and Tab have returned above, so holding them goes on moving and stepping. Return,
    // Space and the closing keys act once per press; a held Return would otherwise turn a switch
    // over and over.
    if (event.repeat) {
        return Fate::taken;
    }
    if (event.key == keys::return_key || event.key == keys::space) {
        press_setting(settings_panel_.focused_index());
    } else if (event.key == keys::escape || action_for_key(event.key) == PlayerAction::settings) {
        close_settings();
    }
    return Fate::taken;
}

// The pad as the arrows, A as Return, B and Back close.
ReadingComforts::Fate ReadingComforts::take_settings_pad_button(int button) {
    // Goes through take_settings_key so that the pad follows the same rules: Left on a switch that
    // is off does nothing here either.
    switch (button) {
        case pad_buttons::up:
            return take_settings_key(InputEvent::key_down(keys::up_arrow));
        case pad_buttons::down:
            return take_settings_key(InputEvent::key_down(keys::down_arrow));
        case pad_buttons::left:
            return take_settings_key(InputEvent::key_down(keys::left_arrow));
        case pad_buttons::right:
            return take_settings_key(InputEvent::key_down(keys::right_arrow));
        case pad_buttons::a:
            return take_settings_key(InputEvent::key_down(keys::return_key));
        case pad_buttons::b:
        case pad_buttons::back:
            close_settings();
            return Fate::taken;
        default:
            return Fate::taken;
    }
}

// Gathers the values afresh, the auto-forward pause and the voice from their running state and not
// from the preferences.
SettingValues ReadingComforts::setting_values() const {
    SettingValues values;
    values.music_volume = preferences_.music_volume;
    values.effects_volume = preferences_.effects_volume;
    values.auto_pause_factor = auto_.pause_factor();
    values.self_voicing = voice_on_;
    values.skip_unread = preferences_.skip_unread;
    values.box_opacity = preferences_.box_look.opacity;
    // Without a screen the value stays unset, which makes SettingsPanel leave the full-screen row
    // out.
    if (screen_ != nullptr) {
        values.full_screen = screen_->full_screen();
    }
    return values;
}

void ReadingComforts::open_settings() {
    if (settings_panel_.is_open()) {
        return;
    }
    close_help();
    close_history();
    settings_panel_.open(setting_values());
    runtime_.trace().event("settings").with("open", true);
    // Comes after open, which puts the focus on the first row, so that row's name and value are
    // what is read out.
    speak("Settings. " + settings_panel_.focused_text());
}

void ReadingComforts::close_settings() {
    // Cleared even when the panel is already shut, so that no later press is measured against an
    // old tap.
    settings_tapped_open_at_.reset();
    if (settings_panel_.is_open()) {
        settings_panel_.close();
        runtime_.trace().event("settings").with("open", false);
    }
}

void ReadingComforts::toggle_settings() {
    if (settings_panel_.is_open()) {
        close_settings();
    } else {
        open_settings();
    }
}

// Focuses the control, changes its setting, then hands the panel the new values and says the
// result. The index must lie within the panel's present controls().
void ReadingComforts::press_setting(std::size_t control) {
    using Kind = SettingsControl::Kind;
    settings_panel_.focus(control);
    // A copy, because show below rebuilds the list of controls and pressed.setting is still read
    // after that.
    const SettingsControl pressed = settings_panel_.controls()[control];
    if (pressed.kind == Kind::back) {
        close_settings();
        return;
    }
    // Raise and turn_over both give 1; the switches below take no notice of it.
    const int steps = pressed.kind == Kind::lower ? -1 : 1;
    switch (*pressed.setting) {
        case Setting::music_volume:
            step_volume(preferences_.music_volume, steps);
            break;
        case Setting::effects_volume:
            step_volume(preferences_.effects_volume, steps);
            break;
        case Setting::auto_pause:
            if (steps < 0) {
                shorter_auto_pause();
            } else {
                longer_auto_pause();
            }
            break;
        case Setting::self_voicing:
            toggle_voice();
            break;
        case Setting::skip_unread:
            preferences_.skip_unread = !preferences_.skip_unread;
            save_preferences();
            break;
        case Setting::full_screen:
            toggle_full_screen();
            break;
        case Setting::box_opacity:
            step_box_opacity(steps);
            break;
    }
    settings_panel_.show(setting_values());
    if (pressed.setting != Setting::self_voicing) {
        speak(settings_panel_.focused_text());  // the voice says itself when it comes on
    }
}

// The volume passed in must be a field of preferences_, since apply_volumes reads the levels from
// there. At either end the clamp gives back the same number, so a held arrow saves nothing more.
void ReadingComforts::step_volume(int& volume, int steps) {
    const int stepped = std::clamp(volume + steps * volume_step, 0, loudest_volume);
    if (stepped != volume) {
        volume = stepped;
        apply_volumes();
        save_preferences();
    }
}

void ReadingComforts::apply_volumes() {
    // Dividing by a double keeps the fraction: half of loudest_volume gives 0.5, where whole
    // numbers would give 0.
    runtime_.set_volumes(preferences_.music_volume / double{loudest_volume},
                         preferences_.effects_volume / double{loudest_volume});
}

// Moves along the list of steps instead of adding an amount. An opacity that is not in the list is
// found at its end, so a step either way lands on the last entry.
void ReadingComforts::step_box_opacity(int steps) {
    const auto* const at =
        std::find(box_opacity_steps.begin(), box_opacity_steps.end(), preferences_.box_look.opacity);
    const auto index = std::clamp<std::ptrdiff_t>((at - box_opacity_steps.begin()) + steps, 0,
                                                  std::ssize(box_opacity_steps) - 1);
    const int stepped = box_opacity_steps[static_cast<std::size_t>(index)];
    if (stepped != preferences_.box_look.opacity) {
        preferences_.box_look.opacity = stepped;
        trace_box_opacity();
        save_preferences();
    }
}

void ReadingComforts::trace_box_opacity() {
    runtime_.trace().event("box").with("opacity", preferences_.box_look.box_opacity());
}

void ReadingComforts::toggle_full_screen() {
    if (screen_ == nullptr) {
        return;
    }
    // The size the window has now is the one to come back to.
    const auto size = screen_->window_size();
    screen_->toggle_full_screen();
    // The full-screen state is read back after the toggle, while the size is the one from before
    // it. If the window gave no size, none is passed on.
    keep_window(screen_->full_screen(), size ? std::optional<int>(size->first) : std::nullopt,
                size ? std::optional<int>(size->second) : std::nullopt);
}

}  // namespace velune
