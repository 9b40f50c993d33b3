/*
 * Picks a base folder from values the caller has already taken from the environment, and appends
 * the game's own two folder levels to a base.
 */
#include "platform/posix/xdg_folders.h"

namespace velune {

namespace {

bool names_an_absolute_folder(const char* variable) {
    // The null test comes first because a path cannot be built from a null pointer; an empty
    // string gives a path that is not absolute.
    return variable != nullptr && std::filesystem::path(variable).is_absolute();
}

}  // namespace

std::optional<std::filesystem::path> xdg_base_folder(const char* xdg_variable, const char* home,
                                                     const std::filesystem::path& under_home) {
    if (names_an_absolute_folder(xdg_variable)) {
        return std::filesystem::path(xdg_variable);
    }
    if (names_an_absolute_folder(home)) {
        return std::filesystem::path(home) / under_home;
    }
    return std::nullopt;
}

std::filesystem::path game_folder_in(const std::filesystem::path& base) {
    return base / "Tolvary" / "Velune";
}

}  // namespace velune
