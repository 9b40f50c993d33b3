// The input file of a headless run: one event a line, "TICK press X Y",
// "TICK release X Y", "TICK tap X Y" (a press and its release), or
// "TICK key NAME", delivered before that tick's update, in room pixels.
// Blank lines and lines starting with '#' are skipped. A bad line is a fault
// naming the file and line.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/chapter_reader.h"
#include "engine/input_event.h"

namespace velune {

// Far more than a day of play holds; a larger file is not an input file.
inline constexpr std::size_t largest_input_file = 64 << 20;

using InputSchedule = std::map<std::int64_t, std::vector<InputEvent>>;

struct InputScriptResult {
    InputSchedule schedule;
    std::vector<ScriptFault> faults;
};

InputScriptResult read_input_script(std::string_view text, std::string_view file_name);

// Z, X, Escape, Backspace, 7, Space, Return, Right, PageDown, 1, 2, 3, or a
// virtual-key code as a number.
std::optional<int> key_code_named(std::string_view name);

}  // namespace velune
