// velune in the browser. The page calls main once the game's data and the
// save folder are in place, with the address's query as the command line
// (velune-page.js turns ?start=ROOM&chapter=K&seed=S into --start ROOM and
// so on); main reads the data and opens the canvas and the sound, and the
// game itself starts when the player taps the cover (velune_start), so that
// its tick 0 is that tap. After Escape has ended it, the closing page's
// "Play again" starts it afresh the same way.
#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/game_data.h"
#include "app/session_files.h"
#include "app/velune_session.h"
#include "comforts/spoken_text.h"
#include "core/save_file.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_desktop_services.h"
#include "platform/sdl/sdl_game_window.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/web/browser_page.h"
#include "platform/web/browser_speech.h"
#include "platform/web/canvas_loop.h"
#include "platform/web/late_files.h"
#include "platform/web/web_services.h"

namespace velune {
namespace {

// Everything the page keeps between plays: it lives as long as the page.
struct BrowserGame {
    CommandLine command_line;
    GameData data;
    std::unique_ptr<SdlLibraries> libraries;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<LateFiles> music_files;
    bool fetching_ahead = false;
    PresentationChoices presentation{browser_page::reduced_motion()};
    std::unique_ptr<CanvasLoop> loop;
    TabLinks links;
    DesktopAds ads;
    std::unique_ptr<SessionFiles> files;
    std::unique_ptr<SdlTextMetrics> text_metrics;
    BrowserSpeech speech{spoken_language};
    std::unique_ptr<VeluneSession> session;
};

BrowserGame* the_game = nullptr;

// The files of the music and the jingles, in the order the story first plays
// them: each chapter's in turn, then any other the catalogue names.
std::vector<std::string> music_in_story_order(const GameData& data) {
    std::vector<std::string> files;
    const auto add = [&](const std::string& track) {
        const SoundAsset* sound = data.catalogue.sound(track);
        if (sound != nullptr && sound->music &&
            std::find(files.begin(), files.end(), sound->file) == files.end()) {
            files.push_back(sound->file);
        }
    };
    for (int number = 1; number <= ScriptLibrary::chapter_count; ++number) {
        if (const ChapterScript* chapter = data.scripts.chapter(number)) {
            add(chapter->music);
            for (const ScriptEntry& entry : chapter->entries) {
                if (entry.music) {
                    add(*entry.music);
                }
            }
        }
    }
    for (const auto& [name, sound] : data.catalogue.sounds()) {
        add(name);
    }
    return files;
}

// Once the first play has begun, the music is fetched ahead, after what the
// first frames need.
void fetch_the_music_ahead(void*) {
    the_game->music_files->fetch_ahead(music_in_story_order(the_game->data));
}

int open_game(const CommandLine& command_line) {
    // The music tracks are not in the data package: each is fetched when
    // first wanted, and the rest ahead of time once the game has begun.
    std::optional<GameData> data = game_data_to_show(command_line, MusicFiles::fetched_later);
    if (!data) {
        return 1;
    }
    auto game = std::make_unique<BrowserGame>();
    game->command_line = command_line;
    game->data = std::move(*data);
    // A touch reaches the game once, as a finger, never again as a mouse
    // click; keys go to the canvas, so that the page's buttons keep theirs.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    std::string error;
    game->libraries = SdlLibraries::start(SDL_INIT_VIDEO | SDL_INIT_EVENTS, error);
    if (!game->libraries) {
        std::cerr << "velune: " << error << '\n';
        return 1;
    }
    game->window = GameWindow::open(false, error);
    if (!game->window) {
        std::cerr << "velune: " << error << '\n';
        return 1;
    }
    game->audio = std::make_unique<SdlAudio>(game->data.catalogue);
    game->music_files = std::make_unique<LateFiles>(
        game->data.catalogue.folder(), "assets",
        [audio = game->audio.get()](const std::string& file) { audio->arrived(file); });
    game->audio->fetch_late_with(*game->music_files, [](std::string_view sound) {
        if (the_game != nullptr && the_game->session) {
            the_game->session->trace_late_start(sound);
        }
    });
    game->loop = std::make_unique<CanvasLoop>(*game->window, game->data.catalogue, game->presentation);
    const std::string save_folder = command_line.save_folder.value_or(browser_page::save_folder);
    // The save, and preferences.ini and read_lines.txt beside it, in the
    // folder the page stores after each write.
    game->files = std::make_unique<SessionFiles>(
        std::filesystem::path(save_folder) / save_file_name,
        [](SaveStorage& file) { return std::make_unique<StoredSaveStorage>(file); });
    game->text_metrics = std::make_unique<SdlTextMetrics>(game->data.catalogue);
    the_game = game.release();
    return 0;
}

void start_a_play() {
    BrowserGame& game = *the_game;
    const std::uint64_t seed = game.command_line.seed_given ? game.command_line.seed : std::random_device{}();
    game.session.reset();
    game.session =
        std::make_unique<VeluneSession>(game.command_line, game.data,
                                        VeluneSession::Backends{.audio = *game.audio,
                                                                .links = game.links,
                                                                .ads = game.ads,
                                                                .files = *game.files,
                                                                .speech = &game.speech,
                                                                .text_metrics = game.text_metrics.get(),
                                                                .presentation = &game.presentation},
                                        seed, browser_page::trace_wanted() ? &std::cout : nullptr);
    if (!game.session->start()) {
        browser_page::show_failure(
            "The game cannot start where the address says: " + game.session->start_fault() + ".");
        return;
    }
    if (!game.fetching_ahead) {
        game.fetching_ahead = true;
        emscripten_async_call(fetch_the_music_ahead, nullptr, 1000);
    }
    game.loop->play(*game.session, [&game] {
        // The program would end here; the page shows its closing page instead,
        // in silence.
        game.audio->stop_all();
        game.speech.stop();
        browser_page::show_closing_page();
    });
}

}  // namespace
}  // namespace velune

extern "C" {

EMSCRIPTEN_KEEPALIVE void velune_start() {
    if (velune::the_game == nullptr) {
        return;
    }
    // What stops a play as it starts stops the game, with the reason on the
    // page's failure panel.
    try {
        velune::start_a_play();
    } catch (const std::exception& failure) {
        velune::browser_page::show_failure(std::string("The game stopped while starting: ") + failure.what());
    }
}

// The names of the files the page restores into the save folder, one a line.
EMSCRIPTEN_KEEPALIVE const char* velune_kept_file_names() {
    static const std::string names = [] {
        std::string lines;
        for (const std::string_view name : velune::kept_file_names()) {
            lines.append(name).push_back('\n');
        }
        return lines;
    }();
    return names.c_str();
}

// The page goes out of sight: what the game holds back is written, for the
// page to store with the rest of the save folder.
EMSCRIPTEN_KEEPALIVE void velune_page_hidden() {
    if (velune::the_game != nullptr && velune::the_game->session != nullptr) {
        velune::the_game->session->keep_now();
    }
}
}

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const velune::ParsedCommandLine parsed = velune::parse_command_line(arguments);
    if (!parsed.ok()) {
        std::cerr << "velune: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.command_line.command != velune::CommandLine::Command::play) {
        std::cerr << "velune: in the browser the game only plays\n";
        return 2;
    }
    try {
        const int status = velune::open_game(parsed.command_line);
        if (status == 0) {
            velune::browser_page::say_ready();
        }
        return status;
    } catch (const std::exception& failure) {
        std::cerr << "velune: " << failure.what() << "\nvelune: the game stops\n";
        return 1;
    }
}
