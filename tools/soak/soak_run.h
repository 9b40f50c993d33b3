// The soak: the whole game played headless for a great many ticks by random
// presses, releases and keys, in every room there is, checking after every
// tick that the play state and the drawing stay sane, that every save reads
// back exactly what was saved, and at the end that the save file on disk is
// whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velune::soak {

struct SoakOptions {
    std::int64_t ticks = 1'000'000;
    std::uint64_t seed = 1;
    std::filesystem::path data_folder;  // holds content/ and assets/
    std::filesystem::path save_folder;  // where savegame.ini goes
};

struct SoakReport {
    std::int64_t ticks = 0;
    int games = 0;  // game starts: one per stretch, and after every Escape
    std::int64_t presses = 0;
    std::int64_t releases = 0;
    std::int64_t keys = 0;
    std::int64_t saves = 0;
    std::int64_t answers_standing_ticks = 0;
    std::size_t most_objects = 0;
    std::map<std::string, std::int64_t> ticks_in_room;
    std::set<int> chapters_shown;  // chapters whose object stood in the room
    std::set<int> chapters_ended;  // chapters whose end frame was reached
    std::vector<std::string> faults;

    bool ok() const { return faults.empty(); }
};

SoakReport run_soak(const SoakOptions& options);

}  // namespace velune::soak
