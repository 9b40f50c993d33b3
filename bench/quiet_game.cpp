/*
 * Builds a game on headless services and pairs each step with a redraw, so frame_ follows the
 * game's state. Every QuietGame shares one GameData, loaded on the first call to game_data().
 */
#include "quiet_game.h"

#include <cstdlib>
#include <iostream>

namespace velune::bench {

const GameData& game_data() {
    static const GameData data = [] {
        GameData loaded = load_game_data(VELUNE_SOURCE_DIR);
        for (const ScriptFault& fault : loaded.faults) {
            std::cerr << fault.to_string() << '\n';
        }
        if (!loaded.ok()) {
            std::cerr << "velune-bench: the game's data has faults\n";
            std::exit(1);
        }
        return loaded;
    }();
    return data;
}

QuietGame::QuietGame(SaveStorage& save_storage, std::uint64_t seed) {
    const GameData& data = game_data();
    game_ = std::make_unique<VeluneGame>(Services{audio_, links_, ads_, save_storage, trace_, data.catalogue},
                                         data, GameSettings::of_this_build(), seed);
}

void QuietGame::start(std::string_view room, std::optional<double> chapter) {
    game_->start(room, chapter);
    // Drawn without a tick, so frame() already shows the room before any input.
    frame_.begin_tick();
    game_->runtime().draw(frame_);
}

void QuietGame::tick(const std::vector<InputEvent>& input) {
    // The tick comes first so that the drawing includes what this input changed.
    game_->runtime().tick(input);
    frame_.begin_tick();
    game_->runtime().draw(frame_);
}

}  // namespace velune::bench
