#include "app/headless_session.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/input_script.h"
#include "app/velune_session.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_services.h"
#include "engine/outside_file.h"
#include "engine/utf8.h"
#include "platform/posix/file_save_storage.h"
#include "platform/sdl/sdl_frame_shooter.h"
#include "platform/posix/save_location.h"

namespace velune {

namespace {

bool write_requested_frames(std::int64_t tick, const DisplayList& frame, const CommandLine& command_line,
                            std::unique_ptr<FrameShooter>& shooter, const AssetBook& catalogue) {
    for (const FrameRequest& request : command_line.draw_traces) {
        if (request.tick == tick) {
            std::ofstream out(request.file);
            frame.write_json_lines(out);
            if (!out) {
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
            shooter = make_frame_shooter(catalogue, error, command_line.shot_scale);
        }
        if (!shooter || !shooter->shoot(frame, request.file, error)) {
            std::cerr << "velune: cannot write " << request.file << ": " << error << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

int run_headless(const CommandLine& command_line) {
    InputSchedule schedule;
    if (command_line.input_file) {
        const OutsideFile file = read_outside_file(*command_line.input_file, largest_input_file);
        if (!file.is_read()) {
            std::cerr << "velune: cannot read the input file " << printable(*command_line.input_file) << ": "
                      << (file.outcome == OutsideFile::Outcome::missing ? "there is no such file"
                                                                        : file.reason)
                      << '\n';
            return 2;
        }
        InputScriptResult input = read_input_script(file.text, *command_line.input_file);
        if (!input.faults.empty()) {
            print_faults(std::cerr, input.faults);
            return 2;
        }
        schedule = std::move(input.schedule);
    }

    const std::optional<GameData> data = game_data_to_play(command_line);
    if (!data) {
        return 1;
    }

    std::ofstream trace_file;
    std::ostream* trace_out = nullptr;
    if (command_line.trace_file) {
        if (*command_line.trace_file == "-") {
            trace_out = &std::cout;
        } else {
            trace_file.open(*command_line.trace_file);
            if (!trace_file) {
                std::cerr << "velune: cannot write the trace " << *command_line.trace_file << '\n';
                return 1;
            }
            trace_out = &trace_file;
        }
    }
    HeadlessAudio audio;
    HeadlessLinks links;
    HeadlessAds ads;
    FileSaveStorage save_storage(save_location(command_line.save_folder));
    VeluneSession session(command_line, *data, {audio, links, ads, save_storage}, command_line.seed,
                          trace_out);
    if (!session.start()) {
        return 2;
    }

    std::unique_ptr<FrameShooter> shooter;
    if (!write_requested_frames(0, session.frame(), command_line, shooter, data->catalogue)) {
        return 1;
    }
    static const std::vector<InputEvent> no_input;
    for (std::int64_t tick = 1; tick <= command_line.ticks && !session.ended(); ++tick) {
        const auto scheduled = schedule.find(tick);
        session.tick(scheduled == schedule.end() ? no_input : scheduled->second);
        if (!write_requested_frames(tick, session.frame(), command_line, shooter, data->catalogue)) {
            return 1;
        }
    }
    return 0;
}

}  // namespace velune
