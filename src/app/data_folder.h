// Where the game's data (content/ and assets/) is: --data DIR when given,
// else $VELUNE_DATA, else where the installation put it beside the program
// (share/velune under the program's own prefix, wherever that prefix has been
// moved), else, for a program run from inside its build folder, the source
// tree it was built from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velune {

std::filesystem::path data_folder(const std::optional<std::string>& requested);

}  // namespace velune
