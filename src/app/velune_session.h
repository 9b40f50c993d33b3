// One play of the game as the command line asks for it, the same in the
// window and headless: the game assembled over the platform's backends and
// the data read, started in the room and chapter named, and each tick's
// frame drawn. The window and the headless run differ only in their backends
// and in what they do with the frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "app/game_data.h"
#include "app/script_watcher.h"
#include "app/session_files.h"
#include "app/velune_game.h"
#include "engine/audio.h"
#include "engine/display_list.h"
#include "engine/game_session.h"
#include "engine/services.h"
#include "engine/trace.h"
#include "platform/sdl/asset_file_check.h"

namespace velune {

// The game's data read from --data (or its default), or nothing, with every
// fault printed, when it has any: a game with faults in its data never starts.
std::optional<GameData> game_data_to_play(const CommandLine& command_line);
// The same, for a run that draws and plays sound: every picture, sound and
// font file the catalogue names is checked too, and the game does not start
// without them.
std::optional<GameData> game_data_to_show(const CommandLine& command_line,
                                          MusicFiles music = MusicFiles::with_the_data);

class VeluneSession final : public GameSession {
  public:
    // What the platform gives the game: the speech, the text's measure and
    // the window's screen mode where it has them (headless, self-voicing is
    // traced rather than spoken, and the settings have no full-screen row).
    struct Backends {
        Audio& audio;
        Links& links;
        Ads& ads;
        SessionFiles& files;
        Speech* speech = nullptr;
        TextMetrics* text_metrics = nullptr;
        ScreenMode* screen = nullptr;
        Presentation* presentation = nullptr;
    };

    // `trace_out`, when given, receives the trace line by line. With --watch
    // the session reads edited chapters into `data` as the game runs.
    VeluneSession(const CommandLine& command_line, GameData& data, Backends backends, std::uint64_t seed,
                  std::ostream* trace_out = nullptr);

    // Game start, drawn as tick 0, at the frame --frame names. False, with
    // the reason printed, when the command line names a room the game does
    // not have or a frame its chapter does not show.
    bool start();
    // Why start() returned false, as it printed it.
    const std::string& start_fault() const { return start_fault_; }

    void tick(const std::vector<InputEvent>& input) override;
    const DisplayList& frame() const override { return frame_; }
    // Writes at once what the comforts hold back of the play (the page is hidden).
    void keep_now();
    bool ended() const override;
    UpcomingPictures upcoming_pictures() const override { return game_.upcoming_pictures(); }
    std::int64_t quiet_ticks_ahead() const override;
    void set_letterbox(const Letterbox& letterbox) override;
    const DisplayList& letterbox_frame() const override { return letterbox_frame_; }
    void window_changed(bool full_screen, int width, int height) override;

    ReadingComforts& comforts() { return game_.comforts(); }
    // The browser fetches its music when first wanted: a track that waited
    // for its file is traced when it starts.
    void trace_late_start(std::string_view sound);

  private:
    // With --watch, a look at the chapter files once a second of play.
    static constexpr int ticks_between_looks = 60;
    void draw();
    void look_for_edits();

    const CommandLine& command_line_;
    GameData& data_;
    std::optional<ScriptWatcher> watcher_;
    int ticks_until_look_ = ticks_between_looks;
    Trace trace_;
    VeluneGame game_;
    DisplayList frame_;
    DisplayList letterbox_frame_;
    Letterbox letterbox_;
    std::string start_fault_;
};

}  // namespace velune
