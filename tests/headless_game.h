// A whole game running headless for tests: the headless backends, a trace
// that keeps its records, the real asset catalogue, cast and credits, and any
// chapter scripts the test gives, from files under tests/data or from inline
// text; and the letterbox of a wide screen, where the control bar stands.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_data.h"
#include "app/velune_game.h"
#include "content/asset_catalogue.h"
#include "content/chapter_reader.h"
#include "content/credits_reader.h"
#include "content/script_library.h"
#include "engine/display_list.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_services.h"
#include "engine/letterbox.h"
#include "story/answer_button.h"
#include "story/chapter_object.h"

namespace velune::testing {

// The source folder, or the copy of it that VELUNE_TEST_SOURCE names (as
// when the tests run as another user, tools/test-as-ordinary-user).
inline std::string source_path(const std::string& relative) {
    const char* copy = std::getenv("VELUNE_TEST_SOURCE");
    return std::string(copy != nullptr && *copy != '\0' ? copy : VELUNE_SOURCE_DIR) + "/" + relative;
}

// `to` holds what `from` holds, as links, but for real folders along the way
// to `replaced`, which is left out so that a test may put something there.
inline void mirror_with_links(const std::filesystem::path& from, const std::filesystem::path& to,
                              const std::filesystem::path& replaced) {
    std::filesystem::create_directories(to);
    const std::filesystem::path next = *replaced.begin();
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path name = entry.path().filename();
        if (name != next) {
            std::filesystem::create_symlink(entry.path(), to / name);
        } else if (replaced != next) {
            mirror_with_links(entry.path(), to / name, replaced.lexically_relative(next));
        }
    }
}

inline std::string read_text(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline const AssetCatalogue& real_catalogue() {
    static const AssetCatalogue catalogue = [] {
        std::vector<ScriptFault> faults;
        return AssetCatalogue::load(source_path("assets"), faults);
    }();
    return catalogue;
}

inline const CastTable& real_cast() {
    static const CastTable cast = [] {
        std::vector<ScriptFault> faults;
        return CastTable::load(source_path("content/cast.txt"), faults);
    }();
    return cast;
}

// What the real cast lets a script name, with the catalogue's pictures and tracks.
inline ScriptVocabulary script_vocabulary(const AssetCatalogue& catalogue) {
    return velune::script_vocabulary(real_cast(), catalogue);
}

// Reads a script through the game's own reader; the test fails on any fault.
inline ChapterScript script_from_text(const std::string& text, const std::string& name = "inline.txt") {
    ReadResult result = read_chapter_script(text, name, script_vocabulary(real_catalogue()));
    for (const ScriptFault& fault : result.faults) {
        ADD_FAILURE() << fault.to_string();
    }
    return result.script;
}

inline ChapterScript script_from_file(const std::string& relative) {
    return script_from_text(read_text(source_path(relative)), relative);
}

class HeadlessGame {
  public:
    // `comforts` may lend the comforts their stored files (which must outlive
    // the game); without them they keep everything in memory.
    explicit HeadlessGame(std::vector<ChapterScript> scripts = {}, std::uint64_t seed = 1,
                          ComfortServices comforts = {}) {
        data_.catalogue = real_catalogue();
        data_.cast = real_cast();
        std::vector<ScriptFault> faults;
        data_.credits = load_credits(source_path("content/credits.txt"), faults);
        for (ChapterScript& script : scripts) {
            data_.scripts.add(std::move(script));
        }
        game_ = std::make_unique<VeluneGame>(
            Services{audio, links, ads, save, trace, data_.catalogue}, data_,
            GameSettings{"0123456789abcdef0123456789abcdef", "https://example.test/microblog",
                         "https://example.test/social", "https://example.test/store"},
            seed, std::move(comforts));
    }

    void start(std::string_view room = "rm_chapter", std::optional<double> chapter = std::nullopt) {
        game_->start(room, chapter);
        draw();
    }
    void tick(const std::vector<InputEvent>& input = {}) {
        game_->runtime().tick(input);
        draw();
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            tick();
        }
    }
    void tap(double x = 400, double y = 460) { tick({InputEvent::press(x, y), InputEvent::release(x, y)}); }
    void key(int code) { tick({InputEvent::key_down(code), InputEvent::key_up(code)}); }

    Runtime& runtime() { return game_->runtime(); }
    VeluneGame& game() { return *game_; }
    GameData& data() { return data_; }
    Store& store() { return game_->store(); }
    ReadingComforts& comforts() { return game_->comforts(); }
    const DisplayList& frame() const { return frame_; }

    // The records of one event, in order.
    std::vector<TraceRecord> records(std::string_view event) const {
        std::vector<TraceRecord> found;
        for (const TraceRecord& record : trace.records()) {
            if (record.event == event) {
                found.push_back(record);
            }
        }
        return found;
    }
    std::optional<TraceRecord> last(std::string_view event) const {
        const auto found = records(event);
        return found.empty() ? std::nullopt : std::optional<TraceRecord>(found.back());
    }

    HeadlessAudio audio;
    HeadlessLinks links;
    HeadlessAds ads;
    MemorySaveStorage save;
    Trace trace{nullptr, true};

  private:
    void draw() {
        frame_.begin_tick();
        game_->runtime().draw(frame_);
    }

    GameData data_;
    std::unique_ptr<VeluneGame> game_;
    DisplayList frame_;
};

// The letterbox of a 1366 x 768 screen at a plain density, as the window
// works it out: bars 38.5 room pixels wide, a finger 30.8 room pixels.
inline Letterbox wide_screen() {
    const double scale = 1246.0 / 800;
    const double top = 10 / scale;
    return Letterbox{
        {RoomArea{-60 / scale, -top, 60 / scale, 768 / scale}, RoomArea{800, -top, 60 / scale, 768 / scale}},
        48 / scale};
}

// A game whose only chapter is the small branching one of the tests
// (tests/data/scripts/branching.txt, chapter 2).
inline HeadlessGame branching_game(ComfortServices comforts = {}) {
    std::vector<ChapterScript> scripts;
    scripts.push_back(script_from_file("tests/data/scripts/branching.txt"));
    return HeadlessGame(std::move(scripts), 1, std::move(comforts));
}

// How many times the story has moved on.
inline std::size_t steps(const HeadlessGame& game) {
    return game.records("step").size();
}

// The chapter object standing in the chapter room, if any.
inline ChapterObject* chapter_of(HeadlessGame& game) {
    const auto chapters = game.runtime().all<ChapterObject>();
    return chapters.empty() ? nullptr : chapters.front();
}

// The answer values of the answer buttons that stand, in creation order.
inline std::vector<int> answers_standing(HeadlessGame& game) {
    std::vector<int> answers;
    for (const AnswerButton* button : game.runtime().all<AnswerButton>()) {
        answers.push_back(button->answer());
    }
    return answers;
}

}  // namespace velune::testing
