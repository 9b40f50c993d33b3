// The credits text, read from content/credits.txt: the lines the credits
// screen shows on its panel, in order, blank lines included.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script_fault.h"

namespace velune {

// How many lines the credits panel holds.
inline constexpr int most_credits_lines = 9;

// The text to show, its lines joined by '\n'; faults name the file and line.
std::string read_credits(std::string_view text, std::string_view file_name, std::vector<ScriptFault>& faults);
std::string load_credits(const std::filesystem::path& file, std::vector<ScriptFault>& faults);

}  // namespace velune
