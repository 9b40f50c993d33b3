// The window's loop clock over SDL's real event queue: a press that arrives
// while the loop sleeps ends the sleep as the player's input, any other
// event as an event, and what ended it is collected for the loop.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "case_names.h"
#include "platform/sdl/input_waking_clock.h"

namespace velune {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;

class WakingClock : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_Quit(); }

    static void push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    InputWakingClock clock_;
    SteadyLoopClock machine_;
};

TEST_F(WakingClock, APressEndsTheSleepAtOnceAndTheClockCanRunAheadToTheTick) {
    push(SDL_MOUSEBUTTONDOWN);
    const nanoseconds asleep_at = machine_.now();
    const nanoseconds tick = clock_.now() + seconds(20);
    EXPECT_EQ(clock_.sleep_until(tick), Wake::by_input);
    EXPECT_LT(machine_.now() - asleep_at, seconds(10));
    // The loop brings the tick forward: its time has come on the loop's
    // clock, long before it would on the machine's.
    clock_.run_ahead(tick - clock_.now());
    EXPECT_GE(clock_.now(), tick);
    EXPECT_GT(clock_.now() - machine_.now(), seconds(10));
    const SleepFindings findings = clock_.take_findings();
    ASSERT_EQ(findings.events.size(), 1u);
    EXPECT_EQ(findings.events[0].type, SDL_MOUSEBUTTONDOWN);
    EXPECT_FALSE(findings.queue_left_empty);
    EXPECT_TRUE(clock_.take_findings().events.empty());
}

TEST_F(WakingClock, OtherEventsEndTheSleepAsEventsAndAreCollected) {
    push(SDL_MOUSEMOTION);
    push(SDL_KEYUP);
    const nanoseconds tick = clock_.now() + seconds(20);
    EXPECT_EQ(clock_.sleep_until(tick), Wake::by_event);
    EXPECT_EQ(clock_.sleep_until(tick), Wake::by_event);
    EXPECT_LT(clock_.now() - machine_.now(), milliseconds(1)) << "the clock has not run ahead";
    const SleepFindings findings = clock_.take_findings();
    ASSERT_EQ(findings.events.size(), 2u);
    EXPECT_EQ(findings.events[0].type, SDL_MOUSEMOTION);
    EXPECT_EQ(findings.events[1].type, SDL_KEYUP);
    EXPECT_FALSE(findings.queue_left_empty);
}

TEST_F(WakingClock, AQuietQueueSleepsToTheTimeAndSaysItWasLeftEmpty) {
    const nanoseconds tick = clock_.now() + milliseconds(30);
    EXPECT_EQ(clock_.sleep_until(tick), Wake::on_time);
    EXPECT_GE(clock_.now(), tick);
    const SleepFindings findings = clock_.take_findings();
    EXPECT_TRUE(findings.events.empty());
    EXPECT_TRUE(findings.queue_left_empty);
}

struct EventKind {
    const char* name;
    Uint32 type;
    bool wakes;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const EventKind& c, std::ostream* out) {
    *out << c.name;
}

class EventsThatWake : public ::testing::TestWithParam<EventKind> {};

TEST_P(EventsThatWake, AreThePlayersPressesReleasesAndKeys) {
    SDL_Event event{};
    event.type = GetParam().type;
    EXPECT_EQ(brings_the_tick_forward(event), GetParam().wakes);
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventsThatWake,
    ::testing::Values(EventKind{"mouse_down", SDL_MOUSEBUTTONDOWN, true},
                      EventKind{"mouse_up", SDL_MOUSEBUTTONUP, true},
                      EventKind{"finger_down", SDL_FINGERDOWN, true},
                      EventKind{"finger_up", SDL_FINGERUP, true}, EventKind{"key_down", SDL_KEYDOWN, true},
                      EventKind{"quit", SDL_QUIT, true}, EventKind{"mouse_motion", SDL_MOUSEMOTION, false},
                      EventKind{"finger_motion", SDL_FINGERMOTION, false},
                      EventKind{"key_up", SDL_KEYUP, false}, EventKind{"window", SDL_WINDOWEVENT, false},
                      EventKind{"pad_button_down", SDL_CONTROLLERBUTTONDOWN, true},
                      EventKind{"pad_stick", SDL_CONTROLLERAXISMOTION, false}),
    [](const auto& instance) { return std::string(instance.param.name); });

// With SDL told to leave the gamepads to the game, as the window tells it,
// the clock reads them while it sleeps: a button pressed on a plugged-in pad
// ends a long sleep as the player's input.
TEST(WakingClockWithAGamepad, APadButtonEndsTheSleepAsInput) {
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_GameController* pad = SDL_GameControllerOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    read_gamepads();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    std::thread presser([pad] {
        std::this_thread::sleep_for(milliseconds(50));
        SDL_JoystickSetVirtualButton(SDL_GameControllerGetJoystick(pad), SDL_CONTROLLER_BUTTON_A,
                                     SDL_PRESSED);
    });
    InputWakingClock clock;
    const SteadyLoopClock machine;
    const nanoseconds asleep_at = machine.now();
    const Wake wake = clock.sleep_until(clock.now() + seconds(20));
    presser.join();
    EXPECT_EQ(wake, Wake::by_input);
    EXPECT_LT(machine.now() - asleep_at, seconds(5));
    const SleepFindings findings = clock.take_findings();
    ASSERT_FALSE(findings.events.empty());
    EXPECT_EQ(findings.events.back().type, SDL_CONTROLLERBUTTONDOWN);

    SDL_GameControllerClose(pad);
    SDL_JoystickDetachVirtual(device);
    SDL_Quit();
    SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
}

}  // namespace
}  // namespace velune
