#include "platform/sdl/sdl_window_loop.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/fixed_step_loop.h"
#include "platform/sdl/changed_area.h"
#include "platform/sdl/input_waking_clock.h"
#include "platform/sdl/picture_disk_cache.h"
#include "platform/sdl/presented_frame.h"
#include "platform/sdl/scene_dissolve.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/sdl/sdl_gamepads.h"
#include "platform/sdl/sdl_input_translation.h"

namespace velune {

namespace {

// From this size on a buffer is mapped on its own and unmapped when freed.
constexpr int large_buffer_bytes = 2 * 1024 * 1024;

// Has the pictures and the texts the game will show soon rasterised while the
// player reads, so that neither a change of scene, a new face nor the next
// line waits on its pixels after the press.
void prepare_upcoming_pictures(const GameSession& session, FrameRenderer& renderer) {
    const UpcomingPictures upcoming = session.upcoming_pictures();
    for (const int picture : upcoming.backgrounds) {
        renderer.prepare_background(picture);
    }
    for (const std::string& sprite : upcoming.sprites) {
        renderer.prepare_sprite(sprite);
    }
    for (const DrawCommand& text : upcoming.texts) {
        renderer.prepare_text(text);
    }
}

// The part of the output to draw the next frame in: where it differs from
// the frame on the screen, when the window keeps its pixels and the room and
// its bars stand as they were; nothing for the whole output.
std::optional<SDL_Rect> redrawn_area(const GameWindow& window, const PresentedFrame& presented,
                                     bool room_as_it_was, const std::vector<DrawCommand>& next,
                                     const FrameRenderer& renderer) {
    const std::vector<DrawCommand>* on_screen = presented.on_screen();
    if (!window.keeps_its_pixels() || on_screen == nullptr || !room_as_it_was) {
        return std::nullopt;
    }
    return changed_area(*on_screen, next,
                        [&](const DrawCommand& command) { return renderer.area_of(command); });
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

}  // namespace

std::unique_ptr<SdlLibraries> start_sdl_for_window(std::string& error) {
    // Pictures are rasterised into buffers of megabytes, on the picture
    // worker's thread as well as this one. Left to itself glibc raises its
    // threshold for mapping such buffers after the first is freed, and then
    // keeps the later ones in the malloc arena of each thread once freed, so
    // the game holds on to memory it no longer uses; with a fixed threshold
    // each goes back to the system when it is freed. Smaller buffers, such
    // as a line of text, stay in the arenas, where they are reused without
    // the cost of fresh pages.
    mallopt(M_MMAP_THRESHOLD, large_buffer_bytes);
    // A touch reaches the game once, as a finger, never again as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Left to itself SDL reads the gamepads whenever it looks for events,
    // and while one is plugged in it cannot sleep on the event queue at all
    // but looks a thousand times a second. The loop's clock reads them
    // instead, as often as a pad needs.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    return SdlLibraries::start(SDL_INIT_VIDEO | SDL_INIT_EVENTS, error);
}

void play_in_window(GameWindow& window, const AssetBook& catalogue, GameSession& session, SdlAudio& audio,
                    const PresentationChoices& choices) {
    FontBook fonts(catalogue);
    // The pictures rasterised in an earlier run are read back from the disk,
    // so the first frame does not wait on rasterising its pictures again.
    const auto picture_folder = picture_disk_cache_folder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
    const auto new_renderer = [&] {
        auto made = std::make_unique<FrameRenderer>(window.renderer(), catalogue, fonts);
        if (picture_folder) {
            made->keep_pictures_on_disk(*picture_folder);
        }
        return made;
    };
    auto renderer = new_renderer();
    SceneDissolve dissolve(window.renderer());
    PresentedFrame presented;
    InputWakingClock clock;
    FixedStepLoop loop(clock);
    SdlGamepads gamepads;
    FingerTaps finger_taps;
    static const std::vector<InputEvent> no_input;
    std::vector<InputEvent> input;
    bool first_frame_shown = false;
    bool closed = false;
    // The letterbox's drawing on the screen, which the frame's comparison
    // does not see, and where the room stood.
    std::vector<DrawCommand> letterbox_presented;
    RoomPlacement placement_presented;
    // The size the window has when it is not full screen, for the next run.
    int window_width = 0;
    int window_height = 0;
    const auto note_window = [&] {
        if (!window.full_screen()) {
            window.size(window_width, window_height);
        }
        session.window_changed(window.full_screen(), window_width, window_height);
    };
    note_window();
    const auto handle = [&](const SDL_Event& event) {
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            // Every texture went with the device: start the caches afresh.
            renderer = new_renderer();
            dissolve.forget();
            presented.invalidate();
        } else if (event.type == SDL_RENDER_TARGETS_RESET) {
            dissolve.forget();  // its textures lost their pixels
        }
        closed = handle_window_event(event, window, presented) || closed;
        if (event.type == SDL_KEYDOWN && is_full_screen_toggle(event.key) && event.key.repeat == 0) {
            note_window();
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
            !window.full_screen()) {
            window.size(window_width, window_height);
        }
        if (const auto translated = translate_event(event, window.metrics(), &finger_taps)) {
            input.push_back(*translated);
        }
        for (const InputEvent& pressed : gamepads.translate(event)) {
            input.push_back(pressed);
        }
    };
    while (!session.ended()) {
        // While the game stays as it is (a line waiting to be read), the
        // loop sleeps on the event queue through the ticks that change
        // nothing and runs them when it wakes.
        // A dissolve shows a new mix at every tick.
        const std::int64_t quiet = dissolve.under_way() ? 0 : session.quiet_ticks_ahead();
        const DueTicks due = loop.wait_for_ticks(quiet);
        input.clear();
        const SleepFindings found = clock.take_findings();
        for (const SDL_Event& event : found.events) {
            handle(event);
        }
        SDL_Event event;
        while (!found.queue_left_empty && SDL_PollEvent(&event) != 0) {
            handle(event);
        }
        // The gamepads are read here too, for the ticks that come without
        // a sleep; what that finds is taken without asking X again.
        read_gamepads();
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            handle(event);
        }
        if (closed) {
            break;
        }
        session.set_letterbox(window.letterbox());
        for (int tick = 0; tick < due.count && !session.ended(); ++tick) {
            session.tick(tick == due.input_tick ? input : no_input);
        }
        const std::vector<DrawCommand>& commands = session.frame().commands();
        const std::vector<DrawCommand>& letterbox = session.letterbox_frame().commands();
        dissolve.set_on(choices.scene_dissolve());
        if (!session.ended() && (presented.needs_presenting(commands) || letterbox != letterbox_presented ||
                                 dissolve.under_way())) {
            const RoomPlacement placement = window.placement();
            const std::optional<SDL_Rect> changed = redrawn_area(
                window, presented, placement == placement_presented && letterbox == letterbox_presented,
                commands, *renderer);
            const bool whole = dissolve.draw(*renderer, commands, placement, letterbox, SDL_GetTicks64(),
                                             changed ? &*changed : nullptr);
            window.present(whole ? nullptr : &*changed);
            presented.presented(commands);
            letterbox_presented = letterbox;
            placement_presented = placement;
            prepare_upcoming_pictures(session, *renderer);
            if (!first_frame_shown) {
                // What the first frame does not need waits until it is on the
                // screen: the sound (what the game played meanwhile starts
                // with it, a tick late), the gamepads, the window's icon, the
                // fonts it does not draw (the splash draws none), and the
                // trimming of the pictures kept on disk to their budget.
                first_frame_shown = true;
                audio.open_device();
                gamepads.start_reading();
                window.set_icon(catalogue, picture_folder);
                fonts.find_every_face();
                if (picture_folder) {
                    PictureDiskCache(*picture_folder).trim(PictureDiskCache::disk_budget_bytes);
                }
            }
        }
    }
    note_window();
}

}  // namespace velune
