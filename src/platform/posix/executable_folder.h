// The folder that holds the running program, as the system tells it
// (/proc/self/exe), with every link resolved; nothing where it does not.
#pragma once

#include <filesystem>
#include <optional>

namespace velune {

std::optional<std::filesystem::path> executable_folder();

}  // namespace velune
