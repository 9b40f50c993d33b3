// Where the player stopped reading, kept in resume.ini beside the save file
// (never in the save, which names only the chapter to play next): the
// chapter, the story frame on show, and the answers given in that chapter,
// one for each of its choices so far, in order.
//
//   [resume]
//   chapter=4
//   frame=23
//   answers=1,0
//
// A chapter that ends leaves the file with no chapter: nothing to resume.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script_fault.h"

namespace velune {

struct ResumePoint {
    int chapter = 0;
    int frame = 0;  // as --frame counts: 0 is the first line
    std::vector<int> answers;

    friend bool operator==(const ResumePoint&, const ResumePoint&) = default;
};

inline constexpr std::string_view resume_file_name = "resume.ini";
inline constexpr std::string_view resume_section = "resume";

struct ResumePointRead {
    std::optional<ResumePoint> point;  // nothing: none kept, or the file says nothing usable
    std::vector<ScriptFault> faults;
};

// The point the text keeps; a value that cannot be understood is a fault at
// its line, and the whole point is then left unused.
ResumePointRead read_resume_point(std::string_view text, std::string_view file_name);
// The file's text for the point, or for none.
std::string write_resume_point(const std::optional<ResumePoint>& point);
// Whether the text is a resume file of the game's (it has the section, or
// holds nothing yet): only then is one that a link leads to written.
bool is_a_resume_file(std::string_view text);

}  // namespace velune
