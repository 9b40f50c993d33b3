/*
 * Starts and stops SDL and SDL_ttf as a pair, undoing the first when the second fails.
 */
#include "platform/sdl/sdl_libraries.h"

#include <SDL_ttf.h>

namespace velune {

std::unique_ptr<SdlLibraries> SdlLibraries::start(Uint32 subsystems, std::string& error) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        error = std::string("SDL does not start: ") + SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        // The reason is already copied into error, since stopping may end SDL and its messages.
        stop_sdl_subsystems(subsystems);
        return nullptr;
    }
    return std::unique_ptr<SdlLibraries>(new SdlLibraries(subsystems));
}

SdlLibraries::~SdlLibraries() {
    // SDL_ttf goes first, so that the check in stop_sdl_subsystems can find both libraries idle.
    TTF_Quit();
    stop_sdl_subsystems(subsystems_);
}

void stop_sdl_subsystems(Uint32 subsystems) {
    SDL_QuitSubSystem(subsystems);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0 && TTF_WasInit() == 0) {
        SDL_Quit();
    }
}

}  // namespace velune
