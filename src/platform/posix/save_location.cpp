#include "platform/posix/save_location.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace velune {

namespace {

constexpr const char* maker = "Tolvary";
constexpr const char* game = "Velune";

bool names_an_absolute_folder(const char* variable) {
    return variable != nullptr && std::filesystem::path(variable).is_absolute();
}

}  // namespace

std::optional<std::filesystem::path> data_home(const char* xdg_data_home, const char* home) {
    // A relative or empty XDG_DATA_HOME is to be ignored, as if it were unset.
    if (names_an_absolute_folder(xdg_data_home)) {
        return std::filesystem::path(xdg_data_home);
    }
    if (names_an_absolute_folder(home)) {
        return std::filesystem::path(home) / ".local" / "share";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> save_folder(const std::optional<std::string>& requested,
                                                 std::ostream& report) {
    const auto without_saving = [&](const std::string& why) -> std::optional<std::filesystem::path> {
        report << "velune: " << why << "; the game is played without saving\n";
        return std::nullopt;
    };
    std::filesystem::path folder;
    if (requested) {
        if (requested->empty()) {
            return without_saving("--save-dir names no folder");
        }
        std::error_code error;
        folder = std::filesystem::absolute(*requested, error);
        if (error) {
            return without_saving("cannot find the save folder " + *requested + ": " + error.message());
        }
    } else {
        const auto home = data_home(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        if (!home) {
            return without_saving("neither XDG_DATA_HOME nor HOME names an absolute folder to save in");
        }
        folder = *home / maker / game;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return without_saving("cannot make the save folder " + folder.string() + ": " + error.message());
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return without_saving("cannot write in the save folder " + folder.string() + ": " +
                              std::strerror(errno));
    }
    return folder;
}

std::optional<std::filesystem::path> save_location(const std::optional<std::string>& requested) {
    const auto folder = save_folder(requested, std::cerr);
    return folder ? std::optional(*folder / "savegame.ini") : std::nullopt;
}

}  // namespace velune
