// What the player has read, kept in read_lines.txt beside the save file. The
// file is read once at the start; only a file that was read is written, so
// that nothing read in earlier runs is lost, and one that cannot be read is
// never written over. A line not read before is kept at once, unless one was
// kept only a moment ago: then with the next, or at the game's end. A write
// that fails goes unnoticed, as the save's, and is tried again with the next
// line read or at the game's end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "comforts/read_lines.h"
#include "engine/runtime.h"
#include "engine/services.h"

namespace velune {

class KeptReadLines {
  public:
    // `storage` may be left out: what was read then lives only in memory.
    // `file_name` is how faults name the file.
    KeptReadLines(const Runtime& runtime, SaveStorage* storage, std::string file_name);
    // Keeps what was read since it was last kept.
    ~KeptReadLines();
    KeptReadLines(const KeptReadLines&) = delete;
    KeptReadLines& operator=(const KeptReadLines&) = delete;

    // What earlier runs read; faults name the file and line. Read once.
    std::vector<ScriptFault> load();
    // Remembers what is on show; true when it was not read before.
    bool read(const ReadKey& key);
    // Writes what was read since it was last kept, if anything.
    void keep();
    const ReadLines& lines() const { return lines_; }

    // At most one write in this many ticks while lines are being read.
    static constexpr std::int64_t ticks_between_keeps = 600;

  private:
    const Runtime& runtime_;
    SaveStorage* storage_;
    std::string file_name_;
    ReadLines lines_;
    bool loaded_ = false;
    bool unkept_ = false;  // something was read since the file was written
    std::optional<std::int64_t> kept_tick_;
};

}  // namespace velune
