#include "comforts/kept_preferences.h"

#include <algorithm>
#include <utility>

namespace velune {

KeptPreferences::KeptPreferences(Runtime& runtime, SaveStorage* storage, std::string file_name,
                                 ScreenMode* screen)
    : runtime_(runtime), storage_(storage), file_name_(std::move(file_name)), screen_(screen) {}

std::vector<ScriptFault> KeptPreferences::load() {
    if (storage_ == nullptr) {
        return {};
    }
    const StoredText stored = storage_->read();
    if (stored.is_unreadable()) {
        return {ScriptFault{file_name_, 0, "cannot be read; the defaults stand and it is left as it is"}};
    }
    if (!stored.is_present()) {
        return {};
    }
    PreferencesRead read = read_preferences(stored.text, file_name_);
    preferences_ = read.preferences;
    if (preferences_.music_volume != loudest_volume || preferences_.effects_volume != loudest_volume) {
        apply_volumes();
    }
    if (preferences_.box_look != DialogueBoxLook{}) {
        trace_box_opacity();
    }
    return std::move(read.faults);
}

void KeptPreferences::save() {
    if (storage_ != nullptr) {
        const StoredText existing = storage_->read();
        if (!existing.is_unreadable()) {
            storage_->write(write_preferences(existing.existing(), preferences_));
        }
    }
}

void KeptPreferences::set_auto_pause_factor(double factor) {
    preferences_.auto_pause_factor = factor;
    save();
}

void KeptPreferences::set_self_voicing(bool on) {
    preferences_.self_voicing = on;
    save();
}

void KeptPreferences::set_skip_unread(bool on) {
    preferences_.skip_unread = on;
    save();
}

void KeptPreferences::step_music_volume(int steps) {
    step_volume(preferences_.music_volume, steps);
}

void KeptPreferences::step_effects_volume(int steps) {
    step_volume(preferences_.effects_volume, steps);
}

void KeptPreferences::step_volume(int& volume, int steps) {
    const int stepped = std::clamp(volume + steps * volume_step, 0, loudest_volume);
    if (stepped != volume) {
        volume = stepped;
        apply_volumes();
        save();
    }
}

void KeptPreferences::apply_volumes() {
    runtime_.set_volumes(preferences_.music_volume / double{loudest_volume},
                         preferences_.effects_volume / double{loudest_volume});
}

void KeptPreferences::step_box_opacity(int steps) {
    const auto* const at =
        std::find(box_opacity_steps.begin(), box_opacity_steps.end(), preferences_.box_look.opacity);
    const auto index = std::clamp<std::ptrdiff_t>((at - box_opacity_steps.begin()) + steps, 0,
                                                  std::ssize(box_opacity_steps) - 1);
    const int stepped = box_opacity_steps[static_cast<std::size_t>(index)];
    if (stepped != preferences_.box_look.opacity) {
        preferences_.box_look.opacity = stepped;
        trace_box_opacity();
        save();
    }
}

void KeptPreferences::trace_box_opacity() {
    runtime_.trace().event("box").with("opacity", preferences_.box_look.box_opacity());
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
    keep_window(screen_->full_screen(), size ? std::optional<int>(size->first) : std::nullopt,
                size ? std::optional<int>(size->second) : std::nullopt);
}

void KeptPreferences::keep_window(bool full_screen, std::optional<int> width, std::optional<int> height) {
    const bool sized = width && height && *width >= smallest_window_side && *height >= smallest_window_side &&
                       *width <= largest_window_side && *height <= largest_window_side;
    if (preferences_.full_screen == full_screen &&
        (!sized || (preferences_.window_width == width && preferences_.window_height == height))) {
        return;
    }
    preferences_.full_screen = full_screen;
    if (sized) {
        preferences_.window_width = width;
        preferences_.window_height = height;
    }
    save();
}

}  // namespace velune
