// Watching the sixteen chapter scripts for edits while the game runs, for a
// writer who plays with --watch: a look at each file's time of change and
// size, cheap enough to take once a second from the game loop on any
// platform, so nothing of it waits on a platform's file notices.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace velune {

class ScriptWatcher {
  public:
    // Takes note of the files as they stand now.
    explicit ScriptWatcher(std::filesystem::path chapters_folder);

    // The chapters whose file changed, appeared or went since the last look.
    std::vector<int> changed_chapters();

  private:
    struct Stamp {
        std::filesystem::file_time_type changed;
        std::uintmax_t size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    std::optional<Stamp> stamp_of(int chapter) const;

    std::filesystem::path folder_;
    std::array<std::optional<Stamp>, 16> stamps_;
};

}  // namespace velune
