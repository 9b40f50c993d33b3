/*
 * Chooses the folder for saved files, makes it and builds the path of a file in it. save_location
 * asks save_folder, which takes the requested folder or else the game's folder under data_home. A
 * failure to find or make the folder ends in an empty result after one message, while a folder
 * that is merely not writable is still returned.
 */
#include "platform/posix/save_location.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/posix/xdg_folders.h"

namespace velune {

std::optional<std::filesystem::path> data_home(const char* xdg_data_home, const char* home) {
    return xdg_base_folder(xdg_data_home, home, std::filesystem::path(".local") / "share");
}

std::optional<std::filesystem::path> save_folder(const std::optional<std::string>& requested,
                                                 std::ostream& report) {
    // Returns the empty result itself, so each failure can report and leave in one statement.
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
        // Fixed against the working folder now: "saves" given in /home/player becomes
        // /home/player/saves, and a later change of folder does not move it.
        folder = std::filesystem::absolute(*requested, error);
        if (error) {
            return without_saving("cannot find the save folder " + *requested + ": " + error.message());
        }
    } else {
        const auto home = data_home(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        if (!home) {
            return without_saving("neither XDG_DATA_HOME nor HOME names an absolute folder to save in");
        }
        folder = game_folder_in(*home);
    }
    std::error_code error;
    // A folder that is already there is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return without_saving("cannot make the save folder " + folder.string() + ": " + error.message());
    }
    // Making or renaming a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        // What is saved there is still read: the player's progress shows,
        // and only this run's is not kept.
        report << "velune: cannot write in the save folder " << folder.string() << ": "
               << std::strerror(errno) << "; what is saved there is read, but progress cannot be saved\n";
    }
    return folder;
}

std::optional<std::filesystem::path> save_location(const std::optional<std::string>& requested,
                                                   std::string_view file_name) {
    const auto folder = save_folder(requested, std::cerr);
    // file_name should be relative, since joining an absolute path with / would drop the folder.
    return folder ? std::optional(*folder / file_name) : std::nullopt;
}

}  // namespace velune
