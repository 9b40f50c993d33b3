// The fixed 60-tick loop on a fake clock: it sleeps to each tick, catches up
// after a short stall, and after a long one runs only the capped number of
// ticks and carries on from there at the normal pace. Through ticks the game
// says are quiet it sleeps in one go, until the player's input, which the
// tick it belongs to gets at once.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "case_names.h"
#include "engine/fixed_step_loop.h"

namespace velune {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Something that arrives while the loop sleeps.
struct Arrival {
    nanoseconds at;
    Wake wake;
};

// A clock that stands still until told to move; sleeping moves it to the
// wake-up time, plus any oversleep the test asks for, or to the arrival the
// test has put before that time.
class FakeClock final : public LoopClock {
  public:
    nanoseconds now() const override { return time; }
    Wake sleep_until(nanoseconds wake) override {
        sleeps.push_back(wake);
        if (arrival && arrival->at >= time && arrival->at < wake) {
            time = arrival->at;
            const Wake woke = arrival->wake;
            arrival.reset();
            return woke;
        }
        time = std::max(time, wake) + oversleep;
        return Wake::on_time;
    }
    void run_ahead(nanoseconds by) override {
        time += by;
        ran_ahead += by;
    }

    nanoseconds time{milliseconds(5000)};
    nanoseconds oversleep{0};
    std::optional<Arrival> arrival;
    nanoseconds ran_ahead{0};
    std::vector<nanoseconds> sleeps;
};

constexpr nanoseconds tick_length{1'000'000'000 / 60};

TEST(FixedStepLoop, FirstCallRunsOneTickAtOnce) {
    FakeClock clock;
    FixedStepLoop loop(clock);
    EXPECT_EQ(loop.wait_for_ticks().count, 1);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST(FixedStepLoop, KeepingUpSleepsToEachTickAndRunsOne) {
    FakeClock clock;
    const nanoseconds start = clock.time;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    for (int tick = 1; tick <= 120; ++tick) {
        ASSERT_EQ(loop.wait_for_ticks().count, 1) << "tick " << tick;
    }
    ASSERT_EQ(clock.sleeps.size(), 120u);
    // Whole ticks counted from the start: two seconds are exactly 120 ticks.
    EXPECT_EQ(clock.sleeps.back() - start, std::chrono::seconds(2));
    EXPECT_EQ(clock.sleeps.front() - start, nanoseconds(16'666'666));
}

TEST(FixedStepLoop, OversleepingDoesNotDriftTheSchedule) {
    FakeClock clock;
    const nanoseconds start = clock.time;
    clock.oversleep = milliseconds(3);
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    int ticks = 0;
    while (clock.time - start < std::chrono::seconds(1)) {
        ticks += loop.wait_for_ticks().count;
    }
    EXPECT_EQ(loop.next_tick_time() - start, std::chrono::seconds(1) + tick_length);
    EXPECT_EQ(ticks, 60);
}

struct StallCase {
    const char* name;
    nanoseconds stall;
    int ticks_run_at_once;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const StallCase& c, std::ostream* out) {
    *out << c.name;
}

class AfterAStall : public ::testing::TestWithParam<StallCase> {};

TEST_P(AfterAStall, RunsTheMissedTicksUpToTheCapThenCarriesOn) {
    static_assert(FixedStepLoop::most_catch_up_ticks == 4, "the cases below count on a cap of four");
    FakeClock clock;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    loop.wait_for_ticks();
    clock.time += GetParam().stall;
    const std::size_t sleeps_before = clock.sleeps.size();
    EXPECT_EQ(loop.wait_for_ticks().count, GetParam().ticks_run_at_once);
    EXPECT_EQ(clock.sleeps.size(), sleeps_before) << "a late tick is run without sleeping";
    // Afterwards the loop is back to one tick a sleep, a tick's length apart.
    const nanoseconds resumed = clock.time;
    EXPECT_EQ(loop.wait_for_ticks().count, 1);
    EXPECT_LE(clock.time - resumed, tick_length);
    EXPECT_EQ(loop.wait_for_ticks().count, 1);
    EXPECT_EQ(loop.wait_for_ticks().count, 1);
}

INSTANTIATE_TEST_SUITE_P(
    FixedStepLoop, AfterAStall,
    ::testing::Values(StallCase{"TwoTicksLate", tick_length * 2 + milliseconds(1), 2},
                      StallCase{"AtTheCap", tick_length * 4 + milliseconds(1), 4},
                      StallCase{"OneTickOverTheCap", tick_length * 5 + milliseconds(1), 4},
                      StallCase{"HalfASecond", milliseconds(500), 4},
                      StallCase{"AMinute", std::chrono::minutes(1), 4}),
    [](const ::testing::TestParamInfo<StallCase>& test_case) { return std::string(test_case.param.name); });

// Catching up as many ticks as the cap allows is still keeping up: the ticks
// after stay on the schedule the loop began with. Only a longer stall starts
// a fresh one from the wake-up.
TEST(FixedStepLoop, AStallOfExactlyTheCapKeepsTheSchedule) {
    FakeClock clock;
    const nanoseconds start = clock.time;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    loop.wait_for_ticks();
    clock.time = start + milliseconds(5 * 1000 / 60 + 1);  // just past tick 5
    ASSERT_EQ(loop.wait_for_ticks().count, 4);
    EXPECT_EQ(loop.next_tick_time() - start, milliseconds(100));  // tick 6 of the first schedule
}

TEST(FixedStepLoop, OneTickPastTheCapStartsAFreshSchedule) {
    FakeClock clock;
    const nanoseconds start = clock.time;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    loop.wait_for_ticks();
    const nanoseconds wake = start + milliseconds(6 * 1000 / 60 + 1);  // just past tick 6
    clock.time = wake;
    ASSERT_EQ(loop.wait_for_ticks().count, 4);
    EXPECT_EQ(loop.next_tick_time() - wake, tick_length);
}

TEST(FixedStepLoop, ALongStallStartsAFreshScheduleFromTheWakeUp) {
    FakeClock clock;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    clock.time += std::chrono::seconds(10);
    const nanoseconds woke = clock.time;
    loop.wait_for_ticks();
    EXPECT_EQ(loop.next_tick_time(), woke + nanoseconds(16'666'666));
}

TEST(FixedStepLoop, SleepsThroughQuietTicksInOneGoAndRunsThemWithTheTickAfter) {
    FakeClock clock;
    const nanoseconds start = clock.time;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    const DueTicks due = loop.wait_for_ticks(30);
    EXPECT_EQ(due.count, 31);
    EXPECT_EQ(due.input_tick, 30) << "input gathered meanwhile goes to the tick that was not quiet";
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0] - start, nanoseconds(31 * std::int64_t{1'000'000'000} / 60));
    // Then the schedule goes on a tick at a time.
    EXPECT_EQ(loop.wait_for_ticks().count, 1);
    EXPECT_EQ(clock.time - start, nanoseconds(32 * std::int64_t{1'000'000'000} / 60));
}

TEST(FixedStepLoop, WakesAtLeastOnceASecondHoweverLongTheQuiet) {
    FakeClock clock;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    EXPECT_EQ(loop.wait_for_ticks(std::int64_t{1} << 62).count, FixedStepLoop::game_ticks_per_second);
}

struct ArrivalCase {
    const char* name;
    Wake wake;
    bool brought_forward;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const ArrivalCase& c, std::ostream* out) {
    *out << c.name;
}

class DuringAQuietSleep : public ::testing::TestWithParam<ArrivalCase> {};

// What arrives a third of the way into tick 11 belongs to tick 11: the ten
// quiet ticks before it run first, without it. Input is handled at once, as
// the clock runs ahead to tick 11; anything else waits for tick 11's time.
TEST_P(DuringAQuietSleep, WhatArrivesGoesToItsOwnTickAfterTheQuietOnes) {
    FakeClock clock;
    const nanoseconds start = clock.time;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    const nanoseconds arrives = start + tick_length * 10 + tick_length / 3;
    clock.arrival = Arrival{arrives, GetParam().wake};
    const DueTicks due = loop.wait_for_ticks(40);
    EXPECT_EQ(due.count, 11);
    EXPECT_EQ(due.input_tick, 10);
    const nanoseconds tick_11 = start + nanoseconds(11 * std::int64_t{1'000'000'000} / 60);
    EXPECT_EQ(clock.time, tick_11);
    EXPECT_EQ(clock.ran_ahead, GetParam().brought_forward ? tick_11 - arrives : nanoseconds(0));
    // The next tick keeps a tick's spacing from tick 11.
    EXPECT_EQ(loop.next_tick_time(), start + nanoseconds(12 * std::int64_t{1'000'000'000} / 60));
}

INSTANTIATE_TEST_SUITE_P(FixedStepLoop, DuringAQuietSleep,
                         ::testing::Values(ArrivalCase{"APress", Wake::by_input, true},
                                           ArrivalCase{"AnotherEvent", Wake::by_event, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(FixedStepLoop, QuietTicksDoNotCountTowardsTheCapAfterAStall) {
    FakeClock clock;
    FixedStepLoop loop(clock);
    loop.wait_for_ticks();
    clock.oversleep = std::chrono::seconds(2);
    const DueTicks due = loop.wait_for_ticks(5);
    EXPECT_EQ(due.count, 5 + FixedStepLoop::most_catch_up_ticks);
    EXPECT_EQ(due.input_tick, 5);
}

}  // namespace
}  // namespace velune
