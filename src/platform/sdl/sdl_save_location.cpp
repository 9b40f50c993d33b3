/*
 * Picks the save file's path; when no folder is given and SDL returns null, it is savegame.ini
 * relative to the working directory.
 */
#include <SDL.h>

#include "platform/sdl/sdl_save_location.h"

namespace velune {

std::filesystem::path save_location(const std::optional<std::string>& save_folder) {
    if (save_folder) {
        return std::filesystem::path(*save_folder) / "savegame.ini";
    }
    std::filesystem::path folder;
    if (char* preferred = SDL_GetPrefPath("Tolvary", "Velune")) {
        folder = preferred;
        SDL_free(preferred);
    }
    return folder / "savegame.ini";
}

}  // namespace velune
