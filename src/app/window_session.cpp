#include "app/window_session.h"

#include <iostream>
#include <random>

#include "app/velune_session.h"
#include "platform/posix/file_save_storage.h"
#include "platform/posix/save_location.h"
#include "platform/sdl/asset_failure.h"
#include "platform/sdl/asset_file_check.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_desktop_services.h"
#include "platform/sdl/sdl_game_window.h"
#include "platform/sdl/sdl_window_loop.h"

namespace velune {

namespace {

int play(const CommandLine& command_line, const GameData& data) {
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::open(data.catalogue, command_line.fullscreen, error);
    if (!window) {
        std::cerr << "velune: " << error << '\n';
        return 1;
    }
    SdlAudio audio(data.catalogue);
    SdlLinks links;
    DesktopAds ads;
    FileSaveStorage save_storage(save_location(command_line.save_folder));
    const std::uint64_t seed = command_line.seed_given ? command_line.seed : std::random_device{}();
    VeluneSession session(command_line, data, {audio, links, ads, save_storage}, seed);
    if (!session.start()) {
        return 2;
    }
    play_in_window(*window, data.catalogue, session, audio);
    return 0;
}

}  // namespace

int run_window(const CommandLine& command_line) {
    std::optional<GameData> data = game_data_to_play(command_line);
    if (!data) {
        return 1;
    }
    check_asset_files(data->catalogue, data->faults);
    if (!data->ok()) {
        print_faults(std::cerr, data->faults);
        std::cerr << "velune: assets are missing; the game does not start\n";
        return 1;
    }
    std::string error;
    const auto libraries = start_sdl_for_window(error);
    if (!libraries) {
        std::cerr << "velune: " << error << '\n';
        return 1;
    }
    try {
        return play(command_line, *data);
    } catch (const AssetFailure& failure) {
        std::cerr << "velune: " << failure.what() << "\nvelune: the game stops\n";
        return 1;
    }
}

}  // namespace velune
