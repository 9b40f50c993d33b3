// `velune check` and `velune inspect chapter N`: the modes that only read the
// game's data and report on it.
#pragma once

#include <iosfwd>

#include "app/command_line.h"
#include "content/chapter_script.h"

namespace velune {

int run_check(const CommandLine& command_line);
int run_inspect(const CommandLine& command_line);
void write_chapter_json(std::ostream& out, const ChapterScript& script);
void write_chapter_listing(std::ostream& out, const ChapterScript& script);

}  // namespace velune
