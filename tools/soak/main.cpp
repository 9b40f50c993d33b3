// velune-soak: plays the game headless for a great many ticks of random input
// and reports what it saw; exits with 1 at the first fault.
//   velune-soak [--ticks N] [--seed S] [--data DIR] [--save-dir DIR]
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/data_folder.h"
#include "app/game_data.h"
#include "engine/parse_number.h"
#include "soak_run.h"

namespace {

// The exit code 2 keeps a wrong command line apart from 1, which means that the soak found a
// fault.
int usage() {
    std::cerr << "usage: velune-soak [--ticks N] [--seed S] [--data DIR] [--save-dir DIR]\n";
    return 2;
}

void print_report(const velune::soak::SoakReport& report) {
    std::cout << "ticks " << report.ticks << ", games " << report.games << ", presses " << report.presses
              << ", releases " << report.releases << ", keys " << report.keys << ", saves " << report.saves
              << ", ticks with answer buttons " << report.answers_standing_ticks << ", most objects "
              << report.most_objects << "\n";
    std::cout << "rooms:";
    for (const auto& [room, ticks] : report.ticks_in_room) {
        std::cout << " " << room << " " << ticks;
    }
    // Two counts come first, then the numbers of the chapters that ended, in ascending order
    // because they are kept in a set.
    std::cout << "\nchapters shown " << report.chapters_shown.size() << ", ended "
              << report.chapters_ended.size() << ":";
    for (const int chapter : report.chapters_ended) {
        std::cout << " " << chapter;
    }
    std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    velune::soak::SoakOptions options;
    options.data_folder = velune::data_folder(std::nullopt);
    // Stays empty unless --save-dir is given, and so also tells at the end whether the folder is
    // the tool's own to remove.
    std::optional<std::filesystem::path> save_folder;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        // Each option needs a value after it, so a last argument standing alone, such as a bare
        // --ticks, gets the usage text.
        if (index + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++index];
        // A value that does not parse or is out of range matches no branch and falls to the last
        // else: --ticks 0 ends in the usage text, not in a run of no ticks.
        if (argument == "--ticks" && velune::parse_number<std::int64_t>(value) &&
            *velune::parse_number<std::int64_t>(value) > 0) {
            options.ticks = *velune::parse_number<std::int64_t>(value);
        } else if (argument == "--seed" && velune::parse_number<std::uint64_t>(value)) {
            options.seed = *velune::parse_number<std::uint64_t>(value);
        } else if (argument == "--data") {
            options.data_folder = value;
        } else if (argument == "--save-dir") {
            save_folder = value;
        } else {
            return usage();
        }
    }
    // Without --save-dir, a folder of its own that is removed afterwards.
    options.save_folder = save_folder.value_or(std::filesystem::temp_directory_path() /
                                               ("velune-soak-" + std::to_string(::getpid())));

    const velune::soak::SoakReport report = velune::soak::run_soak(options);
    print_report(report);
    // A folder named by the caller is kept with its save file. The tool's own folder goes even
    // after a fault, as the fault texts are held in the report.
    if (!save_folder) {
        std::filesystem::remove_all(options.save_folder);
    }
    // There may be several faults, since all the checks of the last tick are made before the run
    // stops.
    for (const std::string& fault : report.faults) {
        std::cout << "FAULT " << fault << "\n";
    }
    return report.ok() ? 0 : 1;
}
