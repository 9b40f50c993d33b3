// Reading a whole data file into memory, as every reader of the game's
// content wants it before it goes through the lines.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velune {

// The bytes of the file, or nothing when it cannot be opened.
std::optional<std::string> read_text_file(const std::filesystem::path& file);

}  // namespace velune
