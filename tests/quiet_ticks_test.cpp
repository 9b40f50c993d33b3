// How many of the coming ticks the game promises will change nothing when no
// input comes, which the window sleeps through: what each object's timers,
// motion and animation promise, that a line of the story waiting to be read
// is quiet until the player acts and auto-forward until its pause is over,
// and that in random play of the whole game every promise is kept: the ticks
// promised quiet draw the same frame and trace nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "case_names.h"
#include "comforts/auto_forward.h"
#include "content/script_library.h"
#include "core/room_names.h"
#include "engine/fixed_step_loop.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// Checks how many coming ticks an object, or the whole runtime, reports as unchanging through
// quiet_ticks_ahead(). Small objects pin down the count for single causes, and scripted chapters
// do so for a waiting line, auto-forward and skip. Then PromiseKeeper drives whole games with
// input from OccasionalPlayer: it stores the frame and trace length when a promise is made and
// compares both on the ticks without input that follow. A promise may be too short, but one that
// is too long is a failure, since a change would be slept through.
class Still final : public Object {
  public:
    Still() : Object("still") { sprite = "spr_tolvary_logo"; }  // eight sub-images
};

// Its on_update does nothing, yet overriding it is enough to rule out any promise, because what an
// override will do cannot be known ahead.
class Updating final : public Object {
  public:
    Updating() : Object("updating") {}
    void on_update() override {}
};

struct ObjectCase {
    const char* name;
    std::function<void(Object&)> set_up;
    // The number of ticks that pass before the one that changes something; that last tick is not
    // counted.
    std::int64_t quiet;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const ObjectCase& c, std::ostream* out) {
    *out << c.name;
}

class AnObject : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(AnObject, PromisesWhatItsTimersMotionAndAnimationAllow) {
    HeadlessGame game;
    game.start();
    Still& still = game.runtime().create<Still>(0, 0, 0);
    // No tick runs between the set-up and the question, so the count starts at the very next tick.
    GetParam().set_up(still);
    EXPECT_EQ(still.quiet_ticks_ahead(), GetParam().quiet);
}

// A timer of 5 fires in the fifth tick, which leaves 4 quiet. From image 0 at 0.25 a tick, the
// index reads 0.25, 0.5 and 0.75 before the fourth tick reaches 1, which leaves 3.
INSTANTIATE_TEST_SUITE_P(QuietTicks, AnObject,
                         ::testing::Values(ObjectCase{"StandingStill", [](Object&) {}, quiet_for_ever},
                                           ObjectCase{"ATimerOfFiveFiresInTheFifthTick",
                                                      [](Object& o) { o.set_timer(3, 5); }, 4},
                                           ObjectCase{"TheNearestTimerCounts",
                                                      [](Object& o) {
                                                          o.set_timer(0, 90);
                                                          o.set_timer(11, 2);
                                                      },
                                                      1},
                                           ObjectCase{"Moving", [](Object& o) { o.speed = 0.5; }, 0},
                                           ObjectCase{"AQuarterSubImageATickShowsTheNextInTheFourthTick",
                                                      [](Object& o) { o.image_speed = 0.25; }, 3},
                                           ObjectCase{"PartWayToTheNextSubImageWakesATickEarly",
                                                      [](Object& o) {
                                                          // The index goes 0.35, 0.6, 0.85, 1.1, so three
                                                          // ticks would really be quiet. The promise is 2,
                                                          // erring on the early side when the start is not a
                                                          // whole image.
                                                          o.image_index = 0.1;
                                                          o.image_speed = 0.25;
                                                      },
                                                      2},
                                           ObjectCase{"BackwardsFromAWholeSubImageShowsTheOneBeforeAtOnce",
                                                      [](Object& o) {
                                                          // One step back gives 1.75, which already shows
                                                          // image 1, so not even the next tick is quiet.
                                                          o.image_index = 2;
                                                          o.image_speed = -0.25;
                                                      },
                                                      0},
                                           ObjectCase{"ASingleSubImageNeverChanges",
                                                      [](Object& o) {
                                                          o.sprite = "spr_head_player";
                                                          o.image_speed = 0.5;
                                                      },
                                                      quiet_for_ever}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(QuietTicks, AnObjectWithAnUpdateOfItsOwnMayChangeOnAnyTick) {
    HeadlessGame game;
    game.start();
    const Updating& updating = game.runtime().create<Updating>(0, 0, 0);
    EXPECT_EQ(updating.quiet_ticks_ahead(), 0);
    // The runtime can promise no more than its least quiet object, so one such object brings the
    // whole game to 0.
    EXPECT_EQ(game.runtime().quiet_ticks_ahead(), 0);
}

// A timer's promise is exact: the frame stays for the promised ticks and
// the one after changes it.
class Vanishing final : public Object {
  public:
    Vanishing() : Object("vanishing") { sprite = "spr_head_player"; }
    // The change of alpha makes the firing visible in the frame's commands, which the test
    // compares.
    void on_timer(int) override { image_alpha = 0.5; }
};

TEST(QuietTicks, AStillObjectsTimerIsQuietUpToTheTickItFires) {
    HeadlessGame game;
    game.start();
    // Taken before the object exists, so that a shorter promise from the room itself can be
    // allowed for below.
    const std::int64_t room_quiet = game.runtime().quiet_ticks_ahead();
    Vanishing& vanishing = game.runtime().create<Vanishing>(100, 100, -1000);
    vanishing.set_timer(0, 30);
    game.tick();
    const std::int64_t quiet = game.runtime().quiet_ticks_ahead();
    // One of the 30 ticks has been used. Of the 29 left, the last one fires the timer, so 28 are
    // quiet.
    ASSERT_EQ(quiet, std::min<std::int64_t>(room_quiet, 28));
    const auto before = game.frame().commands();
    game.ticks(static_cast<int>(quiet));
    EXPECT_EQ(game.frame().commands(), before);
    game.tick();
    EXPECT_NE(game.frame().commands(), before);
}

TEST(QuietTicks, ALineWaitingToBeReadIsQuietUntilThePlayerActs) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    ASSERT_EQ(game.records("step").size(), 1u);
    // The runtime as a whole must answer this, so no other object in the room may limit the wait
    // either.
    EXPECT_EQ(game.runtime().quiet_ticks_ahead(), quiet_for_ever);
}

TEST(QuietTicks, AutoForwardIsQuietUntilTheTickItMovesTheStoryOn) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.key(keys::a);
    const std::int64_t quiet = game.runtime().quiet_ticks_ahead();
    const std::int64_t turned_on = game.runtime().tick_count();
    // The card's pause counts from the tick auto-forward came on.
    EXPECT_EQ(quiet, AutoForward().pause_ticks(10 + 9) - 1);
    // Runs through all of the promised ticks first; the step must come on the single tick after
    // them, neither sooner nor later.
    game.ticks(static_cast<int>(quiet));
    EXPECT_TRUE(game.records("step").empty());
    game.tick();
    ASSERT_EQ(game.records("step").size(), 1u);
    EXPECT_EQ(game.records("step")[0].tick, turned_on + quiet + 1);
}

TEST(QuietTicks, SkipLeavesNoTickQuiet) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    // The key goes down and is not let go, so skip is still on when the promise is asked for.
    game.tick({InputEvent::key_down(keys::left_ctrl)});
    EXPECT_EQ(game.runtime().quiet_ticks_ahead(), 0);
}

// The whole game played by a player who acts now and then: after every tick,
// what the game promises is held against the ticks that follow without input.
class PromiseKeeper {
  public:
    explicit PromiseKeeper(HeadlessGame& game) : game_(game) {}

    // Plays one tick, then either checks it against the promise in force or asks for a new one. A
    // promise in force is not renewed while it is being checked, so it is tested over its full
    // length, not just for its first tick.
    void tick(const std::vector<InputEvent>& input) {
        game_.tick(input);
        const std::int64_t now = game_.runtime().tick_count();
        if (!input.empty()) {
            // Input ends the promise, which held only without it. The code then goes on to ask for
            // a new one, starting from this tick.
            promised_until_ = -1;
        } else if (now <= promised_until_) {
            // A failed ASSERT leaves only this function, so the caller has to look for the failure
            // and stop the run itself.
            ASSERT_EQ(game_.frame().commands(), promised_frame_)
                << "tick " << now << " in " << game_.runtime().room_name()
                << " changed the frame, promised quiet";
            ASSERT_EQ(game_.trace.records().size(), promised_trace_)
                << "tick " << now << " in " << game_.runtime().room_name() << " traced "
                << game_.trace.records().back().to_json() << ", promised quiet";
            ++ticks_checked_;
            // Only long promises count here, and only once a tick of theirs has been checked and
            // found unchanged.
            if (promised_until_ - promise_made_ >= FixedStepLoop::most_quiet_ticks) {
                rooms_long_quiet_.insert(game_.runtime().room_name());
            }
            return;
        }
        const std::int64_t quiet = game_.runtime().quiet_ticks_ahead();
        if (quiet > 0) {
            promise_made_ = now;
            // The promise covers the ticks from now + 1 up to and including this one. The cap
            // keeps the sum small even when the answer is quiet_for_ever.
            promised_until_ = now + std::min<std::int64_t>(quiet, 100'000);
            promised_frame_ = game_.frame().commands();
            promised_trace_ = game_.trace.records().size();
        }
    }

    std::int64_t ticks_checked() const { return ticks_checked_; }
    const std::set<std::string>& rooms_long_quiet() const { return rooms_long_quiet_; }

  private:
    HeadlessGame& game_;
    std::int64_t promise_made_ = 0;
    // The last tick the promise covers; -1 lies before any tick and so means that there is none.
    std::int64_t promised_until_ = -1;
    std::vector<DrawCommand> promised_frame_;
    std::size_t promised_trace_ = 0;
    std::int64_t ticks_checked_ = 0;
    std::set<std::string> rooms_long_quiet_;
};

// A player who now and then taps, presses or lets go somewhere, or presses
// one of the game's keys, holding a skip key down for a while at times.
class OccasionalPlayer {
  public:
    explicit OccasionalPlayer(std::uint64_t seed) : random_(seed) {}

    std::vector<InputEvent> next_tick() {
        // About 1.5 ticks in 100 bring input, one in 67 on average, which leaves gaps long enough
        // for promises to be checked.
        if (std::bernoulli_distribution(0.985)(random_)) {
            return {};
        }
        // The ranges start below zero, so some presses land outside the picture.
        const double x = std::uniform_real_distribution<double>(-40, 840)(random_);
        const double y = std::uniform_real_distribution<double>(-20, 500)(random_);
        static constexpr int keys_pressed[] = {
            keys::return_key, keys::space,       keys::a,           keys::v,      keys::h,
            keys::f1,         keys::tab,         keys::right_arrow, keys::z,      keys::x,
            keys::m,          keys::keypad_plus, keys::left_ctrl,   keys::escape, keys::digit_1,
            keys::o,          keys::left_arrow,  keys::down_arrow,  keys::d};
        // Of six equal chances, two are a full tap, one a press alone, one a release with a motion
        // after it, and two a key. A press or release alone need not be matched by its other half.
        switch (std::uniform_int_distribution<int>(0, 5)(random_)) {
            case 0:
            case 1:
                return {InputEvent::press(x, y), InputEvent::release(x, y)};
            case 2:
                return {InputEvent::press(x, y)};
            case 3:
                return {InputEvent::release(x, y), InputEvent::motion(x, y)};
            default: {
                const int key = keys_pressed[std::uniform_int_distribution<std::size_t>(
                    0, std::size(keys_pressed) - 1)(random_)];
                if (key == keys::escape) {
                    return {InputEvent::key_down(keys::h)};  // Escape would end the run
                }
                if (key == keys::left_ctrl) {
                    // Each pick of Left Ctrl flips between holding and letting go, so skip stays
                    // on across ticks until the key is picked again.
                    skip_held_ = !skip_held_;
                    return {skip_held_ ? InputEvent::key_down(key) : InputEvent::key_up(key)};
                }
                return {InputEvent::key_down(key), InputEvent::key_up(key)};
            }
        }
    }

  private:
    std::mt19937_64 random_;
    bool skip_held_ = false;
};

std::vector<ChapterScript> all_chapters() {
    std::vector<ChapterScript> scripts;
    for (int chapter = 1; chapter <= ScriptLibrary::chapter_count; ++chapter) {
        scripts.push_back(script_from_file("content/chapters/" + ScriptLibrary::file_name(chapter)));
    }
    return scripts;
}

TEST(QuietTicks, EveryPromiseIsKeptInRandomPlayOfTheWholeGame) {
    const std::vector<ChapterScript> chapters = all_chapters();
    std::int64_t checked = 0;
    std::set<std::string> rooms_long_quiet;
    // A seed drives both the game and the player, so a failure can be played again from the seed
    // it names.
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        HeadlessGame game(chapters, seed);
        game.start(splash_room_name);
        PromiseKeeper keeper(game);
        OccasionalPlayer player(seed);
        // The game may end before its 60,000 ticks are up; a run stops there instead of ticking an
        // ended game.
        for (int tick = 0; tick < 60'000 && !game.runtime().ended(); ++tick) {
            keeper.tick(player.next_tick());
            // Without this, the loop would carry on after a broken promise and repeat the failure
            // on later ticks.
            if (::testing::Test::HasFatalFailure()) {
                FAIL() << "seed " << seed;
            }
        }
        checked += keeper.ticks_checked();
        rooms_long_quiet.insert(keeper.rooms_long_quiet().begin(), keeper.rooms_long_quiet().end());
    }
    // The play reached the story and stayed on its lines, so most of it was
    // promised quiet and checked.
    EXPECT_GT(checked, 60'000);
    // Guards against a test that passes for want of anything to check: the chapter room must have
    // kept a long promise in at least one run.
    EXPECT_TRUE(rooms_long_quiet.contains(std::string(chapter_room_name)));
}

}  // namespace
}  // namespace velune::testing
