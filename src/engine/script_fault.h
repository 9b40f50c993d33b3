// A fault found in one of the game's data files (a chapter script, the asset
// catalogue, an input file of a headless run): the file, the line it stands
// on and what is wrong there. Every reader reports its faults this way.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velune {

struct ScriptFault {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message", or "file: message" for a fault of the whole file,
    // with control characters and bytes that are not UTF-8 written as escapes
    // so that it is safe to print on a terminal
    std::string to_string() const;
};

// Writes each fault on a line of its own.
void print_faults(std::ostream& out, const std::vector<ScriptFault>& faults);

}  // namespace velune
