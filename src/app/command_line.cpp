/*
 * Turns the argument list into a CommandLine or one error message. parse_command_line cuts the
 * list at the first request for help or the version, read_command_line takes the command word and
 * the options before that point, and the rules between options are checked last. CLI11 only sorts
 * the arguments into texts; the numbers are parsed and limited here. The error string steers the
 * whole path: empty means good so far, and once a message is set the later checks leave it alone.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "content/script_library.h"
#include "engine/parse_number.h"
#include "engine/room.h"

namespace velune {

namespace {

// Splits at the first colon, so the file name may hold more of them: "120:out:1.png" is tick 120
// and file "out:1.png". A missing colon, an empty file name and a negative tick are all refused.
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
           "              [--watch] [--trace FILE|-]\n"
           "       velune check [--data DIR]\n"
           "       velune inspect chapter N [--json] [--data DIR]\n"
           "       velune --headless --ticks N [--input FILE] [--trace FILE|-] [--save-dir DIR]\n"
           "              [--seed S] [--start ROOM] [--chapter K [--frame F]] [--shot TICK:FILE.png]... "
           "[--shot-scale "
           "S]\n"
           "              [--draw-trace TICK:FILE]... [--screen WxH] [--data DIR]\n"
           "       velune --help | --version\n";
}

namespace {

// The options as CLI11 reads them: every value as its text, which the
// game's own checks below turn into numbers with the game's own messages.
struct OptionTexts {
    bool headless = false;
    bool json = false;
    bool fullscreen = false;
    bool watch = false;
    // An empty optional means the option was not given, which the checks below keep apart from a
    // value that is wrong.
    std::optional<std::string> data_folder;
    std::optional<std::string> save_folder;
    std::optional<std::string> input_file;
    std::optional<std::string> trace_file;
    std::optional<std::string> start_room;
    std::optional<std::string> ticks;
    std::optional<std::string> seed;
    std::optional<std::string> chapter;
    std::optional<std::string> shot_scale;
    std::optional<std::string> screen;
    std::optional<std::string> frame;
    std::vector<std::string> shots;
    std::vector<std::string> draw_traces;
};

// Reads the options; an error names the first argument that is not an
// option, or the option left without its value.
std::string read_options(std::vector<std::string> arguments, OptionTexts& texts) {
    CLI::App app;
    // Takes away CLI11's built-in help option; parse_command_line has already looked for --help
    // and cut the list there.
    app.set_help_flag();
    // Unknown arguments are collected instead of thrown, so that the first can be named in the
    // game's own words after the parse.
    app.allow_extras();
    // A single option given twice keeps its last value: "--seed 1 --seed 2" gives 2. This has to
    // come before the options are added, because each copies these defaults when it is created.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--headless", texts.headless);
    app.add_flag("--json", texts.json);
    app.add_flag("--fullscreen", texts.fullscreen);
    app.add_flag("--watch", texts.watch);
    // One table serves both to register the options and to recognise their names in CLI11's error,
    // so a new single-value option needs only its line here and its field in OptionTexts.
    const std::pair<const char*, std::optional<std::string>*> single_values[] = {
        {"--data", &texts.data_folder},
        {"--save-dir", &texts.save_folder},
        {"--input", &texts.input_file},
        {"--trace", &texts.trace_file},
        {"--start", &texts.start_room},
        {"--ticks", &texts.ticks},
        {"--seed", &texts.seed},
        {"--chapter", &texts.chapter},
        {"--shot-scale", &texts.shot_scale},
        {"--screen", &texts.screen},
        {"--frame", &texts.frame},
    };
    for (const auto& [name, text] : single_values) {
        // The callback runs later, inside parse, so it holds its own copy of the pointer and not
        // the loop's variable. It runs only for an option that was given; the others stay empty.
        app.add_option_function<std::string>(name,
                                             [text = text](const std::string& value) { *text = value; });
    }
    // These two may be repeated, and keep every value in place of the TakeLast default set above.
    app.add_option("--shot", texts.shots)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--draw-trace", texts.draw_traces)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // CLI11 reads the arguments from the back.
    std::reverse(arguments.begin(), arguments.end());
    try {
        app.parse(arguments);
    } catch (const CLI::ArgumentMismatch& missing) {
        // CLI11's message begins with the option's name and a colon. Matching the colon too keeps
        // a message about --shot-scale from being taken for one about --shot. This handler must
        // stand before the one for ParseError, the base class, which would otherwise catch the
        // exception first.
        for (const auto& [name, text] : single_values) {
            if (std::string_view(missing.what()).starts_with(std::string(name) + ":")) {
                return std::string(name) + " needs a value";
            }
        }
        for (const char* name : {"--shot", "--draw-trace"}) {
            if (std::string_view(missing.what()).starts_with(std::string(name) + ":")) {
                return std::string(name) + " needs a value";
            }
        }
        return missing.what();
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    if (!app.remaining().empty()) {
        return "unknown argument '" + app.remaining().front() + "'";
    }
    return {};
}

// The number in `text`, or the error `message` when there is none or it is not `acceptable`.
template <typename Number, typename Acceptable>
std::optional<Number> number_in(const std::optional<std::string>& text, Acceptable&& acceptable,
                                const char* message, std::string& error) {
    // Nothing is parsed when the option is absent or an earlier check has failed, so the first
    // message stays. An empty result alone does not tell a caller which case it was; the error
    // string does.
    if (!text || !error.empty()) {
        return std::nullopt;
    }
    const auto number = parse_number<Number>(*text);
    if (!number || !acceptable(*number)) {
        error = message;
        return std::nullopt;
    }
    return number;
}

// Which of the options that only a headless run takes were given.
struct HeadlessOptionsGiven {
    // Kept apart from the values because the defaults hide the difference: ticks is 0 both when
    // --ticks is absent and after "--ticks 0", and the shot scale is 1 either way in the same
    // manner.
    bool ticks = false;
    bool shot_scale = false;
};

// Reads every option into `parsed` and checks each value on its own; the
// options that must go together are checked by the caller.
HeadlessOptionsGiven read_command_line(const std::vector<std::string>& arguments, ParsedCommandLine& parsed) {
    HeadlessOptionsGiven given;
    CommandLine& line = parsed.command_line;
    std::size_t first_option = 0;
    // A command word counts only as the first argument; after an option, as in "--data DIR check",
    // it is left over and reported as unknown.
    if (!arguments.empty() && arguments[0] == "check") {
        line.command = CommandLine::Command::check;
        first_option = 1;
    } else if (!arguments.empty() && arguments[0] == "inspect") {
        line.command = CommandLine::Command::inspect;
        // The size is tested first, so the second and third words are read only when they exist.
        // The chapter number is judged before any option, so its error comes ahead of theirs.
        const auto number = arguments.size() >= 3 && arguments[1] == "chapter"
                                ? parse_number<int>(arguments[2])
                                : std::nullopt;
        if (!number || *number < 1 || *number > ScriptLibrary::chapter_count) {
            parsed.error =
                "inspect takes 'chapter N' with N from 1 to " + std::to_string(ScriptLibrary::chapter_count);
            return given;
        }
        line.inspect_chapter = *number;
        // Skips "inspect", "chapter" and the number, so that only options reach CLI11.
        first_option = 3;
    }
    OptionTexts texts;
    parsed.error =
        read_options({arguments.begin() + static_cast<std::ptrdiff_t>(first_option), arguments.end()}, texts);
    if (!parsed.ok()) {
        return given;
    }
    // --headless is for playing, and --json for inspecting; elsewhere they are unknown.
    if (texts.headless && line.command != CommandLine::Command::play) {
        parsed.error = "unknown argument '--headless'";
        return given;
    }
    if (texts.json && line.command != CommandLine::Command::inspect) {
        parsed.error = "unknown argument '--json'";
        return given;
    }
    // Only play can still be the command here, since the check above turned the others away.
    if (texts.headless) {
        line.command = CommandLine::Command::headless;
    }
    line.json = texts.json;
    line.fullscreen = texts.fullscreen;
    line.watch = texts.watch;
    line.data_folder = texts.data_folder;
    line.save_folder = texts.save_folder;
    line.input_file = texts.input_file;
    line.trace_file = texts.trace_file;
    line.start_room = texts.start_room;

    std::string& error = parsed.error;
    given.ticks = texts.ticks.has_value();
    if (const auto ticks = number_in<std::int64_t>(
            texts.ticks, [](std::int64_t n) { return n >= 0; }, "--ticks takes a whole number of ticks",
            error)) {
        line.ticks = *ticks;
    }
    if (const auto seed = number_in<std::uint64_t>(
            texts.seed, [](std::uint64_t) { return true; }, "--seed takes a whole number", error)) {
        line.seed = *seed;
        // Tells a chosen seed from the default, even when the one chosen is 1 as well.
        line.seed_given = true;
    }
    // A chapter may be a fraction or negative at this point; only infinities and NaN are refused.
    line.chapter = number_in<double>(
        texts.chapter, [](double n) { return std::isfinite(n); }, "--chapter takes a number", error);
    given.shot_scale = texts.shot_scale.has_value();
    // Both limits are included. The message spells out the 4, so it has to change together with
    // largest_shot_scale.
    if (const auto scale = number_in<double>(
            texts.shot_scale, [](double n) { return n >= 1 && n <= largest_shot_scale; },
            "--shot-scale takes a number from 1 to 4", error)) {
        line.shot_scale = *scale;
    }
    if (texts.screen && error.empty()) {
        // "1280x720" splits at the x into 1280 and 720; without an x both sides stay empty and are
        // refused below.
        const std::size_t by = texts.screen->find('x');
        const auto width =
            by != std::string::npos ? parse_number<int>(texts.screen->substr(0, by)) : std::nullopt;
        const auto height =
            by != std::string::npos ? parse_number<int>(texts.screen->substr(by + 1)) : std::nullopt;
        // The least size is half the 800 x 480 room on each side. The message writes these limits
        // as plain numbers, so a change to the room or to largest_screen_side must be made there
        // too.
        if (!width || !height || *width < room_width / 2 || *height < room_height / 2 ||
            *width > largest_screen_side || *height > largest_screen_side) {
            error = "--screen takes WIDTHxHEIGHT in pixels, from 400x240 to 3840x3840";
        } else {
            line.screen_width = width;
            line.screen_height = height;
        }
    }
    line.frame = number_in<int>(
        texts.frame, [](int n) { return n >= 0; }, "--frame takes a story frame, a whole number from 0",
        error);
    for (const auto& [option, requested, requests] :
         {std::tuple{"--shot", &texts.shots, &line.shots},
          std::tuple{"--draw-trace", &texts.draw_traces, &line.draw_traces}}) {
        for (const std::string& text : *requested) {
            const auto request = parse_frame_request(text);
            if (!request && error.empty()) {
                // Only the first bad request sets the message; well-formed ones are still added,
                // which does no harm as the error decides the outcome.
                error = std::string(option) + " takes TICK:FILE";
            } else if (request) {
                requests->push_back(*request);
            }
        }
    }
    return given;
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
    // --help and --version answer at once, unless an argument before them is wrong.
    const auto asks = std::find_if(arguments.begin(), arguments.end(), [](const std::string& argument) {
        // The first of these in the list wins: "--help --bogus" shows the help, while "--bogus
        // --help" reports the unknown argument.
        return argument == "--help" || argument == "-h" || argument == "--version";
    });
    ParsedCommandLine parsed;
    // Arguments from the request onward are never read.
    const HeadlessOptionsGiven given = read_command_line({arguments.begin(), asks}, parsed);
    if (asks != arguments.end()) {
        if (parsed.ok()) {
            parsed.command_line.command =
                *asks == "--version" ? CommandLine::Command::version : CommandLine::Command::help;
        }
        // Returns ahead of the rules between options, so "--frame 3 --help" still answers with the
        // help although --chapter is missing.
        return parsed;
    }
    if (!parsed.ok()) {
        return parsed;
    }
    CommandLine& line = parsed.command_line;
    // From here on each rule looks at parsed.ok() first, so the order of the rules decides which
    // message is given when several are broken.
    if (parsed.ok() && line.frame && !line.chapter) {
        parsed.error = "--frame goes with --chapter K";
    }
    if (parsed.ok() && line.watch && line.command != CommandLine::Command::play) {
        parsed.error = "--watch is for playing in the window";
    }
    if (parsed.ok() && line.command == CommandLine::Command::headless && !given.ticks) {
        parsed.error = "--headless needs --ticks N";
    }
    for (const auto* requests : {&line.shots, &line.draw_traces}) {
        for (const FrameRequest& request : *requests) {
            // The last tick itself may be asked for: with "--ticks 100" a shot at 100 passes and
            // one at 101 is refused.
            if (parsed.ok() && request.tick > line.ticks) {
                parsed.error = (requests == &line.shots ? "--shot " : "--draw-trace ") +
                               std::to_string(request.tick) + ":" + request.file +
                               " asks for a tick after the last, " + std::to_string(line.ticks);
            }
        }
    }
    // The screen's width stands for its height too, as both are set together. --trace, --seed,
    // --start and --save-dir are not in this list, so play in the window takes them as well.
    const bool headless_only = line.input_file || given.ticks || !line.shots.empty() ||
                               !line.draw_traces.empty() || given.shot_scale || line.screen_width;
    if (parsed.ok() && headless_only && line.command != CommandLine::Command::headless) {
        parsed.error = "--ticks, --input, --shot, --shot-scale and --draw-trace go with --headless";
    }
    return parsed;
}

}  // namespace velune
