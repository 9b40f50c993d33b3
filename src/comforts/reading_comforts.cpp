#include "comforts/reading_comforts.h"

#include <algorithm>
#include <utility>

#include "comforts/spoken_text.h"
#include "core/player_actions.h"
#include "core/sound_switch.h"
#include "core/store.h"
#include "engine/headless/recording_speech.h"
#include "engine/input_event.h"
#include "engine/text_layout.h"
#include "story/story_phase.h"

namespace velune {

namespace {

bool is_global_key(int key) {
    const std::optional<PlayerAction> action = action_for_key(key);
    return action && is_global(*action);
}

// While the box is hidden it takes every press, key, pad button and notch
// of the wheel; each brings it back, but for the repeats of a key held down.
bool taken_while_hidden(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::press:
        case InputEvent::Kind::key_down:
        case InputEvent::Kind::pad_button:
        case InputEvent::Kind::wheel:
            return true;
        default:
            return false;
    }
}

// The history's own keys close it, and so do Return and Space; the arrows
// and page keys scroll it.
bool closes_history(int key) {
    return (action_for_key(key) == PlayerAction::history && key != keys::page_up) ||
           key == keys::return_key || key == keys::space;
}

// The action of a key that the comforts take, if it is one.
std::optional<PlayerAction> comfort_action(int key) {
    const std::optional<PlayerAction> action = action_for_key(key);
    if (!action) {
        return std::nullopt;
    }
    switch (*action) {
        case PlayerAction::history:
        case PlayerAction::auto_forward:
        case PlayerAction::shorter_auto_pause:
        case PlayerAction::longer_auto_pause:
        case PlayerAction::skip:
        case PlayerAction::self_voicing:
        case PlayerAction::sound:
        case PlayerAction::help:
        case PlayerAction::settings:
        case PlayerAction::hide_box:
            return action;
        default:
            return std::nullopt;
    }
}

}  // namespace

ReadingComforts::ReadingComforts(Runtime& runtime, ComfortServices services)
    : runtime_(runtime),
      own_speech_(services.speech == nullptr ? std::make_unique<RecordingSpeech>() : nullptr),
      own_metrics_(services.text_metrics == nullptr ? std::make_unique<EstimatedTextMetrics>() : nullptr),
      speech_(services.speech != nullptr ? *services.speech : *own_speech_),
      metrics_(services.text_metrics != nullptr ? *services.text_metrics : *own_metrics_),
      preferences_storage_(services.preferences),
      preferences_file_(std::move(services.preferences_file)),
      cast_(services.cast),
      read_lines_storage_(services.read_lines),
      read_lines_file_(std::move(services.read_lines_file)),
      history_panel_(history_, metrics_, services.cast),
      help_panel_(metrics_),
      settings_panel_(metrics_),
      screen_(services.screen) {}

ReadingComforts::~ReadingComforts() {
    keep_read_lines();
}

// ---- preferences --------------------------------------------------------------

std::vector<ScriptFault> ReadingComforts::load_preferences() {
    if (preferences_storage_ == nullptr) {
        return {};
    }
    const StoredText stored = preferences_storage_->read();
    if (stored.is_unreadable()) {
        return {
            ScriptFault{preferences_file_, 0, "cannot be read; the defaults stand and it is left as it is"}};
    }
    if (!stored.is_present()) {
        return {};
    }
    PreferencesRead read = read_preferences(stored.text, preferences_file_);
    preferences_ = read.preferences;
    auto_.set_pause_factor(preferences_.auto_pause_factor);
    voice_on_ = preferences_.self_voicing;
    if (preferences_.music_volume != loudest_volume || preferences_.effects_volume != loudest_volume) {
        apply_volumes();
    }
    if (preferences_.box_look != DialogueBoxLook{}) {
        trace_box_opacity();
    }
    return std::move(read.faults);
}

// ---- what was read ----------------------------------------------------------------

std::vector<ScriptFault> ReadingComforts::load_read_lines() {
    if (read_lines_storage_ == nullptr || read_lines_loaded_) {
        return {};
    }
    const StoredText stored = read_lines_storage_->read();
    if (stored.is_unreadable()) {
        // Never written over: what was read this run is kept in memory only.
        read_lines_storage_ = nullptr;
        return {ScriptFault{read_lines_file_, 0,
                            "cannot be read; every line counts as unread and it is left as it is"}};
    }
    read_lines_loaded_ = true;
    return stored.is_present() ? read_lines_.take(stored.text, read_lines_file_) : std::vector<ScriptFault>{};
}

void ReadingComforts::keep_read_lines() {
    // Only a file that was read first is written, so that nothing read in
    // earlier runs is lost. A write that fails goes unnoticed, as the save's,
    // and is tried again with the next line read or at the game's end.
    if (read_lines_unkept_ && read_lines_loaded_ && read_lines_storage_ != nullptr) {
        read_lines_unkept_ = !read_lines_storage_->write(read_lines_.to_text());
        read_lines_kept_tick_ = now();
    }
}

void ReadingComforts::shown(ShownKind kind, std::string_view speaker, std::string_view text) {
    if (!read_lines_.read(read_key(chapter_, kind, speaker, text))) {
        return;
    }
    if (skip_.on() && !preferences_.skip_unread && skip_.stopped_at_unread()) {
        runtime_.trace().event("skip").with("on", false);
    }
    // A new line is kept at once, unless one was kept only a moment ago:
    // then with the next, or at the game's end.
    const bool first = !read_lines_kept_tick_;
    read_lines_unkept_ = true;
    if (first || now() >= *read_lines_kept_tick_ + ticks_between_keeps) {
        keep_read_lines();
    }
}

void ReadingComforts::save_preferences() {
    preferences_.auto_pause_factor = auto_.pause_factor();
    preferences_.self_voicing = voice_on_;
    if (preferences_storage_ != nullptr) {
        // Like the save, a write that fails goes unnoticed and a file that
        // cannot be read is never written over; the game plays on.
        const StoredText existing = preferences_storage_->read();
        if (!existing.is_unreadable()) {
            preferences_storage_->write(write_preferences(existing.existing(), preferences_));
        }
    }
}

void ReadingComforts::keep_window(bool full_screen, std::optional<int> width, std::optional<int> height) {
    if (settings_panel_.is_open() && screen_ != nullptr) {
        settings_panel_.show(setting_values());  // the full-screen key may have switched it
    }
    const bool sized = width && height && *width >= smallest_window_side && *height >= smallest_window_side &&
                       *width <= largest_window_side && *height <= largest_window_side;
    if (preferences_.full_screen == full_screen &&
        (!sized || (preferences_.window_width == width && preferences_.window_height == height))) {
        return;
    }
    preferences_.full_screen = full_screen;
    if (sized) {
        // A size that is not known (a window that opened full screen) leaves the last one kept.
        preferences_.window_width = width;
        preferences_.window_height = height;
    }
    save_preferences();
}

// ---- input ----------------------------------------------------------------------

std::vector<InputEvent> ReadingComforts::admit(const std::vector<InputEvent>& input) {
    std::vector<InputEvent> admitted;
    admitted.reserve(input.size() + 2);
    bool player_moved_story = false;
    for (const InputEvent& event : input) {
        if (box_hidden_ && taken_while_hidden(event)) {
            // Back, and nothing else: this tick is the player's, as a press would make it.
            if (event.kind == InputEvent::Kind::press) {
                swallow_release_ = true;
            }
            if (event.kind != InputEvent::Kind::key_down || !event.repeat) {
                show_box();
                player_moved_story = true;
            }
            continue;
        }
        Fate fate = Fate::passed;
        switch (event.kind) {
            case InputEvent::Kind::key_down:
                fate = take_key_down(event);
                break;
            case InputEvent::Kind::key_up:
                if (action_for_key(event.key) == PlayerAction::skip) {
                    if (skip_.key_up(event.key)) {
                        runtime_.trace().event("skip").with("on", false);
                    }
                    fate = Fate::taken;
                } else if (settings_panel_.is_open()) {
                    fate = Fate::taken;
                }
                break;
            case InputEvent::Kind::wheel:
                fate = take_wheel(event);
                break;
            case InputEvent::Kind::press:
                fate = take_press(event);
                break;
            case InputEvent::Kind::release:
                fate = take_release(event);
                break;
            case InputEvent::Kind::motion:
                if (settings_panel_.is_open()) {
                    if (!event.by_touch) {
                        settings_panel_.hover(settings_panel_.control_at(event.x, event.y));
                    }
                    fate = Fate::taken;
                } else if (history_panel_.is_open()) {
                    history_panel_.pointer_moved(event.y);
                    fate = Fate::taken;
                } else if (help_panel_.is_open() && !event.by_touch) {
                    help_panel_.pointer_moved(event.x, event.y);  // and on to the rooms, as before
                }
                break;
            case InputEvent::Kind::pad_button:
                fate = take_pad_button(event);
                break;
        }
        if (fate == Fate::passed) {
            admitted.push_back(event);
            player_moved_story = player_moved_story || event.kind == InputEvent::Kind::press ||
                                 (event.kind == InputEvent::Kind::key_down && !event.repeat);
        }
    }
    // A tick in which the player has pressed is the player's own: auto-forward
    // and skip wait for the next, and for the box to be back.
    if (player_moved_story || store_ == nullptr || panel_open() || box_hidden_) {
        return admitted;
    }
    const StoryPhase phase = story_phase(runtime_, *store_);
    bool move_on = false;
    if (skip_.on()) {
        if (phase == StoryPhase::awaiting_answer || phase == StoryPhase::closed) {
            if (skip_.stopped()) {
                runtime_.trace().event("skip").with("on", false);
            }
        } else if (phase != StoryPhase::no_chapter && skip_.due(now())) {
            skip_.moved_on(now());
            move_on = true;
        }
    } else if (phase != StoryPhase::no_chapter && phase != StoryPhase::awaiting_answer && auto_.due(now()) &&
               !speech_.speaking()) {
        move_on = true;
    }
    if (move_on) {
        auto_.moved_on();
        admitted.push_back(InputEvent::press(nowhere, nowhere));
        admitted.push_back(InputEvent::release(nowhere, nowhere));
    }
    return admitted;
}

ReadingComforts::Fate ReadingComforts::take_key_down(const InputEvent& event) {
    const int key = event.key;
    if (settings_panel_.is_open()) {
        return take_settings_key(event);
    }
    if (help_panel_.is_open()) {
        if (!event.repeat) {
            close_help();
            if (action_for_key(key) == PlayerAction::settings) {
                open_settings();
                return Fate::taken;
            }
            if (action_for_key(key) == PlayerAction::hide_box && box_can_hide()) {
                hide_box();
                return Fate::taken;
            }
        }
        return is_global_key(key) && !event.repeat ? Fate::passed : Fate::taken;
    }
    if (history_panel_.is_open()) {
        if (is_global_key(key)) {
            return Fate::passed;
        }
        if (action_for_key(key) == PlayerAction::settings && !event.repeat) {
            open_settings();  // in the history's place
            return Fate::taken;
        }
        switch (key) {
            case keys::up_arrow:
                history_panel_.scroll_by(HistoryPanel::line_spacing);
                break;
            case keys::down_arrow:
                history_panel_.scroll_by(-HistoryPanel::line_spacing);
                break;
            case keys::page_up:
                history_panel_.scroll_by(history_panel_.page());
                break;
            case keys::page_down:
                history_panel_.scroll_by(-history_panel_.page());
                break;
            case keys::home:
                history_panel_.scroll_to_oldest();
                break;
            case keys::end:
                history_panel_.scroll_to_newest();
                break;
            default:
                if (closes_history(key) && !event.repeat) {
                    close_history();
                }
                break;
        }
        return Fate::taken;
    }
    const std::optional<PlayerAction> action = comfort_action(key);
    if (!action) {
        return Fate::passed;
    }
    if (event.repeat) {
        return Fate::taken;
    }
    if ((*action == PlayerAction::history && !in_story()) ||
        (*action == PlayerAction::hide_box && !box_can_hide())) {
        return Fate::passed;
    }
    if (*action == PlayerAction::skip) {
        if (skip_.key_down(key, now())) {
            runtime_.trace().event("skip").with("on", true);
        }
        return Fate::taken;
    }
    take(*action);
    return Fate::taken;
}

// A gamepad button as the key that asks for the same, so that it opens, moves
// and closes the panels as that key would; the pad's up and down scroll the
// history as the arrows do. Skip has no key a pad could hold down: its button
// turns skip on and off, as the bar's icon does. What the comforts leave goes
// on to the rooms.
ReadingComforts::Fate ReadingComforts::take_pad_button(const InputEvent& event) {
    if (settings_panel_.is_open()) {
        return take_settings_pad_button(event.key);
    }
    std::optional<int> key;
    if (history_panel_.is_open() && (event.key == pad_buttons::up || event.key == pad_buttons::down)) {
        key = event.key == pad_buttons::up ? keys::up_arrow : keys::down_arrow;
    } else if (const std::optional<PlayerAction> action = action_for_pad_button(event.key)) {
        if (*action == PlayerAction::skip && !help_panel_.is_open() && !history_panel_.is_open()) {
            toggle_skip();
            return Fate::taken;
        }
        key = key_for(*action);
    }
    if (!key) {
        return help_panel_.is_open() || history_panel_.is_open() ? Fate::taken : Fate::passed;
    }
    return take_key_down(InputEvent::key_down(*key));
}

ReadingComforts::Fate ReadingComforts::take_press(const InputEvent& event) {
    swallow_release_ = false;
    if (settings_panel_.is_open()) {
        const std::optional<std::int64_t> tapped_open_at =
            std::exchange(settings_tapped_open_at_, std::nullopt);
        const bool second_tap = tapped_open_at && now() - *tapped_open_at <= double_tap_ticks &&
                                HelpPanel::settings_control.contains(event.x, event.y);
        if (!second_tap) {
            if (const auto control = settings_panel_.control_at(event.x, event.y)) {
                press_setting(*control);
            }
        }
        swallow_release_ = true;
        return Fate::taken;
    }
    if (help_panel_.is_open()) {
        const bool settings = help_panel_.settings_at(event.x, event.y);
        const bool hide = help_panel_.hide_box_at(event.x, event.y);
        close_help();
        if (settings) {
            open_settings();
            settings_tapped_open_at_ = now();
        } else if (hide) {
            hide_box();
        }
        swallow_release_ = true;
        return Fate::taken;
    }
    if (history_panel_.is_open()) {
        history_panel_.pointer_down(event.y);
        return Fate::taken;
    }
    if (in_story()) {
        if (const auto control = bar_.control_at(event.x, event.y)) {
            press_bar(*control);
            swallow_release_ = true;
            return Fate::taken;
        }
    }
    return Fate::passed;
}

ReadingComforts::Fate ReadingComforts::take_release(const InputEvent& event) {
    if (history_panel_.is_open() && history_panel_.pointer_is_down()) {
        if (history_panel_.pointer_up(event.y)) {
            close_history();
            swallow_release_ = true;
        }
        return Fate::taken;
    }
    if (swallow_release_) {
        swallow_release_ = false;
        return Fate::taken;
    }
    return Fate::passed;
}

ReadingComforts::Fate ReadingComforts::take_wheel(const InputEvent& event) {
    if (help_panel_.is_open() || settings_panel_.is_open()) {
        return Fate::taken;
    }
    if (history_panel_.is_open()) {
        if (event.wheel_y < 0 && history_panel_.at_newest()) {
            close_history();
        } else {
            history_panel_.scroll_by(event.wheel_y * HistoryPanel::wheel_notch);
        }
        return Fate::taken;
    }
    if (event.wheel_y > 0 && in_story()) {
        open_history();
    }
    return Fate::taken;
}

void ReadingComforts::take(PlayerAction action) {
    switch (action) {
        case PlayerAction::history:
            toggle_history();
            break;
        case PlayerAction::auto_forward:
            toggle_auto();
            break;
        case PlayerAction::shorter_auto_pause:
            shorter_auto_pause();
            break;
        case PlayerAction::longer_auto_pause:
            longer_auto_pause();
            break;
        case PlayerAction::skip:
            toggle_skip();
            break;
        case PlayerAction::self_voicing:
            toggle_voice();
            break;
        case PlayerAction::sound:
            toggle_sound();
            break;
        case PlayerAction::help:
            toggle_help();
            break;
        case PlayerAction::settings:
            toggle_settings();
            break;
        case PlayerAction::hide_box:
            hide_box();
            break;
        default:
            break;
    }
}

void ReadingComforts::press_bar(BarControl control) {
    switch (control) {
        case BarControl::history:
            toggle_history();
            break;
        case BarControl::auto_forward:
            toggle_auto();
            break;
        case BarControl::skip:
            toggle_skip();
            break;
        case BarControl::voice:
            toggle_voice();
            break;
        case BarControl::sound:
            toggle_sound();
            break;
        case BarControl::help:
            toggle_help();
            break;
    }
}

std::int64_t ReadingComforts::quiet_ticks_ahead() const {
    // Only auto-forward and skip move anything of their own accord, and
    // neither does while a panel is open or the box is hidden.
    if (store_ == nullptr || panel_open() || box_hidden_) {
        return quiet_for_ever;
    }
    if (skip_.on()) {
        return 0;
    }
    const std::optional<std::int64_t> due = auto_.due_tick();
    if (!due) {
        return quiet_for_ever;
    }
    // Once the pause is over, each tick looks whether the voice has finished.
    return std::max<std::int64_t>(*due - (now() + 1), 0);
}

void ReadingComforts::tick_done() {
    if (history_panel_.is_open() && !in_story()) {
        close_history();
    }
    if (box_hidden_ && !box_can_hide()) {
        show_box();  // the chapter was left or played afresh under it
    }
}

bool ReadingComforts::panel_open() const {
    return history_panel_.is_open() || help_panel_.is_open() || settings_panel_.is_open();
}

bool ReadingComforts::in_story() const {
    return store_ != nullptr && story_phase(runtime_, *store_) != StoryPhase::no_chapter;
}

// Where a box (or the end picture) is on show and nothing stands over it. A
// card and the menus have no box: there the key does nothing.
bool ReadingComforts::box_can_hide() const {
    if (store_ == nullptr || panel_open()) {
        return false;
    }
    const StoryPhase phase = story_phase(runtime_, *store_);
    return phase == StoryPhase::reading || phase == StoryPhase::awaiting_answer ||
           phase == StoryPhase::closed;
}

// ---- actions --------------------------------------------------------------------

void ReadingComforts::open_history() {
    if (!history_panel_.is_open()) {
        history_panel_.open();
        runtime_.trace().event("history").with("open", true);
    }
}

void ReadingComforts::close_history() {
    if (history_panel_.is_open()) {
        history_panel_.close();
        runtime_.trace().event("history").with("open", false);
    }
}

void ReadingComforts::toggle_history() {
    if (history_panel_.is_open()) {
        close_history();
    } else if (in_story()) {
        open_history();
    }
}

void ReadingComforts::close_help() {
    if (help_panel_.is_open()) {
        help_panel_.close();
        runtime_.trace().event("help").with("open", false);
    }
}

void ReadingComforts::toggle_help() {
    if (help_panel_.is_open()) {
        close_help();
    } else {
        help_panel_.open(box_can_hide());
        runtime_.trace().event("help").with("open", true);
    }
}

void ReadingComforts::trace_auto() {
    runtime_.trace().event("auto").with("on", auto_.on()).with("speed", auto_.pause_factor());
}

void ReadingComforts::toggle_auto() {
    auto_.set_on(!auto_.on(), now());
    trace_auto();
}

void ReadingComforts::shorter_auto_pause() {
    if (auto_.shorter()) {
        trace_auto();
        save_preferences();
    }
}

void ReadingComforts::longer_auto_pause() {
    if (auto_.longer()) {
        trace_auto();
        save_preferences();
    }
}

void ReadingComforts::toggle_skip() {
    if (skip_.toggle_latch(now())) {
        runtime_.trace().event("skip").with("on", skip_.on());
    }
}

void ReadingComforts::hide_box() {
    if (box_hidden_ || !box_can_hide()) {
        return;
    }
    box_hidden_ = true;
    runtime_.trace().event("hide").with("on", true);
    speak(std::string(spoken_box_hidden));
}

void ReadingComforts::show_box() {
    if (!box_hidden_) {
        return;
    }
    box_hidden_ = false;
    runtime_.trace().event("hide").with("on", false);
    auto_.restart_pause(now());  // the player was looking, not reading
    speak(std::string(spoken_box_shown));
}

void ReadingComforts::toggle_voice() {
    voice_on_ = !voice_on_;
    runtime_.trace().event("voice").with("on", voice_on_);
    save_preferences();
    if (voice_on_) {
        speak("Self-voicing on.");
    } else {
        speech_.stop();
    }
}

void ReadingComforts::toggle_sound() {
    if (store_ != nullptr) {
        velune::toggle_sound(*store_, runtime_);
    }
}

void ReadingComforts::speak_control(std::string_view name) {
    speak(std::string(name));
}

void ReadingComforts::speak(const std::string& text) {
    if (!voice_on_ || text.empty()) {
        return;
    }
    runtime_.trace().event("speak").with("text", text);
    speech_.say(text);
}

// ---- the story ------------------------------------------------------------------

void ReadingComforts::card_shown(int chapter, std::string_view number_label, std::string_view title) {
    chapter_ = chapter;
    shown(ShownKind::card, number_label, title);
    history_.add_chapter(number_label, title);
    auto_.shown(now(), character_count(number_label) + character_count(plain_text(title)));
    speak(spoken_card(number_label, title));
}

void ReadingComforts::line_shown(std::string_view speaker, std::string_view line) {
    history_.add_line(speaker, line);
    shown(ShownKind::line, speaker, line);
    auto_.shown(now(), character_count(line));
    speak(spoken_line(cast_, speaker, line));
}

void ReadingComforts::question_shown(std::string_view question, const std::vector<std::string>& answers) {
    auto_.wait_for_answer();
    shown(ShownKind::question, {}, question);
    // A press beside the buttons asks the same question again: said once.
    if (history_.add_question(question)) {
        speak(spoken_question(question, answers));
    }
}

void ReadingComforts::answer_chosen(int, std::string_view text) {
    history_.answer(text);
}

void ReadingComforts::end_shown() {
    auto_.shown(now(), 0);
    speak(spoken_end());
    keep_read_lines();
}

// ---- drawing --------------------------------------------------------------------

BarState ReadingComforts::bar_state() const {
    BarState state;
    state.history = history_panel_.is_open();
    state.auto_forward = auto_.on();
    state.skip = skip_.on();
    state.voice = voice_on_;
    state.sound = store_ == nullptr || store_->sound_on;
    state.help = help_panel_.is_open();
    return state;
}

void ReadingComforts::draw(Canvas& canvas) {
    if (box_hidden_) {
        return;
    }
    const bool badge = !bar_.shown() && in_story() && (auto_.on() || skip_.on());
    if (!badge && !panel_open()) {
        return;
    }
    const std::string font = canvas.font();
    const double opacity = canvas.draw_opacity();
    if (badge) {
        ControlBar::draw_corner_badge(canvas, bar_state());
    }
    history_panel_.draw(canvas);
    help_panel_.draw(canvas);
    settings_panel_.draw(canvas, runtime_.background_picture());
    canvas.set_font(font);
    canvas.set_draw_opacity(opacity);
}

void ReadingComforts::draw_bar(Canvas& canvas) {
    if (!in_story() || box_hidden_) {
        return;
    }
    const std::string font = canvas.font();
    const double opacity = canvas.draw_opacity();
    bar_.draw(canvas, bar_state());
    canvas.set_font(font);
    canvas.set_draw_opacity(opacity);
}

}  // namespace velune
