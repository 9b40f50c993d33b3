// The input file of a headless run: one event a line, "TICK press X Y",
// "TICK release X Y", "TICK tap X Y" (a press and its release; "TICK tap X
// Y double" and "TICK press X Y double" are the second press of a double
// click or tap, as the window system counts it, and "touch" after the point
// makes any of them a finger's), "TICK key
// NAME" (a key going down and up), "TICK keydown NAME" and "TICK keyup NAME"
// (a key held from one tick to another), "TICK wheel DY" (the mouse wheel,
// positive upwards), "TICK move X Y" (the pointer moves there, pressing
// nothing) or "TICK pad BUTTON" (a gamepad button going down), delivered
// before that tick's update, in room pixels. Keys go by their SDL names
// (engine/key_names.h), Shift+Tab and the right and middle mouse buttons
// ("Right Button", "Middle Button") by those names.
// Blank lines and lines starting with '#' are skipped. A bad line is a fault
// naming the file and line; a line longer than any event is one without
// being read further, and past the hundredth fault the rest are only
// counted, in one last fault ("and N more"), so that a file of millions of
// bad lines neither fills the memory nor the terminal.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/chapter_reader.h"
#include "engine/input_event.h"
#include "engine/key_names.h"

namespace velune {

// Far more than a day of play holds; a larger file is not an input file.
inline constexpr std::size_t largest_input_file = 64 << 20;
// Far longer than any event's line.
inline constexpr std::size_t longest_input_line = 4096;
// The faults an input file reports one by one.
inline constexpr std::size_t most_input_faults = 100;

using InputSchedule = std::map<std::int64_t, std::vector<InputEvent>>;

struct InputScriptResult {
    InputSchedule schedule;
    std::vector<ScriptFault> faults;
};

InputScriptResult read_input_script(std::string_view text, std::string_view file_name);

// The names an input file gives the pad's buttons (A, B, X, Y, Start, Up...),
// and the button of each.
std::vector<std::string_view> pad_button_names();
std::optional<int> pad_button_named(std::string_view name);

}  // namespace velune
