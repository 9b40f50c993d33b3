/*
 * Reads the game's data and runs one play of it over the backends it is given. start() must
 * succeed before the first tick(): it loads what earlier plays kept, enters the first room and
 * draws tick 0. After that tick() moves the runtime on, prints the comforts' notes, looks for
 * edited chapters when watching, and draws last. Drawing fills two display lists, one for the room
 * and one for the letterbox bar, which is also redrawn alone when the letterbox changes.
 */
#include "app/velune_session.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "app/chapter_reload.h"
#include "app/data_folder.h"
#include "core/room_names.h"
#include "platform/sdl/asset_file_check.h"
#include "story/chapter_room.h"
#include "story/frame_jump.h"
#include "story/story_drawing.h"

namespace velune {

std::optional<GameData> game_data_to_play(const CommandLine& command_line) {
    GameData data = load_game_data(data_folder(command_line.data_folder));
    if (!data.ok()) {
        print_faults(std::cerr, data.faults);
        std::cerr << "velune: the game's data has faults; it does not start\n";
        return std::nullopt;
    }
    return data;
}

std::optional<GameData> game_data_to_show(const CommandLine& command_line, MusicFiles music) {
    std::optional<GameData> data = game_data_to_play(command_line);
    if (!data) {
        return std::nullopt;
    }
    // Reached only once the data itself has passed, so the faults printed below come from the
    // asset check and repeat nothing.
    check_asset_files(data->catalogue, data->faults, music);
    if (!data->ok()) {
        print_faults(std::cerr, data->faults);
        std::cerr << "velune: assets are missing; the game does not start\n";
        return std::nullopt;
    }
    return data;
}

// The command line and the data are kept by reference and must outlive the session. trace_ must
// stay declared before game_, which is built with it.
VeluneSession::VeluneSession(const CommandLine& command_line, GameData& data, Backends backends,
                             std::uint64_t seed, std::ostream* trace_out)
    : command_line_(command_line),
      data_(data),
      trace_(trace_out),
      game_(Services{backends.audio, backends.links, backends.ads, backends.files.save(), trace_,
                     data.catalogue},
            data, GameSettings::of_this_build(), seed,
            ComfortServices{.speech = backends.speech,
                            .text_metrics = backends.text_metrics,
                            .preferences = &backends.files.preferences(),
                            .preferences_file = backends.files.preferences_name(),
                            .screen = backends.screen,
                            .presentation = backends.presentation,
                            .read_lines = &backends.files.read_lines(),
                            .read_lines_file = backends.files.read_lines_name(),
                            .resume = &backends.files.resume_point(),
                            .resume_file = backends.files.resume_point_name()}),
      // Until a chapter selects its fonts, text is drawn in the dialogue face.
      frame_(std::string(font_dialogue)) {}

bool VeluneSession::start() {
    // Faults in the kept files are printed and the start goes on without failing.
    print_faults(std::cerr, game_.comforts().load_preferences());
    print_faults(std::cerr, game_.comforts().load_read_lines());
    print_faults(std::cerr, game_.comforts().load_resume_point());
    // A jump to a frame starts in the chapter room rather than at the splash.
    const std::string_view default_room = command_line_.frame ? chapter_room_name : splash_room_name;
    try {
        game_.start(command_line_.start_room.value_or(std::string(default_room)), command_line_.chapter);
    } catch (const std::invalid_argument& unknown_room) {
        start_fault_ = unknown_room.what();
        std::cerr << "velune: " << start_fault_ << '\n';
        return false;
    }
    if (command_line_.frame) {
        // play_to_frame gives a reason only when it fails; no value means the play now stands at
        // the frame.
        if (const auto why = play_to_frame(game_.runtime(), game_.store(), *command_line_.frame, 0)) {
            start_fault_ = "--frame " + std::to_string(*command_line_.frame) + ": " + *why;
            std::cerr << "velune: " << start_fault_ << '\n';
            return false;
        }
    }
    if (command_line_.watch) {
        watcher_.emplace(data_.folder / "content" / "chapters");
    }
    draw();
    return true;
}

void VeluneSession::tick(const std::vector<InputEvent>& input) {
    game_.runtime().tick(input);
    print_faults(std::cerr, game_.comforts().take_notes());
    // The count falls only while watching. It begins at 60, so the first look comes in the 60th
    // tick, and look_for_edits() sets it back.
    if (watcher_ && --ticks_until_look_ <= 0) {
        look_for_edits();
    }
    frame_.begin_tick();
    draw();
}

std::int64_t VeluneSession::quiet_ticks_ahead() const {
    // With 60 left on the count the look comes in the 60th tick from now, so at most 59 are quiet;
    // with 1 left it comes in the next tick and none is.
    const std::int64_t quiet = game_.runtime().quiet_ticks_ahead();
    // With --watch, the look for edits comes in the tick it counts down to.
    return watcher_ ? std::min<std::int64_t>(quiet, ticks_until_look_ - 1) : quiet;
}

void VeluneSession::look_for_edits() {
    ticks_until_look_ = ticks_between_looks;
    for (const int chapter : watcher_->changed_chapters()) {
        // A new list for each chapter, so a fault in one does not make the next count as failed.
        std::vector<ScriptFault> faults;
        reload_chapter(game_, data_, chapter, faults);
        if (faults.empty()) {
            std::cerr << "velune --watch: " << ScriptLibrary::file_name(chapter) << " read again\n";
        } else {
            print_faults(std::cerr, faults);
            std::cerr << "velune --watch: chapter " << chapter << " plays on as it was\n";
        }
    }
}

// Draws into frame_ without starting it afresh: tick() does that beforehand, and start() draws
// into a list still new. The letterbox list is started here.
void VeluneSession::draw() {
    game_.runtime().draw(frame_);
    letterbox_frame_.begin_tick();
    game_.comforts().draw_bar(letterbox_frame_);
}

void VeluneSession::set_letterbox(const Letterbox& letterbox) {
    // The same letterbox again does nothing; a changed one redraws the bar at once, without
    // waiting for a tick, and leaves the room's frame alone.
    if (letterbox != letterbox_) {
        letterbox_ = letterbox;
        game_.comforts().set_letterbox(letterbox);
        letterbox_frame_.begin_tick();
        game_.comforts().draw_bar(letterbox_frame_);
    }
}

void VeluneSession::window_changed(bool full_screen, int width, int height) {
    game_.comforts().keep_window(full_screen, width, height);
}

void VeluneSession::trace_late_start(std::string_view sound) {
    trace_.event("late_start").with("sound", sound);
}

void VeluneSession::keep_now() {
    game_.comforts().keep_now();
}

bool VeluneSession::ended() const {
    return game_.runtime().ended();
}

}  // namespace velune
