/*
 * Opens links on a detached thread, which owns a copy of the address because the caller's view may
 * end first.
 */
#include "platform/sdl/sdl_desktop_services.h"

#include <SDL.h>

#include <iostream>
#include <string>
#include <thread>

namespace velune {

void SdlLinks::open(std::string_view url) {
    std::thread([address = std::string(url)] {
        if (SDL_OpenURL(address.c_str()) != 0) {
            std::cerr << "velune: cannot open " << address << ": " << SDL_GetError() << '\n';
        }
    }).detach();
}

}  // namespace velune
