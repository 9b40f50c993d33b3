// The runtime's own rules, with bare objects in bare rooms: the order in
// which overlapping objects see a press, and which of two room changes asked
// for in one tick is carried out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_game.h"

namespace velune::testing {
namespace {

// A square that notes each press on it in a shared log.
class Square final : public Object {
  public:
    Square(std::string label, std::vector<std::string>& log)
        : Object("square"), label_(std::move(label)), log_(log) {
        sprite = "spr_button_choice";
    }
    void on_press(double, double) override { log_.push_back(label_); }

  private:
    std::string label_;
    std::vector<std::string>& log_;
};

// Asks for a room change when the tick's update comes round to it.
class Asker final : public Object {
  public:
    explicit Asker(std::function<void(Runtime&)> ask) : Object("asker"), ask_(std::move(ask)) {}
    void on_update() override {
        if (ask_) {
            ask_(runtime());
            ask_ = nullptr;
        }
    }

  private:
    std::function<void(Runtime&)> ask_;
};

class BareRuntime : public ::testing::Test {
  protected:
    BareRuntime() : runtime_(Services{audio_, links_, ads_, save_, trace_, real_catalogue()}, 1) {
        for (const char* name : {"room_first", "room_second", "room_third"}) {
            runtime_.add_room(RoomDefinition{name, {}, [](Runtime&) {}});
        }
        runtime_.start("room_first");
    }

    HeadlessAudio audio_;
    HeadlessLinks links_;
    HeadlessAds ads_;
    MemorySaveStorage save_;
    Trace trace_{nullptr, true};
    Runtime runtime_;
};

TEST_F(BareRuntime, APressServesTheFrontmostFirstLowestDepthThenTheNewest) {
    std::vector<std::string> log;
    runtime_.create<Square>(400, 240, 0, "older at 0", log);
    runtime_.create<Square>(400, 240, 5, "behind at 5", log);
    runtime_.create<Square>(400, 240, 0, "newer at 0", log);
    runtime_.create<Square>(400, 240, -3, "in front at -3", log);
    runtime_.create<Square>(10, 10, -9, "elsewhere", log);
    runtime_.tick({InputEvent::press(400, 240)});
    EXPECT_EQ(log, (std::vector<std::string>{"in front at -3", "newer at 0", "older at 0", "behind at 5"}));
}

struct TwoChanges {
    const char* name;
    std::function<void(Runtime&)> first;
    std::function<void(Runtime&)> second;
    const char* room_after;
    bool game_restarted;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const TwoChanges& c, std::ostream* out) {
    *out << c.name;
}

class RoomChangesInOneTick : public BareRuntime, public ::testing::WithParamInterface<TwoChanges> {};

// A restart of the game (Backspace) wins over any room change of the same
// tick, asked for before it or after it; between two others the last wins.
TEST_P(RoomChangesInOneTick, AreSettledAsTheGameNeeds) {
    runtime_.goto_room("room_second");
    runtime_.tick({});
    ASSERT_EQ(runtime_.room_name(), "room_second");
    runtime_.create<Asker>(0, 0, 0, GetParam().first);
    runtime_.create<Asker>(0, 0, 0, GetParam().second);
    runtime_.tick({});
    EXPECT_EQ(runtime_.room_name(), GetParam().room_after);
    int restarts = 0;
    for (const TraceRecord& record : trace_.records()) {
        restarts += record.event == "restart_game" ? 1 : 0;
    }
    EXPECT_EQ(restarts, GetParam().game_restarted ? 1 : 0);
}

const auto restart_game = [](Runtime& runtime) { runtime.restart_game(); };
const auto go_to_third = [](Runtime& runtime) { runtime.goto_room("room_third"); };
const auto restart_room = [](Runtime& runtime) { runtime.restart_room(); };

INSTANTIATE_TEST_SUITE_P(
    Changes, RoomChangesInOneTick,
    ::testing::Values(TwoChanges{"restart_game_then_go_to", restart_game, go_to_third, "room_first", true},
                      TwoChanges{"go_to_then_restart_game", go_to_third, restart_game, "room_first", true},
                      TwoChanges{"restart_game_then_restart_room", restart_game, restart_room, "room_first",
                                 true},
                      TwoChanges{"restart_room_then_go_to", restart_room, go_to_third, "room_third", false},
                      TwoChanges{"go_to_then_restart_room", go_to_third, restart_room, "room_second", false}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
