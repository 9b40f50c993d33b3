// SDL with SDL_ttf, started for as long as this object lives. SDL counts its
// starts, so the window, the frame shooter and the asset check can each hold
// one without stopping the others' libraries.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace velune {

class SdlLibraries {
  public:
    // Starts the SDL subsystems named by `subsystems` (0 for none) and SDL_ttf;
    // nothing, with the reason in `error`, when one of them does not start.
    static std::unique_ptr<SdlLibraries> start(Uint32 subsystems, std::string& error);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

  private:
    explicit SdlLibraries(Uint32 subsystems) : subsystems_(subsystems) {}
    Uint32 subsystems_;
};

// Stops the SDL subsystems, and once none is left running, SDL as a whole,
// so that nothing SDL keeps for the program (its error messages among them)
// outlives it.
void stop_sdl_subsystems(Uint32 subsystems);

}  // namespace velune
