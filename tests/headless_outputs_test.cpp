// What a headless run writes: a trace, frames as JSON Lines and pictures.
// Every output that cannot be written ends the run with exit code 1 and the
// file's name, a frame asked for at a tick the run never reaches is refused,
// and a signal to end finishes the tick under way, writes the whole trace
// out and leaves no temporary save file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "headless_game.h"
#include "velune_process.h"

namespace velune::testing {
namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("velune_outputs_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

struct OutputCase {
    const char* name;
    std::string arguments;
    int exit_code;
    const char* says;
    const char* writes = nullptr;  // a file the run leaves in its folder
};

void PrintTo(const OutputCase& output, std::ostream* out) {
    *out << output.name;
}

class HeadlessOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(HeadlessOutput, AFailureIsNeverReportedAsSuccess) {
    const fs::path folder = scratch(GetParam().name);
    std::ofstream(folder / "escape.txt") << "2 key Escape\n";
    const ProcessResult run =
        run_velune("--headless --save-dir " + folder.string() + " " + GetParam().arguments, 30,
                   "cd '" + folder.string() + "' && ");
    ASSERT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, GetParam().exit_code) << run.output;
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
    if (GetParam().writes != nullptr) {
        std::error_code error;
        EXPECT_GT(fs::file_size(folder / GetParam().writes, error), 0u)
            << GetParam().writes << " not written";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, HeadlessOutput,
    ::testing::Values(
        OutputCase{"trace_onto_a_full_disk", "--ticks 50 --trace /dev/full", 1, "cannot write /dev/full"},
        // Its message goes to the full standard output as well: only the exit code shows.
        OutputCase{"trace_to_a_full_standard_output", "--ticks 50 --trace - >/dev/full", 1, ""},
        OutputCase{"frame_onto_a_full_disk", "--ticks 5 --draw-trace 3:/dev/full", 1,
                   "cannot write /dev/full"},
        OutputCase{"picture_onto_a_full_disk", "--ticks 5 --shot 3:/dev/full", 1, "cannot write /dev/full"},
        OutputCase{"picture_at_the_last_tick", "--ticks 5 --shot 5:last.png", 0, "", "last.png"},
        OutputCase{"picture_after_the_last_tick", "--ticks 5 --shot 6:late.png", 2,
                   "--shot 6:late.png asks for a tick after the last, 5"},
        OutputCase{"frame_at_the_last_tick", "--ticks 5 --draw-trace 5:last.jsonl", 0, "", "last.jsonl"},
        OutputCase{"frame_after_the_last_tick", "--ticks 5 --draw-trace 6:late.jsonl", 2,
                   "--draw-trace 6:late.jsonl asks for a tick after the last, 5"},
        OutputCase{"frame_after_the_game_ended", "--ticks 9 --input escape.txt --draw-trace 4:late.jsonl", 1,
                   "cannot write late.jsonl: the run ended at tick 2, before tick 4"},
        OutputCase{"picture_after_the_game_ended", "--ticks 9 --input escape.txt --shot 4:late.png", 1,
                   "cannot write late.png: the run ended at tick 2, before tick 4"}),
    [](const auto& instance) { return std::string(instance.param.name); });

struct EndingSignalCase {
    const char* name;
    int signal;
};

void PrintTo(const EndingSignalCase& ending, std::ostream* out) {
    *out << "SIG" << ending.name;
}

class EndingSignal : public ::testing::TestWithParam<EndingSignalCase> {};

// X on every tick saves on every tick, so the signal comes in the middle of
// the saves; it is sent once the trace shows the run well under way.
TEST_P(EndingSignal, EndsTheRunWithTheWholeTraceAndNoTemporaryFile) {
    const fs::path folder = scratch(std::string("signal_") + GetParam().name);
    {
        std::ofstream input(folder / "input.txt");
        for (int tick = 1; tick <= 200'000; ++tick) {
            input << tick << " key X\n";
        }
    }
    const std::string input = (folder / "input.txt").string();
    const std::string save = (folder / "save").string();
    const std::string trace_file = (folder / "trace.jsonl").string();
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const std::string program = velune_program();
        ::execl(program.c_str(), program.c_str(), "--headless", "--ticks", "200000", "--start", "rm_chapter",
                "--chapter", "3", "--input", input.c_str(), "--save-dir", save.c_str(), "--trace",
                trace_file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // However slowly a busy machine starts the game, the signal waits for the
    // run to be under way (the game ending first is a fault of its own).
    int status = 0;
    bool ended_alone = false;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < give_up) {
        std::error_code error;
        if (fs::file_size(trace_file, error) > 20'000 && !error) {
            break;
        }
        if (::waitpid(game, &status, WNOHANG) == game) {
            ended_alone = true;
            break;
        }
        ::usleep(10'000);
    }
    ASSERT_FALSE(ended_alone) << "the run ended before the signal, status " << status;
    ::kill(game, GetParam().signal);
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    // Cut short, the run says so: it is no run that succeeded.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + GetParam().signal) << "status " << status;
    const std::string trace = read_text(trace_file);
    ASSERT_GT(trace.size(), 20'000u) << "the run wrote too little to show anything";
    EXPECT_TRUE(trace.ends_with("}\n")) << "the trace ends in the middle of a line";
    EXPECT_EQ(trace.find("\"tick\":200000,"), std::string::npos) << "the run was never interrupted";
    // The save, and what was read of the chapter's card; nothing else.
    for (const auto& entry : fs::directory_iterator(folder / "save")) {
        EXPECT_TRUE(entry.path().filename() == "savegame.ini" ||
                    entry.path().filename() == read_lines_file_name)
            << entry.path().filename() << " left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(EndingSignalCase{"TERM", SIGTERM}, EndingSignalCase{"INT", SIGINT},
                                           EndingSignalCase{"HUP", SIGHUP}),
                         [](const auto& instance) { return std::string(instance.param.name); });
}  // namespace
}  // namespace velune::testing
