#include "comforts/reading_comforts.h"

#include <algorithm>
#include <utility>

#include "comforts/spoken_text.h"
#include "core/sound_switch.h"
#include "core/store.h"
#include "engine/headless/recording_speech.h"
#include "engine/input_event.h"
#include "engine/text_layout.h"
#include "story/story_phase.h"

namespace velune {

ReadingComforts::ReadingComforts(Runtime& runtime, ComfortServices services)
    : runtime_(runtime),
      own_speech_(services.speech == nullptr ? std::make_unique<RecordingSpeech>() : nullptr),
      own_metrics_(services.text_metrics == nullptr ? std::make_unique<EstimatedTextMetrics>() : nullptr),
      speech_(services.speech != nullptr ? *services.speech : *own_speech_),
      cast_(services.cast),
      kept_(runtime, services.preferences, std::move(services.preferences_file), services.screen),
      read_lines_(runtime, services.read_lines, std::move(services.read_lines_file)),
      history_panel_(history_, services.text_metrics != nullptr ? *services.text_metrics : *own_metrics_,
                     services.cast),
      help_panel_(services.text_metrics != nullptr ? *services.text_metrics : *own_metrics_),
      settings_panel_(services.text_metrics != nullptr ? *services.text_metrics : *own_metrics_),
      stack_(runtime, {&keys_, &bar_}) {}

std::vector<ScriptFault> ReadingComforts::load_preferences() {
    std::vector<ScriptFault> faults = kept_.load();
    auto_.set_pause_factor(kept_.values().value(Setting::auto_pause));
    return faults;
}

void ReadingComforts::keep_window(bool full_screen, std::optional<int> width, std::optional<int> height) {
    if (settings_open() && kept_.full_screen()) {
        settings_panel_.show(setting_values());  // the full-screen key may have switched it
    }
    kept_.keep_window(full_screen, width, height);
}

// ---- input ----------------------------------------------------------------------

std::vector<InputEvent> ReadingComforts::admit(const std::vector<InputEvent>& input) {
    std::vector<InputEvent> admitted;
    admitted.reserve(input.size() + 2);
    bool player_moved_story = false;
    for (const InputEvent& event : input) {
        const PlayerInput player = player_input(event);
        // A skip key let go ends a held skip, whatever stands open.
        if (event.kind == InputEvent::Kind::key_up && action_for_key(event.key) == PlayerAction::skip) {
            if (skip_.key_up(event.key)) {
                trace_skip(false);
            }
            continue;
        }
        const bool hidden = box_hidden();
        if (stack_.take(player, *this) == Fate::passed) {
            admitted.push_back(event);
            player_moved_story = player_moved_story || event.kind == InputEvent::Kind::press ||
                                 (event.kind == InputEvent::Kind::key_down && !event.repeat);
        }
        // Bringing the box back makes the tick the player's, as a press would.
        player_moved_story = player_moved_story || (hidden && !box_hidden());
    }
    // A tick in which the player has pressed is the player's own: auto-forward
    // and skip wait for the next, and for the box to be back.
    if (!player_moved_story && moves_on_by_itself()) {
        auto_.moved_on();
        admitted.push_back(InputEvent::press(nowhere, nowhere));
        admitted.push_back(InputEvent::release(nowhere, nowhere));
    }
    return admitted;
}

bool ReadingComforts::moves_on_by_itself() {
    if (store_ == nullptr || stack_.any_open()) {
        return false;
    }
    const StoryPhase phase = story_phase(runtime_, *store_);
    if (skip_.on()) {
        if (phase == StoryPhase::awaiting_answer || phase == StoryPhase::closed) {
            if (skip_.stopped()) {
                trace_skip(false);
            }
            return false;
        }
        if (phase != StoryPhase::no_chapter && skip_.due(now())) {
            skip_.moved_on(now());
            return true;
        }
        return false;
    }
    return phase != StoryPhase::no_chapter && phase != StoryPhase::awaiting_answer && auto_.due(now()) &&
           !speech_.speaking();
}

std::int64_t ReadingComforts::quiet_ticks_ahead() const {
    // Only auto-forward and skip move anything of their own accord, and
    // neither does while a panel is open or the box is hidden.
    if (store_ == nullptr || stack_.any_open()) {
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
    if (history_open() && !in_story()) {
        close(history_panel_);
    }
    if (box_hidden() && !box_on_show()) {
        close(hidden_box_);  // the chapter was left or played afresh under it
    }
}

bool ReadingComforts::in_story() const {
    return store_ != nullptr && story_phase(runtime_, *store_) != StoryPhase::no_chapter;
}

// Where a box (or the end picture) is on show. A card and the menus have no
// box: there it cannot hide.
bool ReadingComforts::box_on_show() const {
    if (store_ == nullptr) {
        return false;
    }
    const StoryPhase phase = story_phase(runtime_, *store_);
    return phase == StoryPhase::reading || phase == StoryPhase::awaiting_answer ||
           phase == StoryPhase::closed;
}

bool ReadingComforts::box_can_hide() const {
    return !stack_.any_open() && box_on_show();
}

// ---- actions --------------------------------------------------------------------

void ReadingComforts::take(PlayerAction action, std::optional<Area> pressed) {
    switch (action) {
        case PlayerAction::history:
            toggle_history();
            break;
        case PlayerAction::auto_forward:
            toggle_auto();
            break;
        case PlayerAction::shorter_auto_pause:
            step_auto_pause(-1);
            break;
        case PlayerAction::longer_auto_pause:
            step_auto_pause(1);
            break;
        case PlayerAction::skip:
            toggle_skip_latch();
            break;
        case PlayerAction::self_voicing:
            toggle_self_voicing();
            break;
        case PlayerAction::sound:
            if (store_ != nullptr) {
                toggle_sound(*store_, runtime_);
            }
            break;
        case PlayerAction::help:
            toggle_help();
            break;
        case PlayerAction::settings:
            if (settings_open()) {
                close(settings_panel_);
            } else {
                open_settings(pressed);
            }
            break;
        case PlayerAction::hide_box:
            hide_box(pressed);
            break;
        default:
            break;
    }
}

void ReadingComforts::close(Panel& panel) {
    if (!stack_.is_open(panel)) {
        return;
    }
    stack_.close(panel);
    if (&panel == &hidden_box_) {
        runtime_.set_hidden_layers({});
        auto_.restart_pause(now());  // the player was looking, not reading
        speak(spoken_box_shown);
    }
}

void ReadingComforts::toggle_history() {
    if (history_open()) {
        close(history_panel_);
    } else if (in_story()) {
        history_panel_.open();
        stack_.open(history_panel_);
    }
}

void ReadingComforts::toggle_help() {
    if (help_open()) {
        close(help_panel_);
    } else {
        help_panel_.open(box_can_hide());
        stack_.open(help_panel_);
    }
}

// In the place of the help or the history.
void ReadingComforts::open_settings(std::optional<Area> pressed) {
    close(help_panel_);
    close(history_panel_);
    settings_panel_.open(setting_values());
    stack_.open(settings_panel_, pressed);
    speak("Settings. " + settings_panel_.focused_text());
}

void ReadingComforts::hide_box(std::optional<Area> pressed) {
    if (!box_can_hide()) {
        return;
    }
    // The box, its label and the answers, the highlights, the bar and the badges.
    HiddenLayers hidden;
    hidden.hide(DrawLayer::text);
    hidden.hide(DrawLayer::overlay);
    runtime_.set_hidden_layers(hidden);
    stack_.open(hidden_box_, pressed);
    speak(spoken_box_hidden);
}

void ReadingComforts::trace_auto() {
    runtime_.trace().event("auto").with("on", auto_.on()).with("speed", auto_.pause_factor());
}

void ReadingComforts::trace_skip(bool on) {
    runtime_.trace().event("skip").with("on", on);
}

void ReadingComforts::toggle_auto() {
    auto_.set_on(!auto_.on(), now());
    trace_auto();
}

void ReadingComforts::step_auto_pause(int steps) {
    set_auto_pause(row_of(Setting::auto_pause).stepped(auto_.pause_factor(), steps));
}

void ReadingComforts::set_auto_pause(double factor) {
    if (factor != auto_.pause_factor()) {
        auto_.set_pause_factor(factor);
        trace_auto();
        kept_.set(Setting::auto_pause, auto_.pause_factor());
    }
}

void ReadingComforts::toggle_skip_latch() {
    if (skip_.toggle_latch(now())) {
        trace_skip(skip_.on());
    }
}

void ReadingComforts::hold_skip_key(int key) {
    if (skip_.key_down(key, now())) {
        trace_skip(true);
    }
}

void ReadingComforts::toggle_self_voicing() {
    const bool on = !voice_on();
    runtime_.trace().event("voice").with("on", on);
    kept_.set(Setting::self_voicing, on ? 1 : 0);
    if (on) {
        speak("Self-voicing on.");
    } else {
        speech_.stop();
    }
}

void ReadingComforts::speak(std::string_view text) {
    if (!voice_on() || text.empty()) {
        return;
    }
    runtime_.trace().event("speak").with("text", std::string(text));
    speech_.say(text);
}

// ---- settings -------------------------------------------------------------------

SettingValues ReadingComforts::setting_values() const {
    SettingValues shown{kept_.values(), kept_.full_screen().has_value()};
    shown.preferences.set(Setting::auto_pause, auto_.pause_factor());
    if (const std::optional<bool> full = kept_.full_screen()) {
        shown.preferences.set(Setting::full_screen, *full ? 1 : 0);
    }
    return shown;
}

void ReadingComforts::change_setting(Setting setting, double value) {
    switch (setting) {
        case Setting::auto_pause:
            set_auto_pause(value);
            break;
        case Setting::self_voicing:
            toggle_self_voicing();
            break;
        case Setting::full_screen:
            kept_.toggle_full_screen();
            break;
        default:
            kept_.set(setting, value);
            break;
    }
}

// ---- the story ------------------------------------------------------------------

void ReadingComforts::shown(ShownKind kind, std::string_view speaker, std::string_view text) {
    if (read_lines_.read(read_key(chapter_, kind, speaker, text)) && skip_.on() &&
        !kept_.values().on(Setting::skip_unread) && skip_.stopped_at_unread()) {
        trace_skip(false);
    }
}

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
    read_lines_.keep();
}

// ---- drawing --------------------------------------------------------------------

BarState ReadingComforts::bar_state() const {
    BarState state;
    state.history = history_open();
    state.auto_forward = auto_.on();
    state.skip = skip_.on();
    state.voice = voice_on();
    state.sound = store_ == nullptr || store_->sound_on;
    state.help = help_open();
    return state;
}

void ReadingComforts::draw(Canvas& canvas) {
    stack_.draw(canvas, *this);
}

void ReadingComforts::draw_bar(Canvas& canvas) {
    if (!in_story()) {
        return;
    }
    canvas.set_hidden_layers(runtime_.hidden_layers());
    const OnLayer overlay(canvas, DrawLayer::overlay);
    const std::string font = canvas.font();
    const double opacity = canvas.draw_opacity();
    bar_.draw(canvas, bar_state());
    canvas.set_font(font);
    canvas.set_draw_opacity(opacity);
}

}  // namespace velune
