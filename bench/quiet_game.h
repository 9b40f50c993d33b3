// The whole game assembled headless for measuring: the headless backends, a
// trace that writes and keeps nothing, and the game's real data read once.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/game_data.h"
#include "app/velune_game.h"
#include "engine/display_list.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_services.h"

namespace velune::bench {

// The data of the game in this source tree; stops the program if it has faults.
const GameData& game_data();

class QuietGame {
  public:
    explicit QuietGame(SaveStorage& save_storage, std::uint64_t seed = 1);

    void start(std::string_view room, std::optional<double> chapter = std::nullopt);
    // One tick of the game and its drawing into the display list.
    void tick(const std::vector<InputEvent>& input = {});
    void tap(double x, double y) { tick({InputEvent::press(x, y), InputEvent::release(x, y)}); }

    Runtime& runtime() { return game_->runtime(); }
    Store& store() { return game_->store(); }
    const DisplayList& frame() const { return frame_; }

  private:
    HeadlessAudio audio_;
    HeadlessLinks links_;
    HeadlessAds ads_;
    Trace trace_;
    std::unique_ptr<VeluneGame> game_;
    DisplayList frame_;
};

}  // namespace velune::bench
