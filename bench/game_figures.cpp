// The game's figures without a window: one tick and its drawing on a chapter
// line, reading the sixteen chapter scripts, a save and a load of the save
// file on disk, playing every path of every chapter, and opening the history
// after a line is read at 10, 100 and 1000 entries. bench/run runs them
// in a release build and compares them with their targets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/game_data.h"
#include "chapter_paths.h"
#include "comforts/history_panel.h"
#include "comforts/reading_history.h"
#include "content/script_library.h"
#include "engine/text_metrics.h"
#include "platform/posix/file_save_storage.h"
#include "quiet_game.h"

namespace velune::bench {
namespace {

void tick_and_draw_a_chapter_line(benchmark::State& state) {
    MemorySaveStorage save;
    QuietGame game(save);
    game.start("rm_chapter", 2);
    // From the card past the narration to the first line with a speaker,
    // whose portrait and name label are drawn too.
    game.tap(400, 460);
    game.tap(400, 460);
    if (game.store().story_frame != 2) {
        state.SkipWithError("the chapter shows no line");
        return;
    }
    const std::vector<InputEvent> no_input;
    for (auto _ : state) {
        game.tick(no_input);
        benchmark::DoNotOptimize(game.frame().commands().data());
    }
    state.counters["draw_commands"] = static_cast<double>(game.frame().commands().size());
}
BENCHMARK(tick_and_draw_a_chapter_line)->Unit(benchmark::kMicrosecond);

void read_all_sixteen_scripts(benchmark::State& state) {
    const ScriptVocabulary vocabulary = script_vocabulary(game_data().cast, game_data().catalogue);
    const std::filesystem::path folder = std::filesystem::path(VELUNE_SOURCE_DIR) / "content" / "chapters";
    for (auto _ : state) {
        std::vector<ScriptFault> faults;
        ScriptLibrary library = ScriptLibrary::load(folder, vocabulary, faults);
        benchmark::DoNotOptimize(library);
        if (!faults.empty()) {
            state.SkipWithError("a script has faults");
            return;
        }
    }
}
BENCHMARK(read_all_sixteen_scripts)->Unit(benchmark::kMillisecond);

std::filesystem::path scratch_folder(const char* name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velune-bench-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    return folder;
}

// save_game as the end of a chapter and Z and X make it: read the file, set
// the four keys, write a temporary file, sync it and rename it over the old.
void save_the_game(benchmark::State& state) {
    const std::filesystem::path folder = scratch_folder("save");
    FileSaveStorage storage(folder / "savegame.ini");
    QuietGame game(storage);
    game.start("rm_chapter", 3);
    for (auto _ : state) {
        game.store().current_chapter += 1;
        game.store().save_game();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(save_the_game)->Unit(benchmark::kMicrosecond);

// load_game as the main menu and Continue make it.
void load_the_game(benchmark::State& state) {
    const std::filesystem::path folder = scratch_folder("load");
    FileSaveStorage storage(folder / "savegame.ini");
    QuietGame game(storage);
    game.start("rm_chapter", 3);
    game.store().save_game();
    for (auto _ : state) {
        game.store().load_game();
        benchmark::DoNotOptimize(game.store().current_chapter);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(load_the_game)->Unit(benchmark::kMicrosecond);

void play_every_path_of_every_chapter_headless(benchmark::State& state) {
    PathsPlayed played;
    for (auto _ : state) {
        played = play_every_path_of_every_chapter();
    }
    for (const std::string& fault : played.faults) {
        std::cerr << "velune-bench: " << fault << '\n';
    }
    if (!played.faults.empty()) {
        state.SkipWithError("a path did not reach its chapter's end");
        return;
    }
    state.counters["paths"] = played.paths;
    state.counters["ticks"] = static_cast<double>(played.ticks);
}
BENCHMARK(play_every_path_of_every_chapter_headless)->Unit(benchmark::kMillisecond)->Iterations(1);

// A line read and the history opened on it, at about this many entries
// (from it to twice as many; at the history's limit of 1000, the oldest go
// as the newest come): each open lays out only what is new, so it costs the
// same however long the history has grown.
void open_the_history_after_a_line(benchmark::State& state) {
    EstimatedTextMetrics metrics;
    const auto entries = static_cast<std::size_t>(state.range(0));
    std::int64_t read = 0;
    const auto read_a_line = [&](ReadingHistory& history) {
        ++read;
        history.add_line(read % 3 == 0 ? "story" : "Chris",
                         "A line of about the length the chapters' lines have, and a little more, number " +
                             std::to_string(read) + ".");
    };
    DisplayList frame;
    std::unique_ptr<ReadingHistory> history;
    std::unique_ptr<HistoryPanel> panel;
    const auto start_afresh = [&] {
        history = std::make_unique<ReadingHistory>();
        panel = std::make_unique<HistoryPanel>(*history, metrics, &game_data().cast);
        while (history->entries().size() < entries) {
            read_a_line(*history);
        }
        panel->draw(frame);
    };
    start_afresh();
    for (auto _ : state) {
        if (history->entries().size() >= 2 * entries) {
            state.PauseTiming();
            start_afresh();
            state.ResumeTiming();
        }
        read_a_line(*history);
        panel->open();
        frame.begin_tick();
        panel->draw(frame);
        benchmark::DoNotOptimize(frame.commands().data());
    }
}
BENCHMARK(open_the_history_after_a_line)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velune::bench

BENCHMARK_MAIN();
