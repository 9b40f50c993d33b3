// The whole game assembled: the runtime with every room, the controller
// `store` created at game start, over the game's data (scripts, cast and
// credits) and the settings of the build. The same assembly runs headless in
// tests and in the window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/game_data.h"
#include "comforts/reading_comforts.h"
#include "core/game_settings.h"
#include "core/store.h"
#include "engine/game_session.h"
#include "engine/runtime.h"

namespace velune {

class VeluneGame {
  public:
    // `data` must outlive the game.
    VeluneGame(Services services, const GameData& data, GameSettings settings, std::uint64_t seed,
               ComfortServices comfort_services = {});

    // Game start at tick 0. `chapter`, if given, is set as `current_chapter`
    // before the first room is created.
    void start(std::string_view first_room, std::optional<double> chapter = std::nullopt);

    Runtime& runtime() { return runtime_; }
    const Runtime& runtime() const { return runtime_; }
    Store& store() { return *store_; }
    ReadingComforts& comforts() { return *comforts_; }
    const GameSettings& settings() const { return settings_; }
    // What the running chapter will show soon.
    UpcomingPictures upcoming_pictures() const;

  private:
    GameSettings settings_;
    Runtime runtime_;
    std::unique_ptr<ReadingComforts> comforts_;
    Store* store_ = nullptr;
    std::optional<double> starting_chapter_;
};

}  // namespace velune
