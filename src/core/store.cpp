#include "core/store.h"

#include <cmath>

#include "core/player_actions.h"
#include "core/save_file.h"
#include "engine/input_event.h"
#include "engine/runtime.h"

namespace velune {

Store::Store(std::string advertising_identifier)
    : Object("store"), advertising_identifier_(std::move(advertising_identifier)) {
    make_persistent();
}

void Store::on_create() {
    init_game();
}

// Backspace restarts the game: the play state is set up afresh as at game
// start, but the advertising service is initialised only once a run.
void Store::on_game_restart() {
    set_up_play_state();
    runtime().set_master_gain(1);
}

void Store::init_game() {
    runtime().initialise_ads(advertising_identifier_);
    set_up_play_state();
}

void Store::set_up_play_state() {
    PlayState& state = *this;
    state = PlayState{};
    followers += std::round(runtime().random().real(5));
}

void Store::store_reset() {
    followers = 30;
    current_chapter = 1;
}

// A save file that stands there but cannot be read is never written over:
// the player's progress in it counts for more than the progress of this run.
void Store::save_game() {
    SaveStorage& storage = runtime().save_storage();
    const StoredText existing = storage.read();
    const SavedValues values{cash, followers, partner_preference, current_chapter};
    // A write that fails goes unnoticed by the player; the play state stands.
    const bool written =
        !existing.is_unreadable() && storage.write(write_saved_values(existing.existing(), values));
    with_saved_values(runtime().trace().event("save")).with("written", written);
}

void Store::load_game() {
    const StoredText stored = runtime().save_storage().read();
    if (stored.is_present()) {
        SavedValues values{cash, followers, partner_preference, current_chapter};
        read_saved_values(stored.text, values);
        cash = values.cash;
        followers = values.followers;
        partner_preference = values.sexpref;
        current_chapter = values.current_chapter;
    }
    with_saved_values(runtime().trace().event("load"));
}

Trace::Event& Store::with_saved_values(Trace::Event&& record) const {
    return record.with("cash", cash)
        .with("followers", followers)
        .with("sexpref", partner_preference)
        .with("current_chapter", current_chapter);
}

void Store::on_key_down(int key) {
    if (const std::optional<PlayerAction> action = action_for_key(key)) {
        take_action(*action);
    }
}

void Store::on_pad_button(int button) {
    if (const std::optional<PlayerAction> action = action_for_pad_button(button)) {
        take_action(*action);
    }
}

void Store::take_action(PlayerAction action) {
    switch (action) {
        case PlayerAction::chapter_down:
            current_chapter -= 1;
            save_game();
            return;
        case PlayerAction::chapter_up:
            current_chapter += 1;
            save_game();
            return;
        case PlayerAction::quit:
            runtime().end_program();
            return;
        case PlayerAction::restart:
            runtime().restart_game();
            return;
        case PlayerAction::next_line:
            press_focused_control_or_nowhere();
            return;
        case PlayerAction::focus_next:
            runtime().move_focus(FocusStep::next);
            return;
        case PlayerAction::focus_previous:
            runtime().move_focus(FocusStep::previous);
            return;
        case PlayerAction::focus_next_or_next_line:
            if (runtime().controls().empty()) {
                press_focused_control_or_nowhere();
            } else {
                runtime().move_focus(FocusStep::next);
            }
            return;
        default:
            break;
    }
    for (ActionTaker* taker : runtime().all<ActionTaker>()) {
        taker->take(action);
    }
}

// A press and its release on the focused control, which reach every handler a
// tap there would, in the same order; with nothing focused, a tap on no object.
void Store::press_focused_control_or_nowhere() {
    double press_x = nowhere;
    double press_y = nowhere;
    if (const Object* focused = runtime().focused_control()) {
        if (const auto area = focused->sprite_area()) {
            press_x = area->centre_x();
            press_y = area->centre_y();
        }
    }
    runtime().post_input(InputEvent::press(press_x, press_y));
    runtime().post_input(InputEvent::release(press_x, press_y));
}

}  // namespace velune
