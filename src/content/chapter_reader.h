// The chapter script reader: turns the text of one chapter_NN.txt into a
// ChapterScript, numbering the frames from their order, and checks every rule
// that the chapter machine relies on. Every fault is reported with the file
// and the line it stands on, all of them at once; a script with any fault is
// never played.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/chapter_script.h"
#include "engine/script_fault.h"

namespace velune {

// What a script may name: speakers, background ids and looping tracks.
struct ScriptVocabulary {
    std::set<std::string, std::less<>> speakers;
    std::set<int> backgrounds;
    std::set<std::string, std::less<>> tracks;
    // False when the catalogue could not be read: then no background or
    // track is judged (the one fault is that the catalogue is unreadable).
    bool assets_known = true;
};

struct ReadResult {
    ChapterScript script;
    std::vector<ScriptFault> faults;

    bool ok() const { return faults.empty(); }
};

// `expected_number` is the chapter that the file name says (0: no check).
ReadResult read_chapter_script(std::string_view text, std::string_view file_name,
                               const ScriptVocabulary& vocabulary, int expected_number = 0);

// A title, leading blanks included, and the blanks that place a short one.
inline constexpr std::size_t shortest_title = 10;
inline constexpr std::size_t longest_title = 13;
inline constexpr std::size_t title_filling_its_line = 11;  // visible characters that need no blank
inline constexpr std::size_t most_title_blanks = 8;
inline constexpr std::size_t shortest_line = 4;
inline constexpr std::size_t longest_script_line = 178;
inline constexpr std::size_t shortest_answer = 3;
inline constexpr std::size_t longest_answer = 14;
inline constexpr int most_choices = 3;

}  // namespace velune
