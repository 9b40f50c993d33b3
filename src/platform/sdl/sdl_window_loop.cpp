// Playing in a window: the game's data and a quick look at its files, then
// the window, the SDL backends and the fixed 60-tick loop, whose next tick a
// press brings forward. Each tick runs the game and its drawing; the frame
// reaches the screen only when it differs from the one already there. An
// asset that fails stops the game with a message naming it and its file.
#include <malloc.h>

#include <iostream>
#include <random>

#include "app/game_data.h"
#include "app/velune_game.h"
#include "app/window_session.h"
#include "engine/fixed_step_loop.h"
#include "platform/posix/file_save_storage.h"
#include "platform/sdl/asset_failure.h"
#include "platform/sdl/asset_file_check.h"
#include "platform/sdl/input_waking_clock.h"
#include "platform/sdl/presented_frame.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_desktop_services.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/sdl/sdl_game_window.h"
#include "platform/sdl/sdl_input_translation.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_save_location.h"
#include "story/cast_table.h"
#include "story/chapter_object.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

void print_faults(const std::vector<ScriptFault>& faults) {
    for (const ScriptFault& fault : faults) {
        std::cerr << fault.to_string() << '\n';
    }
}

// From this size on a buffer is mapped on its own and unmapped when freed.
constexpr int large_buffer_bytes = 2 * 1024 * 1024;

// How many of the running chapter's next backgrounds are prepared ahead, and
// over how many of its next frames the speakers' portraits are.
constexpr std::size_t backgrounds_prepared_ahead = 2;
constexpr int frames_of_portraits_prepared_ahead = 3;

// Has the chapter's next backgrounds and the portraits of its next speakers
// rasterised while the player reads, so that neither a change of scene nor a
// new face waits on a picture after the press.
void prepare_upcoming_pictures(Runtime& runtime, const Store& store, FrameRenderer& renderer) {
    for (const ChapterObject* chapter : runtime.all<ChapterObject>()) {
        const int frame = static_cast<int>(store.frame);
        const ChapterScript& script = chapter->script();
        for (const int picture : script.upcoming_backgrounds(frame, backgrounds_prepared_ahead)) {
            renderer.prepare_background(picture);
        }
        for (const ScriptEntry& entry : script.entries) {
            if (entry.frame < frame || entry.frame >= frame + frames_of_portraits_prepared_ahead) {
                continue;
            }
            if (const CastRow* speaker = find_cast_row(entry.speaker)) {
                renderer.prepare_sprite(speaker->portrait);
            }
        }
    }
}

// What the window itself does with an event; true when the game is closed.
bool handle_window_event(const SDL_Event& event, GameWindow& window, PresentedFrame& presented) {
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            // Whatever happened to the window, the next tick is drawn anew.
            presented.invalidate();
            break;
        case SDL_RENDER_TARGETS_RESET:
            presented.invalidate();
            break;
        case SDL_KEYDOWN:
            if (is_full_screen_toggle(event.key) && event.key.repeat == 0) {
                window.toggle_full_screen();
                presented.invalidate();
            }
            break;
        default:
            break;
    }
    return false;
}

int play(const CommandLine& command_line, GameData& data) {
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
    Trace trace;
    const std::uint64_t seed = command_line.seed_given ? command_line.seed : std::random_device{}();
    VeluneGame game(Services{audio, links, ads, save_storage, trace, data.catalogue}, data.scripts,
                    GameSettings::of_this_build(), seed);
    try {
        game.start(command_line.start_room.value_or(std::string(first_room_name)), command_line.chapter);
    } catch (const std::invalid_argument& unknown_room) {
        std::cerr << "velune: " << unknown_room.what() << '\n';
        return 2;
    }

    FontBook fonts(data.catalogue);
    auto renderer = std::make_unique<FrameRenderer>(window->renderer(), data.catalogue, fonts);
    // Until a chapter selects its fonts, text is drawn in the dialogue face.
    DisplayList frame{std::string(font_dialogue)};
    game.runtime().draw(frame);
    PresentedFrame presented;
    InputWakingClock clock;
    FixedStepLoop loop(clock);
    static const std::vector<InputEvent> no_input;
    std::vector<InputEvent> input;
    Runtime& runtime = game.runtime();
    bool faces_found = false;
    bool closed = false;
    const auto handle = [&](const SDL_Event& event) {
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            // Every texture went with the device: start the caches afresh.
            renderer = std::make_unique<FrameRenderer>(window->renderer(), data.catalogue, fonts);
        }
        closed = handle_window_event(event, *window, presented) || closed;
        if (const auto translated = translate_event(event, window->metrics())) {
            input.push_back(*translated);
        }
    };
    while (!runtime.ended()) {
        const int ticks = loop.wait_for_ticks();
        input.clear();
        const SleepFindings found = clock.take_findings();
        for (const SDL_Event& event : found.events) {
            handle(event);
        }
        SDL_Event event;
        while (!found.queue_left_empty && SDL_PollEvent(&event) != 0) {
            handle(event);
        }
        if (closed) {
            break;
        }
        for (int tick = 0; tick < ticks && !runtime.ended(); ++tick) {
            runtime.tick(tick == 0 ? input : no_input);
            frame.begin_tick();
            runtime.draw(frame);
        }
        if (!runtime.ended() && presented.needs_presenting(frame.commands())) {
            renderer->render(frame.commands(), window->placement());
            SDL_RenderPresent(window->renderer());
            presented.presented(frame.commands());
            prepare_upcoming_pictures(runtime, game.store(), *renderer);
            if (!faces_found) {
                // The fonts the first frame does not draw (the splash draws
                // none) are looked up once it is on the screen.
                fonts.find_every_face();
                faces_found = true;
            }
        }
    }
    return 0;
}

}  // namespace

int run_window(const CommandLine& command_line) {
    // Pictures are rasterised into buffers of megabytes, on the picture
    // worker's thread as well as this one. Left to itself glibc raises its
    // threshold for mapping such buffers after the first is freed, and then
    // keeps the later ones in the malloc arena of each thread once freed, so
    // the game holds on to memory it no longer uses; with a fixed threshold
    // each goes back to the system when it is freed. Smaller buffers, such
    // as a line of text, stay in the arenas, where they are reused without
    // the cost of fresh pages.
    mallopt(M_MMAP_THRESHOLD, large_buffer_bytes);
    GameData data = load_game_data(data_folder(command_line.data_folder));
    if (!data.ok()) {
        print_faults(data.faults);
        std::cerr << "velune: the game's data has faults; it does not start\n";
        return 1;
    }
    check_asset_files(data.catalogue, data.faults);
    if (!data.ok()) {
        print_faults(data.faults);
        std::cerr << "velune: assets are missing; the game does not start\n";
        return 1;
    }
    // A touch reaches the game once, as a finger, never again as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::string error;
    const auto libraries = SdlLibraries::start(SDL_INIT_VIDEO | SDL_INIT_EVENTS, error);
    if (!libraries) {
        std::cerr << "velune: " << error << '\n';
        return 1;
    }
    try {
        return play(command_line, data);
    } catch (const AssetFailure& failure) {
        std::cerr << "velune: " << failure.what() << "\nvelune: the game stops\n";
        return 1;
    }
}

}  // namespace velune
