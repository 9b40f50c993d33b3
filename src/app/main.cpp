// velune: the game, and its tools for writers and testers.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/content_commands.h"
#include "app/headless_session.h"
#include "app/window_session.h"
#include "velune_build_settings.h"

// Parses the arguments and hands the result to the one command they name, whose return value
// becomes the exit status of the process. Help and version are answered here on the standard
// output and give 0. A command line that does not parse prints its error and the usage text on the
// standard error and gives 2, before any command runs.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const velune::ParsedCommandLine parsed = velune::parse_command_line(arguments);
    if (!parsed.ok()) {
        std::cerr << "velune: " << parsed.error << "\n" << velune::usage_text();
        return 2;
    }
    const velune::CommandLine& command_line = parsed.command_line;
    using Command = velune::CommandLine::Command;
    switch (command_line.command) {
        case Command::help:
            std::cout << "Velune, a visual novel in sixteen chapters.\n\n" << velune::usage_text();
            return 0;
        case Command::version:
            std::cout << "velune " << VELUNE_VERSION << '\n';
            return 0;
        case Command::check:
            return velune::run_check(command_line);
        case Command::inspect:
            return velune::run_inspect(command_line);
        case Command::headless:
            return velune::run_headless(command_line);
        case Command::play:
            return velune::run_window(command_line);
    }
    // Reached only if the command matches none of the cases; it gives the same status as a bad
    // command line.
    return 2;
}
