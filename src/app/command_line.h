// The command line of `velune`: what to do and with which options. Parsing
// never exits; a wrong argument comes back as an error message and the
// caller prints the usage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velune {

struct FrameRequest {
    std::int64_t tick = 0;
    std::string file;
};

// The largest side of a headless run's screen, in pixels.
inline constexpr int largest_screen_side = 3840;
// The largest scale a shot may be written at: 3200 x 1920.
inline constexpr double largest_shot_scale = 4;

struct CommandLine {
    enum class Command { play, headless, check, inspect, help, version };

    Command command = Command::play;
    std::optional<std::string> data_folder;
    std::optional<std::string> save_folder;
    std::optional<std::string> input_file;
    std::optional<std::string> trace_file;
    std::optional<std::string> start_room;
    std::optional<double> chapter;
    std::optional<int> frame;  // with --chapter: the story frame to start at
    bool watch = false;        // read a chapter again when its file changes
    std::uint64_t seed = 1;
    bool seed_given = false;
    std::int64_t ticks = 0;
    std::vector<FrameRequest> shots;
    double shot_scale = 1;  // shots are 800 x 480 times this
    // A headless run on a screen of this size in pixels: the room letterboxed
    // in it, its bars given to the game, and shots of the whole screen.
    std::optional<int> screen_width;
    std::optional<int> screen_height;
    std::vector<FrameRequest> draw_traces;
    int inspect_chapter = 0;
    bool json = false;
    bool fullscreen = false;
};

struct ParsedCommandLine {
    CommandLine command_line;
    std::string error;  // empty when the arguments were understood

    bool ok() const { return error.empty(); }
};

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);
std::string usage_text();

}  // namespace velune
