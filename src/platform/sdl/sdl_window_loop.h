// Playing a game in the SDL window: the fixed 60-tick loop, whose next tick a
// press brings forward and which sleeps through the ticks the game says
// change nothing, fed with SDL's events translated into the game's input. A
// frame reaches the screen only when it differs from the one already there;
// what the game will show soon is prepared while the player reads.
#pragma once

#include <memory>
#include <string>

#include "engine/asset_book.h"
#include "engine/game_session.h"
#include "engine/presentation.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_game_window.h"
#include "platform/sdl/sdl_libraries.h"

namespace velune {

// Starts SDL for a window and sets the process up for one; nothing, with the
// reason in `error`, when SDL cannot start.
std::unique_ptr<SdlLibraries> start_sdl_for_window(std::string& error);

// Plays until the game ends or the window is closed, opening the audio
// device once the first frame is shown; a change of scene dissolves while
// `choices` say so. Throws an AssetFailure when a picture or font cannot be shown.
void play_in_window(GameWindow& window, const AssetBook& catalogue, GameSession& session, SdlAudio& audio,
                    const PresentationChoices& choices);

}  // namespace velune
