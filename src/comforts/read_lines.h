// What the player has read, in any run, so that skip can stop at the first
// line not read before. Each card, line and question is remembered by its
// chapter and a hash of what it shows (its kind, speaker and text), so an edit
// elsewhere in the chapter leaves what was read read. They are kept in
// `read_lines.txt` beside the save file, one a line ("2 0123456789abcdef");
// a line that cannot be understood is a fault naming the file and line, and
// what it would have said counts as unread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/script_fault.h"

namespace velune {

inline constexpr std::string_view read_lines_file_name = "read_lines.txt";

// One thing on show: its chapter and the hash of its kind, speaker and text.
struct ReadKey {
    int chapter = 0;
    std::uint64_t hash = 0;

    friend auto operator<=>(const ReadKey&, const ReadKey&) = default;
};

enum class ShownKind { card, line, question };

// The same text gives the same key in every run and on every machine.
ReadKey read_key(int chapter, ShownKind kind, std::string_view speaker, std::string_view text);

class ReadLines {
  public:
    // Far more than the game has to show; at this many the file stays well
    // under the size a stored file may have, and later lines count as unread.
    static constexpr std::size_t most_kept = 40000;

    // Remembers the key; true when it was not read before (false too when
    // there is no room left to remember it).
    bool read(const ReadKey& key);
    bool was_read(const ReadKey& key) const { return keys_.contains(key); }
    std::size_t size() const { return keys_.size(); }

    // Takes what a file holds beside what is already read; its faults name
    // the file and line.
    std::vector<ScriptFault> take(std::string_view text, std::string_view file_name);
    std::string to_text() const;

  private:
    std::set<ReadKey> keys_;
};

// Whether the text is a read_lines.txt of the game's: every line one it
// understands (or none at all). Only then is one that a link leads to read
// and written.
bool is_a_read_lines_file(std::string_view text);

}  // namespace velune
