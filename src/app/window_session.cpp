#include "app/window_session.h"

#include <future>
#include <iostream>
#include <random>

#include "app/session_files.h"
#include "app/trace_output.h"
#include "app/velune_session.h"
#include "comforts/spoken_text.h"
#include "core/save_file.h"
#include "platform/posix/ending_request.h"
#include "platform/posix/save_location.h"
#include "platform/sdl/asset_failure.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_desktop_services.h"
#include "platform/sdl/sdl_game_window.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sdl/sdl_window_loop.h"
#include "platform/speechd/speech_dispatcher.h"

namespace velune {

namespace {

// How the window stood when the game last ended; the session reads the
// file again for the rest, and says what is wrong in it.
Preferences kept_preferences(SaveStorage& storage) {
    const StoredText stored = storage.read();
    // With no stored preferences the defaults apply, and any faults found in the text are dropped
    // here.
    return stored.is_present() ? read_preferences(stored.text, preferences_file_name).preferences
                               : Preferences{};
}

// The window's full screen, for the settings, switched as the full-screen key does.
class WindowScreenMode final : public ScreenMode {
  public:
    explicit WindowScreenMode(GameWindow& window) : window_(window) {}
    bool full_screen() const override { return window_.full_screen(); }
    void toggle_full_screen() override { window_.toggle_full_screen(); }
    std::optional<std::pair<int, int>> window_size() const override {
        // In full screen there is no windowed size to report, so callers get nothing rather than
        // the size of the screen.
        if (window_.full_screen()) {
            return std::nullopt;
        }
        std::pair<int, int> size;
        window_.size(size.first, size.second);
        return size;
    }

  private:
    GameWindow& window_;
};

int play(const CommandLine& command_line, GameData& data) {
    // A tester's trace of the play, each event written out as it happens.
    TraceOutput trace;
    if (!trace.open(command_line.trace_file)) {
        return 1;
    }
    std::ostream* trace_out = trace.stream();
    if (trace_out != nullptr) {
        *trace_out << std::unitbuf;
    }
    SessionFiles files(save_location(command_line.save_folder, save_file_name));
    const Preferences kept = kept_preferences(files.preferences());
    const auto size = kept.window_size();
    std::string error;
    std::unique_ptr<GameWindow> window =
        GameWindow::open(command_line.fullscreen || kept.on(Setting::full_screen), error,
                         size ? std::optional<int>(size->first) : std::nullopt,
                         size ? std::optional<int>(size->second) : std::nullopt);
    if (!window) {
        std::cerr << "velune: " << error << '\n';
        return 1;
    }
    // The sound starts once the first frame is on the screen.
    SdlAudio audio(data.catalogue, SdlAudio::DeviceOpening::when_asked);
    SdlLinks links;
    DesktopAds ads;
    SpeechDispatcherSpeech speech{spoken_language};
    SdlTextMetrics text_metrics(data.catalogue);
    WindowScreenMode screen(*window);
    PresentationChoices presentation;
    const std::uint64_t seed = command_line.seed_given ? command_line.seed : std::random_device{}();
    VeluneSession session(command_line, data,
                          {.audio = audio,
                           .links = links,
                           .ads = ads,
                           .files = files,
                           .speech = &speech,
                           .text_metrics = &text_metrics,
                           .screen = &screen,
                           .presentation = &presentation},
                          seed, trace_out);
    if (!session.start()) {
        return 2;
    }
    play_in_window(*window, data.catalogue, session, audio, presentation);
    if (ending_request::signal_received() != 0) {
        // A play ended from outside is no play that ended well, in the window
        // as headless; the close button and Escape end it with 0.
        std::cerr << "velune: the game was ended by signal " << ending_request::signal_received() << '\n';
        return ending_request::exit_code();
    }
    return 0;
}

}  // namespace

int run_window(const CommandLine& command_line) {
    // The data is read and checked while SDL starts.
    std::future<std::optional<GameData>> reading =
        std::async(std::launch::async, [&command_line] { return game_data_to_show(command_line); });
    std::string error;
    const auto libraries = start_sdl_for_window(error);
    // Behind SDL's handler, which makes a request to end the quit event.
    ending_request::listen();
    std::optional<GameData> data = reading.get();
    if (!data) {
        return 1;
    }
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
