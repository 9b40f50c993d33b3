// Reading a whole file that comes from outside the game (the save, a chapter
// script, an input file, a picture, a sound). It never blocks and never reads without end: only a
// regular file is read, and only up to a size limit. A FIFO, a device or a
// folder standing in its place is refused with a reason that says what it is.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script_fault.h"

namespace velune {

struct OutsideFile {
    enum class Outcome { read, missing, refused };

    Outcome outcome = Outcome::missing;
    std::string text;    // the whole file, when read
    std::string reason;  // why it was refused: "it is a folder", "it is larger than ..."

    bool is_read() const { return outcome == Outcome::read; }
};

OutsideFile read_outside_file(const std::filesystem::path& file, std::size_t largest);
// What reading the file would find, without reading it: the outcome and the
// reason, and never any text.
OutsideFile look_at_outside_file(const std::filesystem::path& file, std::size_t largest);
// Opens the file to be read as it is needed (a track streamed as it plays),
// under the same rules: its descriptor, the caller's to close, or -1 with
// `outcome` saying why not.
int open_outside_file(const std::filesystem::path& file, std::size_t largest, OutsideFile& outcome);

// Far more than any data file of the game holds.
inline constexpr std::size_t largest_data_file = 1 << 20;

// The text of one of the game's data files (`what` names it: "the cast
// table"), or nothing, with a fault naming the file: missing, or refused
// and why.
std::optional<std::string> read_data_file(const std::filesystem::path& file, std::string_view what,
                                          std::vector<ScriptFault>& faults,
                                          std::size_t largest = largest_data_file);

}  // namespace velune
