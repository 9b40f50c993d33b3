// Running the velune command as a user does, for the tests that meet it as a
// real process: its exit code and everything it printed. A run that takes
// longer than its time limit is stopped and counts as hung.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velune::testing {

struct ProcessResult {
    int exit_code = -1;
    std::string output;  // standard output and standard error together
    bool hung = false;
};

// The program under test, or the copy of it that VELUNE_TEST_PROGRAM names.
inline std::string velune_program() {
    const char* copy = std::getenv("VELUNE_TEST_PROGRAM");
    return copy != nullptr && *copy != '\0' ? copy : VELUNE_BINARY;
}

// `shell_prefix` goes before the command, e.g. "cd FOLDER && env -u HOME ".
inline ProcessResult run_velune(const std::string& arguments, int seconds_allowed = 60,
                                const std::string& shell_prefix = "") {
    const std::string command = shell_prefix + "timeout -k 5 " + std::to_string(seconds_allowed) + " " +
                                velune_program() + " " + arguments + " 2>&1";
    ProcessResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // timeout(1) exits with 124 when it had to stop the command.
    run.hung = run.exit_code == 124 || run.exit_code == 137;
    return run;
}

}  // namespace velune::testing
