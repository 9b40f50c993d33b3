/*
 * Resolves the system's link to the running program into a real path and returns its parent, or
 * nothing when resolving fails.
 */
#include "platform/posix/executable_folder.h"

#include <system_error>

namespace velune {

std::optional<std::filesystem::path> executable_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    if (error || !program.has_parent_path()) {
        return std::nullopt;
    }
    return program.parent_path();
}

}  // namespace velune
