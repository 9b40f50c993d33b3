/*
 * Keeps the player's preferences in memory and carries them between storage and the parts that act
 * on them. Loading merges the stored text over the values already set, then hands the results to
 * the presentation, the box look and the runtime's volumes. Later changes update memory first,
 * take effect, and end in a save. A null storage, screen or presentation pointer turns off just
 * the steps that need it.
 */
#include "comforts/kept_preferences.h"

#include <algorithm>
#include <utility>

namespace velune {

KeptPreferences::KeptPreferences(Runtime& runtime, SaveStorage* storage, std::string file_name,
                                 ScreenMode* screen, Presentation* presentation)
    : runtime_(runtime),
      storage_(storage),
      file_name_(std::move(file_name)),
      screen_(screen),
      presentation_(presentation) {}

std::vector<ScriptFault> KeptPreferences::load() {
    // Set before the read, because these preferences are what read_preferences starts from.
    if (presentation_ != nullptr && presentation_->reduced_motion()) {
        preferences_.set(Setting::scene_dissolve, 0);  // unless the file says otherwise
    }
    // Run on every way out of load, so the presentation learns the dissolve choice even when no
    // file was read.
    const auto present = [this] {
        if (presentation_ != nullptr) {
            presentation_->set_scene_dissolve(preferences_.on(Setting::scene_dissolve));
        }
    };
    if (storage_ == nullptr) {
        present();
        return {};
    }
    const StoredText stored = storage_->read();
    if (stored.is_unreadable()) {
        present();
        return {ScriptFault{file_name_, 0, "cannot be read; the defaults stand and it is left as it is"}};
    }
    if (!stored.is_present()) {
        present();
        return {};
    }
    PreferencesRead read = read_preferences(stored.text, file_name_, preferences_);
    preferences_ = read.preferences;
    present();
    // Assigned in place, so a reference handed out by box_look() sees the new look.
    box_look_ = preferences_.box_look();
    // One volume off its default is enough to send both, since set_volumes takes the pair.
    if (preferences_.value(Setting::music_volume) != row_of(Setting::music_volume).default_value ||
        preferences_.value(Setting::effects_volume) != row_of(Setting::effects_volume).default_value) {
        apply_volumes();
    }
    if (box_look_ != DialogueBoxLook{}) {
        trace_box_opacity();
    }
    return std::move(read.faults);
}

void KeptPreferences::save() {
    if (storage_ != nullptr) {
        // Read afresh at each save, so the new text is built on what storage holds now. If it has
        // become unreadable, the change stays in memory only.
        const StoredText existing = storage_->read();
        if (!existing.is_unreadable()) {
            storage_->write(write_preferences(existing.existing(), preferences_));
        }
    }
}

void KeptPreferences::set(Setting setting, double value) {
    // An unchanged value causes no write, trace or call to the audio.
    if (preferences_.value(setting) == value) {
        return;
    }
    preferences_.set(setting, value);
    switch (setting) {
        case Setting::music_volume:
        case Setting::effects_volume:
            apply_volumes();
            break;
        case Setting::box_opacity:
            box_look_ = preferences_.box_look();
            trace_box_opacity();
            break;
        case Setting::scene_dissolve:
            if (presentation_ != nullptr) {
                presentation_->set_scene_dissolve(preferences_.on(setting));
            }
            break;
        default:
            break;
    }
    save();
}

void KeptPreferences::apply_volumes() {
    const auto loudness = [this](Setting setting) {
        // Scaled by the setting's last step, so a value at that step gives 1.
        return preferences_.value(setting) / row_of(setting).steps.back();
    };
    runtime_.set_volumes(loudness(Setting::music_volume), loudness(Setting::effects_volume));
}

void KeptPreferences::trace_box_opacity() {
    runtime_.trace().event("box").with("opacity", box_look_.box_opacity());
}

std::optional<bool> KeptPreferences::full_screen() const {
    return screen_ != nullptr ? std::optional<bool>(screen_->full_screen()) : std::nullopt;
}

void KeptPreferences::toggle_full_screen() {
    if (screen_ == nullptr) {
        return;
    }
    // The size the window has now is the one to come back to.
    const auto size = screen_->window_size();
    screen_->toggle_full_screen();
    // The screen is asked again after the switch, so what is kept is the state it reports, not the
    // one requested.
    keep_window(screen_->full_screen(), size ? std::optional<int>(size->first) : std::nullopt,
                size ? std::optional<int>(size->second) : std::nullopt);
}

void KeptPreferences::keep_window(bool full_screen, std::optional<int> width, std::optional<int> height) {
    // Width and height are kept as a pair: if either is missing or refused by its row, both old
    // values stay.
    const bool sized = width && height && row_of(Setting::window_width).takes(*width) &&
                       row_of(Setting::window_height).takes(*height);
    const Preferences before = preferences_;
    preferences_.set(Setting::full_screen, full_screen ? 1 : 0);
    if (sized) {
        preferences_.set(Setting::window_width, *width);
        preferences_.set(Setting::window_height, *height);
    }
    // Compared as a whole, so repeated reports of the same window write nothing.
    if (preferences_ != before) {
        save();
    }
}

}  // namespace velune
