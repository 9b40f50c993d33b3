/*
 * Settles on one folder by trying the candidates in turn. A folder that was asked for, by option
 * or environment, is returned without a look inside; only the places around the program are
 * probed.
 */
#include "app/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/posix/executable_folder.h"
#include "velune_build_settings.h"

namespace velune {

namespace {

// The error_code overloads make a missing or unreadable folder count as no data instead of
// throwing.
bool holds_game_data(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_directory(folder / "content", ignored) &&
           std::filesystem::is_directory(folder / "assets", ignored);
}

// Compares whole path components after resolving links, so `/a/build2` is not inside `/a/build`,
// while `/a/build` itself is.
bool is_inside(const std::filesystem::path& folder, const std::filesystem::path& outer) {
    std::error_code ignored;
    const std::filesystem::path inner = std::filesystem::weakly_canonical(folder, ignored);
    const std::filesystem::path around = std::filesystem::weakly_canonical(outer, ignored);
    const auto [end_of_around, end_of_inner] =
        std::mismatch(around.begin(), around.end(), inner.begin(), inner.end());
    return end_of_around == around.end();
}

std::filesystem::path data_folder_beside(const std::optional<std::filesystem::path>& program_folder) {
    if (!program_folder) {
        return VELUNE_INSTALLED_DATA_FOLDER;
    }
    const std::filesystem::path installed = (*program_folder / VELUNE_DATA_BESIDE_PROGRAM).lexically_normal();
    if (holds_game_data(installed)) {
        return installed;
    }
    if (is_inside(*program_folder, VELUNE_BUILD_FOLDER)) {
        return VELUNE_SOURCE_FOLDER;
    }
    // Returned even though it holds no data, as nothing better is left.
    return installed;
}

}  // namespace

std::filesystem::path data_folder(const std::optional<std::string>& requested) {
    if (requested) {
        return *requested;
    }
    // An empty variable counts as unset.
    if (const char* from_environment = std::getenv("VELUNE_DATA"); from_environment && *from_environment) {
        return from_environment;
    }
    return data_folder_beside(executable_folder());
}

}  // namespace velune
