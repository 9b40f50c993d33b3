// The reading comforts: history, auto-forward, skip, self-voicing, the sound
// key, help, the settings, hiding the box and the control bar in the
// letterbox. They stand over every room as its overlay and listen to the
// story. Their input goes through a stack of panels (comforts/panel_stack.h):
// the comforts' own keys and the bar at the bottom, the history, help,
// settings and the hidden box above them as the player opens them. They
// take only what is theirs: their own keys, the wheel, presses on the bar,
// and every input a panel takes while it is open. Everything else reaches
// the rooms exactly as before, and a move on of the story by auto-forward or
// skip is the press a player would make.
//
// What the comforts keep between runs lies with two objects of their own:
// the preferences (comforts/kept_preferences.h) and what was read
// (comforts/kept_read_lines.h); self-voicing and the pace of auto-forward
// and skip with two more (comforts/self_voicing.h, comforts/story_pacing.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comforts/comfort_keys.h"
#include "comforts/comfort_notice.h"
#include "comforts/control_bar.h"
#include "comforts/help_panel.h"
#include "comforts/hidden_box.h"
#include "comforts/history_panel.h"
#include "comforts/kept_preferences.h"
#include "comforts/kept_read_lines.h"
#include "comforts/kept_resume_point.h"
#include "comforts/panel_stack.h"
#include "comforts/reading_history.h"
#include "comforts/resume_offer.h"
#include "comforts/self_voicing.h"
#include "comforts/settings_panel.h"
#include "comforts/story_pacing.h"
#include "comforts/typewriter.h"
#include "core/player_actions.h"
#include "engine/letterbox.h"
#include "engine/presentation.h"
#include "engine/runtime.h"
#include "engine/screen_mode.h"
#include "engine/services.h"
#include "engine/speech.h"
#include "engine/text_metrics.h"
#include "story/story_listener.h"

namespace velune {

class Store;

// What the platform lends the comforts; each may be left out.
struct ComfortServices {
    Speech* speech = nullptr;                             // left out: what would be said is recorded
    TextMetrics* text_metrics = nullptr;                  // left out: an estimate
    SaveStorage* preferences = nullptr;                   // left out: preferences live only in memory
    std::string preferences_file{preferences_file_name};  // how faults name the file
    const CastTable* cast = nullptr;                      // left out: the history names no speaker
    ScreenMode* screen = nullptr;                         // left out: the settings have no full-screen row
    Presentation* presentation = nullptr;                 // left out: the settings have no dissolve row
    SaveStorage* read_lines = nullptr;                    // left out: what was read lives only in memory
    std::string read_lines_file{read_lines_file_name};    // how faults name the file
    SaveStorage* resume = nullptr;              // left out: where the story was left lives in memory
    std::string resume_file{resume_file_name};  // how faults name the file
};

class ReadingComforts final : public Overlay, public StoryListener, private PanelHost {
  public:
    ReadingComforts(Runtime& runtime, ComfortServices services);

    // The controller, once the game has started.
    void attach(Store& store) { store_ = &store; }

    // The preferences kept for the next run; faults name the file and line.
    std::vector<ScriptFault> load_preferences();
    const Preferences& preferences() const { return kept_.values(); }
    // How the chapters draw the dialogue box, as the player chose it; it
    // stays at this address for the comforts' life.
    const DialogueBoxLook& box_look() const { return kept_.box_look(); }
    // What the player read in earlier runs, for skip; faults name the file
    // and line. What was read since it was last kept is written at the
    // game's end (and as the story goes on).
    std::vector<ScriptFault> load_read_lines() { return read_lines_.load(); }
    const ReadLines& read_lines() const { return read_lines_.lines(); }
    // Where an earlier run left the story, to resume from the card when
    // Continue starts that chapter again; faults name the file and line.
    std::vector<ScriptFault> load_resume_point() { return resume_.load(); }
    const std::optional<ResumePoint>& resume_point() const { return resume_.point(); }
    const ResumeOffer& resume_offer() const { return resume_offer_; }
    // Writes now what is kept of the play and held back (where the story
    // was left, what was read): the page goes out of sight, and may not come back.
    void keep_now() {
        resume_.flush();
        read_lines_.keep();
    }
    // What the comforts found to say as the game went on (a resume point of
    // another chapter), once each; taken by whoever prints it.
    std::vector<ScriptFault> take_notes() { return std::exchange(notes_, {}); }
    // The platform's own preferences (full screen, window size in screen
    // points), written at once when they changed.
    void keep_window(bool full_screen, std::optional<int> width, std::optional<int> height);

    void set_letterbox(const Letterbox& letterbox) { bar_.set_letterbox(letterbox); }
    const ControlBar& bar() const { return bar_; }
    // The bar, drawn outside the room.
    void draw_bar(Canvas& canvas);

    // Overlay.
    std::vector<InputEvent> admit(const std::vector<InputEvent>& input) override;
    void tick_done() override;
    void draw(Canvas& canvas) override;
    std::int64_t quiet_ticks_ahead() const override;

    // StoryListener.
    void card_shown(int chapter, std::string_view number_label, std::string_view title) override;
    void line_shown(std::string_view speaker, std::string_view line) override;
    void question_shown(std::string_view question, const std::vector<std::string>& answers) override;
    void answer_chosen(int answer, std::string_view text) override;
    void end_shown() override;
    int line_characters_shown() const override { return typewriter_.characters_shown(now()); }

    // What one of the comforts' actions asks for, for keys, the bar and a
    // gamepad alike (a held skip key aside: as a press of the bar's skip
    // control it turns skipping on until it is pressed again). `pressed`:
    // the control pressed for it, when a press asked.
    void take(PlayerAction action, std::optional<Area> pressed = std::nullopt) override;
    // The front end names the control that has the focus, for self-voicing.
    void speak_control(std::string_view name) { speak(name); }

    bool history_open() const { return stack_.is_open(history_panel_); }
    bool help_open() const { return stack_.is_open(help_panel_); }
    bool settings_open() const { return stack_.is_open(settings_panel_); }
    // The box, the bar and the badges out of sight, where a chapter shows its
    // lines, a question or its end picture (comforts/hidden_box.h).
    // Auto-forward and skip wait meanwhile, and a line's pause starts again
    // once it is back.
    bool box_hidden() const { return stack_.is_open(hidden_box_); }
    const SettingsPanel& settings_panel() const { return settings_panel_; }
    bool voice_on() const { return voice_.on(); }
    const AutoForward& auto_forward() const { return pacing_.auto_forward(); }
    const SkipMode& skip() const { return pacing_.skip(); }
    const ReadingHistory& history() const { return history_; }
    // The notice of the last change a comfort key or the bar made, while it is on show.
    std::optional<std::string_view> notice() const { return notice_.shown(now()); }
    BarState bar_state() const override;

  private:
    // PanelHost.
    void close(Panel& panel) override;
    void speak(std::string_view text) override;
    std::int64_t now() const override { return runtime_.tick_count(); }
    bool in_story() const override;
    bool box_can_hide() const override;
    void hold_skip_key(int key) override;
    SettingValues setting_values() const override;
    void change_setting(Setting setting, double value) override;
    std::optional<int> room_picture() const override { return runtime_.background_picture(); }

    void toggle_history();
    void toggle_help();
    void open_settings(std::optional<Area> pressed);
    void hide_box(std::optional<Area> pressed);
    // On show, and said: `said` where it reads differently aloud.
    void give_notice(std::string_view shown, std::string_view said = {});
    void notice_pause();
    // Where the chapter shows its box, whatever stands over it.
    bool box_on_show() const;
    // Remembers what is on show; at a line not read before, skip stops.
    void shown(ShownKind kind, std::string_view speaker, std::string_view text);
    // On the card of the chapter Continue started, the offer to resume
    // where an earlier run left it, if that is where it was left.
    void offer_to_resume();
    // Plays on from the card to the point, as the player answered.
    void resume(const ResumePoint& point);
    // The story on show at this frame of the chapter, with the answers so far.
    void keep_resume_point(int frame);
    // Whether the event would move the story on: a press, or a key or
    // button that asks for the next line.
    static bool moves_story_on(const PlayerInput& input);

    Runtime& runtime_;
    Store* store_ = nullptr;
    std::unique_ptr<TextMetrics> own_metrics_;
    const CastTable* cast_;
    KeptPreferences kept_;
    KeptReadLines read_lines_;
    KeptResumePoint resume_;
    std::vector<int> answers_;  // given in the chapter on show, in order
    std::vector<ScriptFault> notes_;
    bool resume_elsewhere_said_ = false;
    int restarts_seen_ = 0;
    SelfVoicing voice_;
    StoryPacing pacing_;
    ReadingHistory history_;
    int chapter_ = 0;                   // the chapter whose card was shown last
    bool last_press_by_touch_ = false;  // the help then shows what a finger does

    ComfortKeys keys_;
    ControlBar bar_;
    HistoryPanel history_panel_;
    HelpPanel help_panel_;
    SettingsPanel settings_panel_;
    HiddenBox hidden_box_;
    ResumeOffer resume_offer_;
    PanelStack stack_;
    ComfortNotice notice_;
    Typewriter typewriter_;
    bool release_held_back_ = false;        // of a press that showed a typed line whole
    std::size_t typed_characters_ = 0;      // of the last line on show
    const Object* voiced_focus_ = nullptr;  // the room's control whose name was said last
};

}  // namespace velune
