#include "app/command_line.h"
#include "content/script_library.h"
#include "engine/parse_number.h"
#include "engine/room.h"

#include <charconv>
#include <cmath>

namespace velune {

namespace {

std::optional<FrameRequest> parse_frame_request(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) {
        return std::nullopt;
    }
    const auto tick = parse_number<std::int64_t>(text.substr(0, colon));
    if (!tick || *tick < 0) {
        return std::nullopt;
    }
    return FrameRequest{*tick, text.substr(colon + 1)};
}

}  // namespace

std::string usage_text() {
    return "usage: velune [--data DIR] [--save-dir DIR] [--fullscreen] [--start ROOM] [--chapter K [--frame "
           "F]]\n"
           "              [--watch]\n"
           "       velune check [--data DIR]\n"
           "       velune inspect chapter N [--json] [--data DIR]\n"
           "       velune --headless --ticks N [--input FILE] [--trace FILE|-] [--save-dir DIR]\n"
           "              [--seed S] [--start ROOM] [--chapter K [--frame F]] [--shot TICK:FILE.png]... "
           "[--shot-scale "
           "S]\n"
           "              [--draw-trace TICK:FILE]... [--screen WxH] [--data DIR]\n"
           "       velune --help | --version\n";
}

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    CommandLine& line = parsed.command_line;
    bool ticks_given = false;
    bool shot_scale_given = false;
    std::size_t index = 0;
    if (!arguments.empty() && arguments[0] == "check") {
        line.command = CommandLine::Command::check;
        index = 1;
    } else if (!arguments.empty() && arguments[0] == "inspect") {
        line.command = CommandLine::Command::inspect;
        const auto number = arguments.size() >= 3 && arguments[1] == "chapter"
                                ? parse_number<int>(arguments[2])
                                : std::nullopt;
        if (!number || *number < 1 || *number > ScriptLibrary::chapter_count) {
            parsed.error =
                "inspect takes 'chapter N' with N from 1 to " + std::to_string(ScriptLibrary::chapter_count);
            return parsed;
        }
        line.inspect_chapter = *number;
        index = 3;
    }
    const auto value_of = [&](const std::string& option) -> std::optional<std::string> {
        if (index + 1 >= arguments.size()) {
            parsed.error = option + " needs a value";
            return std::nullopt;
        }
        return arguments[++index];
    };
    for (; index < arguments.size() && parsed.ok(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--help" || argument == "-h") {
            line.command = CommandLine::Command::help;
            return parsed;
        } else if (argument == "--version") {
            line.command = CommandLine::Command::version;
            return parsed;
        } else if (argument == "--headless" && line.command == CommandLine::Command::play) {
            line.command = CommandLine::Command::headless;
        } else if (argument == "--json" && line.command == CommandLine::Command::inspect) {
            line.json = true;
        } else if (argument == "--fullscreen") {
            line.fullscreen = true;
        } else if (argument == "--data") {
            line.data_folder = value_of(argument);
        } else if (argument == "--save-dir") {
            line.save_folder = value_of(argument);
        } else if (argument == "--input") {
            line.input_file = value_of(argument);
        } else if (argument == "--trace") {
            line.trace_file = value_of(argument);
        } else if (argument == "--start") {
            line.start_room = value_of(argument);
        } else if (argument == "--ticks") {
            const auto value = value_of(argument);
            const auto ticks = value ? parse_number<std::int64_t>(*value) : std::nullopt;
            if (!ticks || *ticks < 0) {
                parsed.error = parsed.error.empty() ? "--ticks takes a whole number of ticks" : parsed.error;
            } else {
                line.ticks = *ticks;
                ticks_given = true;
            }
        } else if (argument == "--seed") {
            const auto value = value_of(argument);
            const auto seed = value ? parse_number<std::uint64_t>(*value) : std::nullopt;
            if (!seed) {
                parsed.error = parsed.error.empty() ? "--seed takes a whole number" : parsed.error;
            } else {
                line.seed = *seed;
                line.seed_given = true;
            }
        } else if (argument == "--chapter") {
            const auto value = value_of(argument);
            const auto chapter = value ? parse_number<double>(*value) : std::nullopt;
            if (!chapter || !std::isfinite(*chapter)) {
                parsed.error = parsed.error.empty() ? "--chapter takes a number" : parsed.error;
            } else {
                line.chapter = *chapter;
            }
        } else if (argument == "--shot-scale") {
            const auto value = value_of(argument);
            const auto scale = value ? parse_number<double>(*value) : std::nullopt;
            if (!scale || !(*scale >= 1 && *scale <= largest_shot_scale)) {
                parsed.error =
                    parsed.error.empty() ? "--shot-scale takes a number from 1 to 4" : parsed.error;
            } else {
                line.shot_scale = *scale;
                shot_scale_given = true;
            }
        } else if (argument == "--screen") {
            const auto value = value_of(argument);
            const std::size_t by = value ? value->find('x') : std::string::npos;
            const auto width =
                by != std::string::npos ? parse_number<int>(value->substr(0, by)) : std::nullopt;
            const auto height =
                by != std::string::npos ? parse_number<int>(value->substr(by + 1)) : std::nullopt;
            if (!width || !height || *width < room_width / 2 || *height < room_height / 2 ||
                *width > largest_screen_side || *height > largest_screen_side) {
                parsed.error = parsed.error.empty()
                                   ? "--screen takes WIDTHxHEIGHT in pixels, from 400x240 to "
                                     "3840x3840"
                                   : parsed.error;
            } else {
                line.screen_width = width;
                line.screen_height = height;
            }
        } else if (argument == "--frame") {
            const auto value = value_of(argument);
            const auto frame = value ? parse_number<int>(*value) : std::nullopt;
            if (!frame || *frame < 0) {
                parsed.error = parsed.error.empty() ? "--frame takes a story frame, a whole number from 0"
                                                    : parsed.error;
            } else {
                line.frame = *frame;
            }
        } else if (argument == "--watch") {
            line.watch = true;
        } else if (argument == "--shot" || argument == "--draw-trace") {
            const auto value = value_of(argument);
            const auto request = value ? parse_frame_request(*value) : std::nullopt;
            if (!request) {
                parsed.error = parsed.error.empty() ? argument + " takes TICK:FILE" : parsed.error;
            } else {
                (argument == "--shot" ? line.shots : line.draw_traces).push_back(*request);
            }
        } else {
            parsed.error = "unknown argument '" + argument + "'";
        }
    }
    if (parsed.ok() && line.frame && !line.chapter) {
        parsed.error = "--frame goes with --chapter K";
    }
    if (parsed.ok() && line.watch && line.command != CommandLine::Command::play) {
        parsed.error = "--watch is for playing in the window";
    }
    if (parsed.ok() && line.command == CommandLine::Command::headless && !ticks_given) {
        parsed.error = "--headless needs --ticks N";
    }
    for (const auto* requests : {&line.shots, &line.draw_traces}) {
        for (const FrameRequest& request : *requests) {
            if (parsed.ok() && request.tick > line.ticks) {
                parsed.error = (requests == &line.shots ? "--shot " : "--draw-trace ") +
                               std::to_string(request.tick) + ":" + request.file +
                               " asks for a tick after the last, " + std::to_string(line.ticks);
            }
        }
    }
    const bool headless_only = line.input_file || line.trace_file || ticks_given || !line.shots.empty() ||
                               !line.draw_traces.empty() || shot_scale_given || line.screen_width;
    if (parsed.ok() && headless_only && line.command != CommandLine::Command::headless) {
        parsed.error = "--ticks, --input, --trace, --shot, --shot-scale and --draw-trace go with --headless";
    }
    return parsed;
}

}  // namespace velune
