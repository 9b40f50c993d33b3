/*
 * Stands between the player's input and the story. On the way in, admit puts a tick's events
 * through the stack of panels and the typewriter, passes on what they leave, and adds a press when
 * auto-forward or skip is due. On the way out, the story reports each card, line, question and
 * end, which feed the history, the pacing, the voice and the resume point. tick_done then settles
 * what has changed, closing panels that have lost their ground. All of it shares store_, which may
 * be null and then means that no story is running.
 */
#include "comforts/reading_comforts.h"

#include <algorithm>
#include <utility>

#include "comforts/spoken_text.h"
#include "core/sound_switch.h"
#include "core/store.h"
#include "engine/input_event.h"
#include "engine/text_layout.h"
#include "story/frame_jump.h"
#include "story/story_phase.h"

namespace velune {

namespace {

// Gives the metrics from the services, or else an estimate made on the first call and kept in
// `own`. Later calls return that same object, so every part measures text alike, and the reference
// holds for as long as `own` keeps it.
TextMetrics& metrics_of(const ComfortServices& services, std::unique_ptr<TextMetrics>& own) {
    if (services.text_metrics != nullptr) {
        return *services.text_metrics;
    }
    if (own == nullptr) {
        own = std::make_unique<EstimatedTextMetrics>();
    }
    return *own;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, so
// own_metrics_ must be declared before the panels and the notice whose initialisers fill it
// through metrics_of. Each move empties just one file field of `services`; the pointers beside it
// can still be read afterwards.
ReadingComforts::ReadingComforts(Runtime& runtime, ComfortServices services)
    : runtime_(runtime),
      cast_(services.cast),
      kept_(runtime, services.preferences, std::move(services.preferences_file), services.screen,
            services.presentation),
      read_lines_(runtime, services.read_lines, std::move(services.read_lines_file)),
      resume_(runtime, services.resume, std::move(services.resume_file)),
      voice_(runtime, services.speech, kept_),
      pacing_(runtime, voice_, kept_),
      history_panel_(history_, metrics_of(services, own_metrics_), services.cast),
      help_panel_(metrics_of(services, own_metrics_)),
      settings_panel_(metrics_of(services, own_metrics_)),
      stack_(runtime, {&keys_, &bar_, &resume_offer_}),
      notice_(metrics_of(services, own_metrics_)) {
    bar_.set_metrics(metrics_of(services, own_metrics_));
}

std::vector<ScriptFault> ReadingComforts::load_preferences() {
    std::vector<ScriptFault> faults = kept_.load();
    // Has to follow the load, so that the pacing takes up the pause just read and not the default.
    pacing_.take_kept_pause();
    return faults;
}

void ReadingComforts::keep_window(bool full_screen, std::optional<int> width, std::optional<int> height) {
    if (settings_open() && kept_.full_screen().has_value()) {
        settings_panel_.show(setting_values());  // the full-screen key may have switched it
    }
    kept_.keep_window(full_screen, width, height);
}

// ---- input ----------------------------------------------------------------------

std::vector<InputEvent> ReadingComforts::admit(const std::vector<InputEvent>& input) {
    std::vector<InputEvent> admitted;
    // Room for two more than came in: the press and release that may be added at the end.
    admitted.reserve(input.size() + 2);
    bool player_moved_story = false;
    for (const InputEvent& event : input) {
        const PlayerInput player = player_input(event);
        // A skip key let go ends a held skip, whatever stands open.
        if (event.kind == InputEvent::Kind::key_up && action_for_key(event.key) == PlayerAction::skip) {
            // Handled before the stack sees the event, so a panel opened while the key was down
            // cannot swallow the release and leave the skip running.
            pacing_.release_skip_key(event.key);
            continue;
        }
        // Whether the player touches the screen or uses the keys, for the help.
        if (event.kind == InputEvent::Kind::press) {
            last_press_by_touch_ = event.by_touch;
        } else if (event.kind == InputEvent::Kind::key_down || event.kind == InputEvent::Kind::pad_button) {
            last_press_by_touch_ = false;
        }
        // Compared again after the event has been handled, to tell whether this event brought the
        // box back.
        const bool hidden = box_hidden();
        // The press was used up in showing a line whole, so its release is dropped too and the
        // game does not get half a click. The flag is a member because the release may come in a
        // later tick.
        if (release_held_back_ && event.kind == InputEvent::Kind::release) {
            release_held_back_ = false;
            continue;
        }
        // An event that a panel or control takes ends here; what the stack passes may still be
        // used up by the typewriter before the game gets it.
        if (stack_.take(player, *this) == Fate::passed) {
            if (typewriter_.typing(now()) && moves_story_on(player)) {
                // A press while a line is being typed shows it whole, and only that.
                typewriter_.show_whole();
                runtime_.trace().event("typewriter").with("whole", true);
                pacing_.shown(typed_characters_);  // read from now
                release_held_back_ = event.kind == InputEvent::Kind::press;
                player_moved_story = true;
                continue;
            }
            admitted.push_back(event);
            // A repeating key does not count as the player's move, so holding one down does not
            // keep auto-forward waiting.
            player_moved_story = player_moved_story || event.kind == InputEvent::Kind::press ||
                                 (event.kind == InputEvent::Kind::key_down && !event.repeat);
        }
        // Bringing the box back makes the tick the player's, as a press would.
        player_moved_story = player_moved_story || (hidden && !box_hidden());
    }
    // A tick in which the player has pressed is the player's own: auto-forward
    // and skip wait for the next, and for the box to be back.
    if (!player_moved_story && store_ != nullptr && !stack_.any_open() &&
        pacing_.moves_on(story_phase(runtime_, *store_))) {
        // These go straight into the result, past the stack and the typewriter, and as a pair, so
        // the game sees the press let go in the same tick. The pacing is asked last in the
        // condition above, when the tick is known to be free and there is a store to take the
        // phase from.
        admitted.push_back(InputEvent::press(nowhere, nowhere));
        admitted.push_back(InputEvent::release(nowhere, nowhere));
    }
    return admitted;
}

// Gives the number of ticks in which nothing will change of its own accord, as the smallest count
// among the sources of change: a notice that is quiet for 40 ticks and a line being typed that is
// quiet for 2 give 2. A new source of change must join this minimum, or the count promises more
// quiet than there is.
std::int64_t ReadingComforts::quiet_ticks_ahead() const {
    // Only auto-forward and skip move anything of their own accord, and
    // neither does while a panel is open or the box is hidden.
    // Nor does anything else but a notice's fading, a line being typed and a
    // held-back write of where the story was left.
    std::int64_t quiet = std::min({notice_.quiet_ticks_ahead(now()), typewriter_.quiet_ticks_ahead(now()),
                                   resume_.quiet_ticks_ahead()});
    if (const auto label = bar_.ticks_until_label(now())) {
        quiet = std::min(quiet, *label);  // a finger held on an icon is named then
    }
    if (store_ == nullptr || stack_.any_open()) {
        return quiet;
    }
    return std::min(quiet, pacing_.quiet_ticks_ahead());
}

void ReadingComforts::tick_done() {
    if (runtime_.game_restarts() != restarts_seen_) {
        // The game started afresh: nothing the player opened stands over it.
        restarts_seen_ = runtime_.game_restarts();
        // Each close takes the top panel off the stack, so the loop ends when none is left. It
        // goes through this class's close, not the stack's, so that a hidden box gets its layers
        // back.
        while (Panel* panel = stack_.top()) {
            close(*panel);
        }
    }
    if (history_open() && !in_story()) {
        close(history_panel_);
    }
    if (store_ != nullptr && resume_offer_.offered() && story_phase(runtime_, *store_) != StoryPhase::card) {
        resume_offer_.withdraw();  // the card went, and the chapter with it
    }
    // Accepting the offer, in take, moves nothing yet; the jump through the story is made here.
    if (const std::optional<ResumePoint> point = resume_offer_.take_up(); point && store_ != nullptr) {
        resume(*point);
    }
    resume_.tick_done();
    // Looked at after the resume above, which may have changed the phase.
    if (box_hidden() && !box_on_show()) {
        close(hidden_box_);  // the chapter was left or played afresh under it
    }
    if (store_ == nullptr || story_phase(runtime_, *store_) != StoryPhase::reading) {
        typewriter_.show_whole();  // the line being typed was left
    }
    // The focus moved to a control of the room: its name is said.
    const Object* focused = runtime_.focused_control();
    // Comparing with the control last voiced names it once, when the focus arrives, and not in
    // every tick. Losing the focus stores null, so coming back to the same control names it again.
    // The old pointer is compared but not followed, so the object behind it may be gone.
    if (focused != voiced_focus_) {
        voiced_focus_ = focused;
        if (focused != nullptr) {
            speak(focused->spoken_name());
        }
    }
}

// A chapter's card counts as being in the story, unlike in box_on_show.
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

// A press counts wherever it lands; a key or button counts when it asks for the next line and is
// not repeating, so a key held down from the line before does not cut the typing of this one
// short.
bool ReadingComforts::moves_story_on(const PlayerInput& input) {
    if (input.kind() == InputEvent::Kind::press) {
        return true;
    }
    return input.is_key_or_button() && !input.repeats() &&
           (input.asks_for(PlayerAction::next_line) || input.asks_for(PlayerAction::focus_next_or_next_line));
}

// The hidden box is itself an open panel on the stack, so this is false while it is hidden and it
// cannot be hidden twice.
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
            pacing_.toggle_auto();
            break;
        case PlayerAction::shorter_auto_pause:
            pacing_.step_pause(-1);
            notice_pause();
            break;
        case PlayerAction::longer_auto_pause:
            pacing_.step_pause(1);
            notice_pause();
            break;
        case PlayerAction::skip:
            pacing_.toggle_skip();
            break;
        case PlayerAction::self_voicing:
            voice_.toggle();  // which says itself as it comes on
            // Goes to the notice directly, because give_notice would speak the change a second
            // time.
            notice_.show(voice_.on() ? "Self-voicing on" : "Self-voicing off", now());
            break;
        case PlayerAction::sound:
            if (store_ != nullptr) {
                // Switched first, so that the notice below reads the new state.
                toggle_sound(*store_, runtime_);
                give_notice(store_->sound_on ? "Sound on" : "Sound off");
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
        case PlayerAction::resume:
            resume_offer_.accept();
            break;
        // The other actions, next_line among them, are not carried out here.
        default:
            break;
    }
}

void ReadingComforts::close(Panel& panel) {
    // Closing a panel that is not open does nothing, which lets open_settings close the help and
    // the history without asking first.
    if (!stack_.is_open(panel)) {
        return;
    }
    stack_.close(panel);
    // Recognised by its address: the hidden box is the one panel with something outside the stack
    // to undo, the layers that hide_box took away.
    if (&panel == &hidden_box_) {
        runtime_.set_hidden_layers({});
        pacing_.read_afresh();  // the player was looking, not reading
        speak(spoken_box_shown);
    }
}

// Closing works anywhere, but opening needs a chapter; without one the action does nothing.
void ReadingComforts::toggle_history() {
    if (history_open()) {
        close(history_panel_);
    } else if (in_story()) {
        history_panel_.open();
        stack_.open(history_panel_);
        // Opened at the newest entry, which is said.
        speak(history_.entries().empty() ? std::string("History.")
                                         : "History. " + spoken_entry(cast_, history_.entries().back()));
    }
}

void ReadingComforts::toggle_help() {
    if (help_open()) {
        close(help_panel_);
    } else {
        // box_can_hide has to be asked before the help goes on the stack, since any open panel
        // makes it false and the help would then be told that the box cannot hide.
        help_panel_.open(box_can_hide(), last_press_by_touch_);
        stack_.open(help_panel_);
        speak(help_panel_.spoken_text());
    }
}

// In the place of the help or the history.
void ReadingComforts::open_settings(std::optional<Area> pressed) {
    close(help_panel_);
    close(history_panel_);
    // Filled with the current values before focused_text is asked below, so that the voice names
    // what the panel now shows.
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

// With `said` empty, the shown words are spoken instead. The full stop is added here, so callers
// leave it off: "Sound on" is spoken as "Sound on."
void ReadingComforts::give_notice(std::string_view shown, std::string_view said) {
    notice_.show(shown, now());
    speak(said.empty() ? std::string(shown) + "." : std::string(said) + ".");
}

void ReadingComforts::notice_pause() {
    const SettingRow& row = row_of(Setting::auto_pause);
    // Read from the pacing after the step, so the notice tells the pause now in force.
    const double factor = pacing_.auto_forward().pause_factor();
    give_notice(std::string(row.label) + " " + row.shown(factor), row.said(factor));
}

void ReadingComforts::hold_skip_key(int key) {
    pacing_.hold_skip_key(key);
}

void ReadingComforts::speak(std::string_view text) {
    voice_.say(text);
}

// ---- settings -------------------------------------------------------------------

SettingValues ReadingComforts::setting_values() const {
    // Starts from the kept values and lays the live ones over them: the pause from the pacing, and
    // full screen from the actual state where there is one. Without such a state the kept value
    // stays, and the flag beside it says so.
    SettingValues shown{kept_.values(), kept_.full_screen().has_value(), kept_.presents()};
    shown.preferences.set(Setting::auto_pause, pacing_.auto_forward().pause_factor());
    if (const std::optional<bool> full = kept_.full_screen()) {
        shown.preferences.set(Setting::full_screen, *full ? 1 : 0);
    }
    return shown;
}

// The pause, the voice and the screen go through the parts that run them, and the rest are simply
// kept. Voice and full screen are switched over without looking at `value`, so call this for them
// only when the value differs from the present one.
void ReadingComforts::change_setting(Setting setting, double value) {
    switch (setting) {
        case Setting::auto_pause:
            pacing_.set_pause(value);
            break;
        case Setting::self_voicing:
            voice_.toggle();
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
    // Asking and remembering are one step: a key is new the first time and known from then on, so
    // the pacing hears of it once. The key uses chapter_, which must already be that of the thing
    // shown.
    if (read_lines_.read(read_key(chapter_, kind, speaker, text))) {
        pacing_.unread_shown();
    }
}

// Begins a chapter, so the chapter number and the answers are reset before anything else: the read
// key, the offer and the resume points that follow are all built from them.
void ReadingComforts::card_shown(int chapter, std::string_view number_label, std::string_view title) {
    chapter_ = chapter;
    answers_.clear();
    resume_offer_.withdraw();
    typewriter_.show_whole();
    shown(ShownKind::card, number_label, title);
    history_.add_chapter(number_label, title);
    pacing_.shown(character_count(number_label) + character_count(plain_text(title)));
    // Made before the card is spoken, because the spoken text ends with the offer if there is one.
    offer_to_resume();
    speak(spoken_card(number_label, title) +
          (resume_offer_.offered() ? std::string(". ") + std::string(ResumeOffer::label) + ": R" : ""));
}

void ReadingComforts::offer_to_resume() {
    // The exchange clears `continuing` as it reads it, so the flag counts for this one card and a
    // later chapter does not inherit it. The stored point is asked for last, which means the flag
    // is used up even when there is none.
    if (store_ == nullptr || !std::exchange(store_->continuing, false) || !resume_.point()) {
        return;
    }
    const ResumePoint& point = *resume_.point();
    if (point.chapter == chapter_) {
        resume_offer_.offer(point);
    } else if (!std::exchange(resume_elsewhere_said_, true)) {
        // The condition sets its flag while reading it, so a second mismatch adds no second note.
        notes_.push_back(ScriptFault{resume_.file_name(), 0,
                                     "is where chapter " + std::to_string(point.chapter) +
                                         " was left, but Continue started chapter " +
                                         std::to_string(chapter_) + "; it is left unused"});
    }
}

// Needs a store, which tick_done checks before it calls. A jump that fails leaves a note with the
// reason and does not stop the game.
void ReadingComforts::resume(const ResumePoint& point) {
    runtime_.trace().event("resume").with("chapter", point.chapter).with("frame", point.frame);
    if (const auto why = play_to_frame(runtime_, *store_, point.frame, point.answers)) {
        notes_.push_back(ScriptFault{resume_.file_name(), 0, "cannot be resumed: " + *why});
    }
}

void ReadingComforts::keep_resume_point(int frame) {
    resume_offer_.withdraw();
    // The answers so far go with the frame, because play_to_frame needs them to take the same way
    // through the story again.
    resume_.keep(ResumePoint{chapter_, frame, answers_});
}

void ReadingComforts::line_shown(std::string_view speaker, std::string_view line) {
    if (store_ != nullptr) {
        // By now story_frame has moved past the line: at 12, the line on show is frame 11. For a
        // question it has not moved yet, so question_shown keeps the 12 itself.
        keep_resume_point(store_->story_frame - 1);  // the frame just run is on show
    }
    history_.add_line(speaker, line);
    // Comes before the speed is chosen, since a line not read before can end the skip and should
    // then be typed at the player's own speed.
    shown(ShownKind::line, speaker, line);
    // Skipping, lines come whole.
    const int speed = pacing_.skip().on() ? 0 : static_cast<int>(kept_.values().value(Setting::text_speed));
    // Held in a member because admit needs the count again when a press shows the line whole.
    typed_characters_ = character_count(line);
    typewriter_.start(typed_characters_, now(), speed);
    // The typewriter must have been started first, or whole_at would still speak of the line
    // before.
    pacing_.shown(typed_characters_, typewriter_.whole_at());
    speak(spoken_line(cast_, speaker, line));
}

void ReadingComforts::question_shown(std::string_view question, const std::vector<std::string>& answers) {
    if (store_ != nullptr) {
        keep_resume_point(store_->story_frame);  // a choice frame stands with its answers up
    }
    pacing_.question_shown();
    typewriter_.show_whole();
    shown(ShownKind::question, {}, question);
    // A press beside the buttons asks the same question again: said once.
    if (history_.add_question(question)) {
        speak(spoken_question(question, answers));
    }
}

void ReadingComforts::answer_chosen(int answer, std::string_view text) {
    // Kept in the order chosen; the answer becomes part of the resume point with the next line or
    // question that is shown.
    answers_.push_back(answer);
    history_.answer(text);
}

// With the chapter finished there is no place to go back to, so the resume point is cleared, and
// the pacing is given zero characters because no text is left to read.
void ReadingComforts::end_shown() {
    resume_.clear();
    typewriter_.show_whole();
    pacing_.shown(0);
    speak(spoken_end());
    read_lines_.keep();
}

// ---- drawing --------------------------------------------------------------------

BarState ReadingComforts::bar_state() const {
    BarState state;
    state.history = history_open();
    state.auto_forward = pacing_.auto_forward().on();
    state.skip = pacing_.skip().on();
    state.voice = voice_.on();
    // Without a store to ask, the bar shows the sound as on.
    state.sound = store_ == nullptr || store_->sound_on;
    state.help = help_open();
    state.resume = resume_offer_.offered().has_value();
    return state;
}

void ReadingComforts::draw(Canvas& canvas) {
    stack_.draw(canvas, *this);
    if (notice_.shown(now())) {
        // Saved and put back round the notice, so that its font does not leak into what is drawn
        // next.
        const std::string font = canvas.font();
        notice_.draw(canvas, now());
        canvas.set_font(font);
    }
}

void ReadingComforts::draw_bar(Canvas& canvas) {
    if (!in_story()) {
        return;
    }
    // The canvas must know the hidden layers before the bar is drawn: the bar lies on the overlay,
    // one of the two layers hide_box hides, and so goes away with the box.
    canvas.set_hidden_layers(runtime_.hidden_layers());
    const OnLayer overlay(canvas, DrawLayer::overlay);
    const std::string font = canvas.font();
    const double opacity = canvas.draw_opacity();
    bar_.draw(canvas, bar_state(), now());
    // Drawing the bar may change both of these, and whatever follows on this canvas counts on the
    // font and opacity it had before.
    canvas.set_font(font);
    canvas.set_draw_opacity(opacity);
}

}  // namespace velune
