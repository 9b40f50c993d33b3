// The reading comforts: history, auto-forward, skip, self-voicing, the sound
// key, help, the settings, hiding the box and the control bar in the
// letterbox. They stand over every room as its overlay and listen to the
// story. They take only what is theirs: their own keys, the wheel, presses on
// the bar, and every press while one of their panels is open or the box is
// hidden. Everything else reaches the rooms exactly as before,
// and a move on of the story by auto-forward or skip is the press a player
// would make. The actions are public so that other controls (a gamepad, the
// bar) reach the same entry points as the keys.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comforts/auto_forward.h"
#include "comforts/control_bar.h"
#include "comforts/help_panel.h"
#include "comforts/history_panel.h"
#include "comforts/preferences.h"
#include "comforts/read_lines.h"
#include "comforts/reading_history.h"
#include "comforts/settings_panel.h"
#include "comforts/skip_mode.h"
#include "core/player_actions.h"
#include "engine/letterbox.h"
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
    SaveStorage* read_lines = nullptr;                    // left out: what was read lives only in memory
    std::string read_lines_file{read_lines_file_name};    // how faults name the file
};

class ReadingComforts final : public Overlay, public StoryListener {
  public:
    ReadingComforts(Runtime& runtime, ComfortServices services);
    ~ReadingComforts() override;

    // The controller, once the game has started.
    void attach(Store& store) { store_ = &store; }

    // The preferences kept for the next run; faults name the file and line.
    std::vector<ScriptFault> load_preferences();
    const Preferences& preferences() const { return preferences_; }
    // How the chapters draw the dialogue box, as the player chose it; it
    // stays at this address for the comforts' life.
    const DialogueBoxLook& box_look() const { return preferences_.box_look; }
    // What the player read in earlier runs, for skip; faults name the file
    // and line. What was read since it was last kept is written at the
    // game's end (and as the story goes on).
    std::vector<ScriptFault> load_read_lines();
    void keep_read_lines();
    const ReadLines& read_lines() const { return read_lines_; }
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
    bool box_hidden() const override { return box_hidden_; }

    // Actions, for keys, the bar and a gamepad alike. `take` does what one of
    // the comforts' player actions asks (a held skip key aside: as a press
    // of the bar's skip control it turns skipping on until it is pressed again).
    void take(PlayerAction action);
    void toggle_history();
    void toggle_auto();
    void shorter_auto_pause();
    void longer_auto_pause();
    void toggle_skip();
    void toggle_voice();
    void toggle_sound();
    void toggle_help();
    void toggle_settings();
    // The box, the bar and the badges out of sight, where a chapter shows its
    // lines, a question or its end picture; any press, key, pad button or
    // notch of the wheel brings them back and does nothing else. Auto-forward
    // and skip wait meanwhile, and a line's pause starts again once it is back.
    void hide_box();
    // The front end names the control that has the focus, for self-voicing.
    void speak_control(std::string_view name);

    bool history_open() const { return history_panel_.is_open(); }
    bool help_open() const { return help_panel_.is_open(); }
    bool settings_open() const { return settings_panel_.is_open(); }
    const SettingsPanel& settings_panel() const { return settings_panel_; }
    bool voice_on() const { return voice_on_; }
    const AutoForward& auto_forward() const { return auto_; }
    const SkipMode& skip() const { return skip_; }
    const ReadingHistory& history() const { return history_; }
    BarState bar_state() const;

  private:
    // What became of one event of the player's.
    enum class Fate { passed, taken };

    Fate take_key_down(const InputEvent& event);
    Fate take_pad_button(const InputEvent& event);
    Fate take_press(const InputEvent& event);
    Fate take_release(const InputEvent& event);
    Fate take_wheel(const InputEvent& event);
    void press_bar(BarControl control);
    void open_history();
    void close_history();
    void close_help();
    bool panel_open() const;
    // The settings panel's own keys, buttons and presses, and what its controls do.
    Fate take_settings_key(const InputEvent& event);
    Fate take_settings_pad_button(int button);
    void open_settings();
    void close_settings();
    void press_setting(std::size_t control);
    void step_volume(int& volume, int steps);
    void apply_volumes();
    void step_box_opacity(int steps);
    void trace_box_opacity();
    void toggle_full_screen();
    SettingValues setting_values() const;
    bool in_story() const;
    bool box_can_hide() const;
    void show_box();
    void speak(const std::string& text);
    void trace_auto();
    void save_preferences();
    // Remembers what is on show; at a line not read before, skip stops.
    void shown(ShownKind kind, std::string_view speaker, std::string_view text);
    std::int64_t now() const { return runtime_.tick_count(); }

    Runtime& runtime_;
    Store* store_ = nullptr;
    std::unique_ptr<Speech> own_speech_;
    std::unique_ptr<TextMetrics> own_metrics_;
    Speech& speech_;
    TextMetrics& metrics_;
    SaveStorage* preferences_storage_;
    std::string preferences_file_;
    const CastTable* cast_;
    Preferences preferences_;
    SaveStorage* read_lines_storage_;
    std::string read_lines_file_;
    ReadLines read_lines_;
    bool read_lines_loaded_ = false;
    bool read_lines_unkept_ = false;  // something was read since the file was written
    std::optional<std::int64_t> read_lines_kept_tick_;
    // At most one write in this many ticks while lines are being read.
    static constexpr std::int64_t ticks_between_keeps = 600;
    int chapter_ = 0;  // the chapter whose card was shown last

    ReadingHistory history_;
    HistoryPanel history_panel_;
    HelpPanel help_panel_;
    SettingsPanel settings_panel_;
    ScreenMode* screen_;
    ControlBar bar_;
    AutoForward auto_;
    SkipMode skip_;
    bool voice_on_ = false;
    bool swallow_release_ = false;
    // The tick of the press on the help panel's Settings control that opened
    // the settings, until the next press: a second tap of a double tap lands
    // where that control was (on Back) and must not close them again.
    std::optional<std::int64_t> settings_tapped_open_at_;
    static constexpr std::int64_t double_tap_ticks = 30;  // half a second, a desktop's usual double click
    bool box_hidden_ = false;
    std::string room_;
};

}  // namespace velune
