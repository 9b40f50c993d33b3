/*
 * Plays a session tick by tick without a window and turns the outcome into an exit code. Input,
 * data and trace are made ready before the session exists; then the loop feeds each tick its
 * scheduled events and writes the frames asked for at that tick. The trace is flushed and checked
 * after the loop, and frames the run never reached are reported last.
 */
#include "app/headless_session.h"

#include <fstream>
#include <iostream>

#include "app/input_script.h"
#include "app/session_files.h"
#include "app/trace_output.h"
#include "app/velune_session.h"
#include "core/save_file.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_services.h"
#include "engine/outside_file.h"
#include "engine/utf8.h"
#include "platform/posix/ending_request.h"
#include "platform/posix/save_location.h"
#include "platform/sdl/room_placement.h"
#include "platform/sdl/sdl_frame_shooter.h"
#include "platform/sdl/sdl_text_metrics.h"

namespace velune {

namespace {

// Serves the requests for this one tick, display lists first and then pictures, and stops at the
// first that fails. The caller owns `shooter` and passes the same pointer each time, so it is made
// at the first picture and reused; a run that asks for no pictures never makes one.
bool write_requested_frames(std::int64_t tick, const GameSession& session, const CommandLine& command_line,
                            std::unique_ptr<FrameShooter>& shooter, const AssetBook& catalogue) {
    const DisplayList& frame = session.frame();
    for (const FrameRequest& request : command_line.draw_traces) {
        if (request.tick == tick) {
            std::ofstream out(request.file);
            frame.write_json_lines(out);
            // A full disk shows only once the buffer is written out.
            out.close();
            if (out.fail()) {
                std::cerr << "velune: cannot write " << request.file << '\n';
                return false;
            }
        }
    }
    for (const FrameRequest& request : command_line.shots) {
        if (request.tick != tick) {
            continue;
        }
        std::string error;
        if (!shooter) {
            // The screen shooter needs both a width and a height; with only one of them given, the
            // scaled frame shooter is used.
            shooter = command_line.screen_width && command_line.screen_height
                          ? make_screen_shooter(catalogue, error, *command_line.screen_width,
                                                *command_line.screen_height)
                          : make_frame_shooter(catalogue, error, command_line.shot_scale);
        }
        // `error` is shared by making the shooter and by shooting, so one message covers either
        // failure.
        if (!shooter || !shooter->shoot(frame, session.letterbox_frame(), request.file, error)) {
            std::cerr << "velune: cannot write " << request.file << ": " << error << '\n';
            return false;
        }
    }
    return true;
}

// A frame asked for at a tick the run never reached is a request not met.
bool every_frame_was_written(const CommandLine& command_line, std::int64_t last_tick) {
    // Goes on after a miss so that each unmet request is named. If the run ended at tick 50, a
    // request for 50 was served in the loop and passes, while one for 51 is reported.
    bool all = true;
    for (const auto* requests : {&command_line.shots, &command_line.draw_traces}) {
        for (const FrameRequest& request : *requests) {
            if (request.tick > last_tick) {
                std::cerr << "velune: cannot write " << request.file << ": the run ended at tick "
                          << last_tick << ", before tick " << request.tick << '\n';
                all = false;
            }
        }
    }
    return all;
}

}  // namespace

int run_headless(const CommandLine& command_line) {
    // A request to end (SIGTERM, SIGINT, SIGHUP) ends a headless run as the
    // window ends on one: after the tick under way, with the trace written
    // out; but within a second wherever the run is.
    ending_request::listen();
    InputSchedule schedule;
    if (command_line.input_file) {
        const OutsideFile file = read_outside_file(*command_line.input_file, largest_input_file);
        if (!file.is_read()) {
            std::cerr << "velune: cannot read the input file " << printable(*command_line.input_file) << ": "
                      << (file.outcome == OutsideFile::Outcome::missing ? "there is no such file"
                                                                        : file.reason)
                      << '\n';
            // Exit code 2 stands for an input file that cannot be used or a session that does not
            // start; data, trace and frame failures give 1.
            return 2;
        }
        InputScriptResult input = read_input_script(file.text, *command_line.input_file);
        if (!input.faults.empty()) {
            print_faults(std::cerr, input.faults);
            return 2;
        }
        schedule = std::move(input.schedule);
    }

    std::optional<GameData> data = game_data_to_play(command_line);
    if (!data) {
        return 1;
    }

    // Opened before the session is built, because the session takes the stream in its constructor.
    // It is also declared before the session, so it is destroyed after it.
    TraceOutput trace;
    if (!trace.open(command_line.trace_file)) {
        return 1;
    }
    std::ostream* trace_out = trace.stream();
    HeadlessAudio audio;
    HeadlessLinks links;
    HeadlessAds ads;
    SessionFiles files(save_location(command_line.save_folder, save_file_name));
    SdlTextMetrics text_metrics(data->catalogue);
    // Self-voicing is recorded into the trace, never spoken.
    VeluneSession session(
        command_line, *data,
        {.audio = audio, .links = links, .ads = ads, .files = files, .text_metrics = &text_metrics},
        command_line.seed, trace_out);
    // Set before the start, so that the frame of tick 0 is already placed on the requested screen.
    if (command_line.screen_width && command_line.screen_height) {
        session.set_letterbox(
            plain_screen_letterbox(*command_line.screen_width, *command_line.screen_height));
    }
    if (!session.start()) {
        return 2;
    }

    std::unique_ptr<FrameShooter> shooter;
    // Tick 0 is the frame as the start left it, before any input or update. The loop counts from
    // 1, so requests for 0 must be served here.
    if (!write_requested_frames(0, session, command_line, shooter, data->catalogue)) {
        return 1;
    }
    // An empty list that outlives each pass, so the choice below gives a reference either way and
    // copies no events.
    static const std::vector<InputEvent> no_input;
    std::int64_t tick = 0;
    // With 3 ticks asked for, this runs ticks 1, 2 and 3, and `tick` ends as the last one played.
    // Events scheduled after the end are never delivered.
    while (tick < command_line.ticks && !session.ended() && ending_request::signal_received() == 0) {
        ++tick;
        const auto scheduled = schedule.find(tick);
        session.tick(scheduled == schedule.end() ? no_input : scheduled->second);
        if (!write_requested_frames(tick, session, command_line, shooter, data->catalogue)) {
            return 1;
        }
    }
    if (trace_out != nullptr) {
        // Buffered output can hide a failed write, so the stream is flushed before its state is
        // trusted.
        trace_out->flush();
        if (trace_out->fail()) {
            // A stream exists only when a trace name was given, so the name can be read here
            // without a check.
            const bool standard_output = *command_line.trace_file == "-";
            std::cerr << "velune: cannot write "
                      << (standard_output ? "the trace to the standard output" : *command_line.trace_file)
                      << '\n';
            return 1;
        }
    }
    if (ending_request::signal_received() != 0) {
        // A run cut short is no run that succeeded.
        std::cerr << "velune: the run was ended by signal " << ending_request::signal_received()
                  << " at tick " << tick << '\n';
        // Comes before the check for unreached frames, so a run cut short reports the signal and
        // not the frames it had no time for.
        return ending_request::exit_code();
    }
    return every_frame_was_written(command_line, tick) ? 0 : 1;
}

}  // namespace velune
