/*
 * Plays one game after another under random input and gathers every fault in a single report. The
 * rooms that exist are taken in turn, and each tick feeds input to the runtime, draws the result,
 * then checks the play state, the drawing and the number of objects. All these games save through
 * one storage object, which compares the text with the store of the game being played and adds to
 * the same report. Play goes on only while that report has no faults, so the first faulty tick
 * ends the soak, and the file on disk is examined only after a run without faults.
 */
#include "soak_run.h"

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

#include "app/game_data.h"
#include "app/velune_game.h"
#include "core/save_file.h"
#include "engine/display_list.h"
#include "engine/format_number.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_services.h"
#include "platform/posix/file_save_storage.h"
#include "soak_input.h"
#include "story/answer_button.h"
#include "story/chapter_object.h"

namespace velune::soak {

namespace {

constexpr std::string_view every_room[] = {"myroom_splash",  "myroom_title", "myroom_mainmenu",
                                           "myroom_credits", "rm_chapter",   "myroom_staytuned"};
// Far more than any screen ever holds; more means objects are piling up.
constexpr std::size_t most_objects_allowed = 500;

// Compares bits, not values, so a save that turns -0.0 into 0.0 counts as different although ==
// would call them equal.
bool same_number(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The finite test is needed because floor of infinity is infinity, which would pass as whole. So
// -3 is whole, and 2.5 and NaN are not.
bool is_whole(double value) {
    return std::isfinite(value) && std::floor(value) == value;
}

SavedValues saved_values_of(const Store& store) {
    return SavedValues{store.cash, store.followers, store.partner_preference, store.current_chapter};
}

// Every field starts as NaN, so one that the text does not set is still NaN afterwards and the
// whole reading is refused. An infinite value is refused too.
std::optional<SavedValues> read_back(const std::string& text) {
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    SavedValues values{unset, unset, unset, unset};
    read_saved_values(text, values);
    if (!std::isfinite(values.cash) || !std::isfinite(values.followers) || !std::isfinite(values.sexpref) ||
        !std::isfinite(values.current_chapter)) {
        return std::nullopt;
    }
    return values;
}

std::string describe(const SavedValues& values) {
    return "cash " + format_number(values.cash) + ", followers " + format_number(values.followers) +
           ", sexpref " + format_number(values.sexpref) + ", current_chapter " +
           format_number(values.current_chapter);
}

// The save file on disk, with every save checked as it is made: the text
// must read back exactly the values the controller holds at that moment.
class CheckedSaveStorage final : public SaveStorage {
  public:
    CheckedSaveStorage(const std::filesystem::path& file, SoakReport& report)
        : file_(file), report_(report) {}

    // The controller whose values every save must hold; none between games.
    void watch(const Store* store) { store_ = store; }

    StoredText read() override { return file_.read(); }

    // The comparison comes before the write and does not stop it: a save that fails it is reported
    // and still goes to disk. With no store watched, the text is written unchecked.
    bool write(const std::string& text) override {
        if (store_ != nullptr) {
            const std::optional<SavedValues> values = read_back(text);
            const SavedValues held = saved_values_of(*store_);
            if (!values || !same_number(values->cash, held.cash) ||
                !same_number(values->followers, held.followers) ||
                !same_number(values->sexpref, held.sexpref) ||
                !same_number(values->current_chapter, held.current_chapter)) {
                report_.faults.push_back("a save does not read back the values held (" + describe(held) +
                                         "):\n" + text);
            }
        }
        // A failed write leaves the count and the last text as they were, so the check at the end
        // compares the file with the last save that succeeded.
        if (!file_.write(text)) {
            report_.faults.push_back("a save could not be written to " + file_.file()->string());
            return false;
        }
        ++report_.saves;
        last_written_ = text;
        return true;
    }

    const std::optional<std::string>& last_written() const { return last_written_; }

  private:
    FileSaveStorage file_;
    // Belongs to the Soak, which declares its report above its storage so that the report is made
    // first and destroyed last.
    SoakReport& report_;
    const Store* store_ = nullptr;
    std::optional<std::string> last_written_;
};

std::optional<std::string> fault_in_play_state(const Store& store) {
    if (store.story_frame < 0) {
        return "the story frame is " + std::to_string(store.story_frame);
    }
    if (store.last_answer < 0 || store.last_answer > 3) {
        return "the last answer is " + std::to_string(store.last_answer);
    }
    if (!is_whole(store.current_chapter)) {
        return "current_chapter is " + std::to_string(store.current_chapter);
    }
    if (!is_whole(store.followers) || !std::isfinite(store.cash) ||
        !std::isfinite(store.partner_preference)) {
        return "a saved number is not finite or not whole: " + describe(saved_values_of(store));
    }
    return std::nullopt;
}

std::optional<std::string> fault_in_drawing(const DisplayList& frame) {
    for (const DrawCommand& command : frame.commands()) {
        for (const double number :
             {command.x1, command.y1, command.x2, command.y2, command.x_scale, command.y_scale,
              command.rotation, command.wrap_width, command.line_spacing}) {
            if (!std::isfinite(number)) {
                return "a drawing command of '" + command.name + "' has a number that is not finite";
            }
        }
        // Written as a negated range so that NaN is caught: both comparisons are false for it,
        // whereas asking for below 0 or above 1 would let it through.
        if (!(command.opacity >= 0 && command.opacity <= 1)) {
            return "a drawing command of '" + command.name + "' has opacity " +
                   std::to_string(command.opacity);
        }
    }
    return std::nullopt;
}

class Soak {
  public:
    // The player and the stretches use the same kind of generator, so the seed is altered for the
    // second; with equal seeds both would draw the same raw numbers.
    explicit Soak(const SoakOptions& options)
        : options_(options),
          data_(load_game_data(options.data_folder)),
          storage_(options.save_folder / std::string(save_file_name), report_),
          player_(options.seed),
          stretches_(options.seed ^ 0x5eed) {}

    SoakReport run();

  private:
    std::vector<std::string> rooms_there_are();
    void play_one_game(std::string_view room, std::int64_t ticks);
    void check_tick(VeluneGame& game, const DisplayList& frame);
    // Gives the tick and the seed of the whole run, not the seed of the single game, as the run's
    // seed is the one set in the options.
    void fault(const std::string& what) {
        report_.faults.push_back("tick " + std::to_string(report_.ticks) + " (seed " +
                                 std::to_string(options_.seed) + "): " + what);
    }

    SoakOptions options_;
    GameData data_;
    SoakReport report_;
    CheckedSaveStorage storage_;
    RandomPlayer player_;
    std::mt19937_64 stretches_;
};

// Starts a throwaway game and asks its runtime about each name in the list. It saves to memory, so
// the probe leaves the save file and the report untouched.
std::vector<std::string> Soak::rooms_there_are() {
    HeadlessAudio audio;
    HeadlessLinks links;
    HeadlessAds ads;
    MemorySaveStorage save;
    Trace trace;
    VeluneGame probe(Services{audio, links, ads, save, trace, data_.catalogue}, data_,
                     GameSettings::of_this_build(), options_.seed);
    probe.start("rm_chapter");
    std::vector<std::string> rooms;
    for (const std::string_view room : every_room) {
        if (probe.runtime().has_room(room)) {
            rooms.emplace_back(room);
        }
    }
    return rooms;
}

SoakReport Soak::run() {
    // Faulty data ends the run before any tick is played and before the save folder is touched.
    if (!data_.ok()) {
        for (const ScriptFault& data_fault : data_.faults) {
            report_.faults.push_back(data_fault.to_string());
        }
        return report_;
    }
    std::filesystem::create_directories(options_.save_folder);
    // A save left by an earlier run would be read by the first game and could be taken at the end
    // for one of this run's.
    std::filesystem::remove(options_.save_folder / std::string(save_file_name));
    const std::vector<std::string> rooms = rooms_there_are();
    while (report_.ticks < options_.ticks && report_.ok()) {
        // The number of games so far picks the room: with six rooms, games 0 and 6 both play the
        // first.
        const std::string& room = rooms[static_cast<std::size_t>(report_.games) % rooms.size()];
        const std::int64_t stretch = std::uniform_int_distribution<std::int64_t>(2'000, 60'000)(stretches_);
        // The last stretch is cut to what remains: with 70,000 of 100,000 ticks played, a stretch
        // of 45,000 becomes 30,000. A game that ends early uses only the ticks it played.
        play_one_game(room, std::min(stretch, options_.ticks - report_.ticks));
    }
    if (report_.ok()) {
        const StoredText stored = storage_.read();
        const std::optional<std::string> on_disk =
            stored.is_present() ? std::optional<std::string>(stored.text) : std::nullopt;
        // A missing file compares unequal to a save that was made, so this catches it as well as a
        // file with other text.
        if (storage_.last_written() && on_disk != storage_.last_written()) {
            fault("the save file on disk is not the last save made");
        } else if (on_disk && !read_back(*on_disk)) {
            fault("the save file on disk does not hold four numbers:\n" + *on_disk);
        } else if (!on_disk && report_.saves > 0) {
            fault("the save file is missing after " + std::to_string(report_.saves) + " saves");
        }
    }
    return report_;
}

void Soak::play_one_game(std::string_view room, std::int64_t ticks) {
    HeadlessAudio audio;
    HeadlessLinks links;
    HeadlessAds ads;
    Trace trace;
    // The count is raised only after this, so the first game has the run's own seed and each later
    // one a seed one higher.
    VeluneGame game(Services{audio, links, ads, storage_, trace, data_.catalogue}, data_,
                    GameSettings::of_this_build(), options_.seed + static_cast<std::uint64_t>(report_.games));
    ++report_.games;
    std::optional<double> chapter;
    if (room == "rm_chapter") {
        chapter = static_cast<double>(std::uniform_int_distribution<int>(1, 16)(stretches_));
    }
    game.start(room, chapter);
    // Set only once the game has started, so a save made during the start is written and counted
    // but not compared.
    storage_.watch(&game.store());
    DisplayList frame;
    for (std::int64_t tick = 0; tick < ticks && !game.runtime().ended() && report_.ok(); ++tick) {
        const std::vector<InputEvent> input = player_.next_tick(game.store().current_chapter);
        for (const InputEvent& event : input) {
            switch (event.kind) {
                case InputEvent::Kind::press:
                    ++report_.presses;
                    break;
                case InputEvent::Kind::release:
                    ++report_.releases;
                    break;
                case InputEvent::Kind::key_down:
                case InputEvent::Kind::pad_button:
                    ++report_.keys;
                    break;
                default:
                    break;
            }
        }
        game.runtime().tick(input);
        frame.begin_tick();
        game.runtime().draw(frame);
        // Raised before the check, so a fault in the very first tick is reported as tick 1.
        ++report_.ticks;
        check_tick(game, frame);
    }
    // The store belongs to the game, which is destroyed on return, while the storage lives on into
    // the next one and must not keep the pointer.
    storage_.watch(nullptr);
}

void Soak::check_tick(VeluneGame& game, const DisplayList& frame) {
    Runtime& runtime = game.runtime();
    const Store& store = game.store();
    ++report_.ticks_in_room[runtime.room_name()];
    if (!runtime.ended() && !runtime.has_room(runtime.room_name())) {
        fault("the game stands in no room ('" + runtime.room_name() + "')");
    }
    if (const auto what = fault_in_play_state(store)) {
        fault(*what);
    }
    if (const auto what = fault_in_drawing(frame)) {
        fault(*what);
    }
    const std::vector<Object*> objects = runtime.all<Object>();
    report_.most_objects = std::max(report_.most_objects, objects.size());
    // Exactly 500 objects still pass; 501 is a fault.
    if (objects.size() > most_objects_allowed) {
        fault(std::to_string(objects.size()) + " objects stand in " + runtime.room_name());
    }
    for (const ChapterObject* chapter : runtime.all<ChapterObject>()) {
        report_.chapters_shown.insert(chapter->script().number);
        // The stored frame runs one ahead of the frame on show, so a chapter with end frame 6
        // counts as ended when the store says 7.
        if (store.story_frame == chapter->script().end_frame + 1) {
            report_.chapters_ended.insert(chapter->script().number);
        }
    }
    if (!runtime.all<AnswerButton>().empty()) {
        ++report_.answers_standing_ticks;
    }
}

}  // namespace

SoakReport run_soak(const SoakOptions& options) {
    return Soak(options).run();
}

}  // namespace velune::soak
