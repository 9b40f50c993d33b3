// The splash room: its timeline to the tick, the two sounds, the ways to skip
// it and the fading blocks.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "screens/splash_room.h"
#include "screens_test_support.h"

namespace velune::testing {
namespace {

// Checks the splash room against exact tick numbers, so a change that shifts it by a single tick
// shows up as a wrong value or trace record. Most tests run a whole headless game and then read
// its trace, its last frame or its live objects; the timeline table instead calls the update of
// the Splash object directly. Every test builds its own game and enters the room at tick 0 before
// it runs any ticks, so the tick numbers count from the room's start. The table rows sit close
// around the turning points, such as 209 and 210 for the second sound.
HeadlessGame& started_on_splash(HeadlessGame& game) {
    game.start("myroom_splash");
    return game;
}

// The rows of the splash's timeline: the values after its t-th update.
struct TimelineRow {
    int tick;
    // These are the raw counters, not what is drawn: this one falls by 0.005 an update and runs on
    // below 0, reaching -1.605 after update 521.
    double show_white;
    // Stays at 0 through update 40, then gains 0.01 an update without stopping at 1: update 200
    // gives 0.01 * 160 = 1.6.
    double picture_opacity;
    // Stays at 0 through update 400, then gains 0.008 an update: update 521 gives 0.008 * 121 =
    // 0.968.
    double show_black;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const TimelineRow& c, std::ostream* out) {
    *out << "tick " << c.tick;
}

class SplashTimeline : public ::testing::TestWithParam<TimelineRow> {};

TEST_P(SplashTimeline, HoldsToTheTick) {
    const TimelineRow row = GetParam();
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    Splash* splash = only<Splash>(game);
    ASSERT_NE(splash, nullptr);
    // Read before the first update, so the growth is measured from whatever scale the room gives
    // the picture.
    const double starting_scale = splash->image_x_scale;
    // The updates alone, straight on the object: the room change that the
    // last rows ask for is left pending, so the values can still be read.
    for (int tick = 1; tick <= row.tick; ++tick) {
        splash->on_update();
    }
    EXPECT_EQ(splash->show_white.value(), row.show_white);
    EXPECT_EQ(splash->image_alpha, row.picture_opacity);
    EXPECT_EQ(splash->show_black.value(), row.show_black);
    // The picture grows by 0.001 an update, so row 40 expects the starting scale plus 0.04. Adding
    // through ExactDecimal lets the test compare for equality rather than within a tolerance.
    EXPECT_EQ(splash->image_x_scale, (ExactDecimal(starting_scale) + ExactDecimal(0.001 * row.tick)).value());
    EXPECT_EQ(splash->image_y_scale, splash->image_x_scale);
}

// Rows come in pairs where a counter changes its course: 40 and 41 for the picture, 139 and 140
// for full opacity, 400 and 401 for the black, 520 and 521 for the end.
INSTANTIATE_TEST_SUITE_P(
    Rows, SplashTimeline,
    ::testing::Values(TimelineRow{1, 0.995, 0, 0}, TimelineRow{15, 0.925, 0, 0}, TimelineRow{40, 0.8, 0, 0},
                      TimelineRow{41, 0.795, 0.01, 0}, TimelineRow{139, 0.305, 0.99, 0},
                      TimelineRow{140, 0.3, 1, 0}, TimelineRow{200, 0, 1.6, 0},
                      TimelineRow{210, -0.05, 1.7, 0}, TimelineRow{400, -1, 3.6, 0},
                      TimelineRow{401, -1.005, 3.61, 0.008}, TimelineRow{520, -1.6, 4.8, 0.96},
                      TimelineRow{521, -1.605, 4.81, 0.968}),
    [](const auto& case_info) { return "tick_" + std::to_string(case_info.param.tick); });

TEST(Splash, WithoutInputTheTitleComesAtTick521) {
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    // Stops one tick short, so a room change that comes too early fails here and one that comes
    // too late fails below.
    game.ticks(520);
    EXPECT_EQ(game.runtime().room_name(), "myroom_splash");
    game.tick();
    EXPECT_EQ(rooms_entered(game), (std::vector<RoomEntered>{{0, "myroom_splash"}, {521, "myroom_title"}}));
}

TEST(Splash, PlaysItsTrackAt15AndItsSoundAt210OnceEach) {
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    // Ends at 520 because the title screen enters on tick 521 and starts its own theme, which
    // would add a third record to the list.
    game.ticks(520);
    EXPECT_EQ(sounds_played(game),
              (std::vector<SoundPlayed>{{15, "bgm_tolvary", false}, {210, "sfx_tolvary", false}}));
    EXPECT_TRUE(game.records("stop_all").empty());
}

// One way of leaving early. The text in how also selects the input: "release" sends a pointer
// release, and any other text sends the 7 key.
struct Skip {
    const char* how;
    int tick;
    bool logo_sound_plays;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const Skip& c, std::ostream* out) {
    *out << c.how << " at tick " << c.tick;
}

class SplashSkip : public ::testing::TestWithParam<Skip> {};

TEST_P(SplashSkip, LeadsToTheTitleOnTheSameTick) {
    const Skip skip = GetParam();
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    // Leaves the input to fall on the tick named in the row: for 210, 209 quiet ticks pass and the
    // release arrives with the 210th.
    game.ticks(skip.tick - 1);
    if (std::string(skip.how) == "release") {
        game.tick({InputEvent::release(120, 300)});
    } else {
        game.key(keys::digit_7);
    }
    // The last entry is the one to compare, since the list opens with the splash itself at tick 0.
    EXPECT_EQ(rooms_entered(game).back(), (RoomEntered{skip.tick, "myroom_title"}));
    // Runs well past tick 210 even for a skip at tick 1, so a sound that outlived its room would
    // be caught. The release at 210 still counts one sound: the sound due on that tick is not lost
    // to the skip.
    game.ticks(400);
    EXPECT_EQ(sounds_named(game, "sfx_tolvary").size(), skip.logo_sound_plays ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ticks, SplashSkip,
                         ::testing::Values(Skip{"release", 1, false}, Skip{"release", 40, false},
                                           Skip{"release", 209, false}, Skip{"release", 210, true},
                                           Skip{"release", 400, true}, Skip{"key_7", 1, false},
                                           Skip{"key_7", 209, false}, Skip{"key_7", 211, true}),
                         [](const auto& case_info) {
                             // Joins the parts with underscores, as in release_at_209, because a
                             // test name may not contain spaces.
                             return std::string(case_info.param.how) + "_at_" +
                                    std::to_string(case_info.param.tick);
                         });

TEST(Splash, APressWithoutItsReleaseDoesNotSkip) {
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    game.tick({InputEvent::press(400, 240)});
    // Neither the press nor this key changes the room while the pointer is still down; the release
    // that follows does.
    game.key(keys::digit_1);
    EXPECT_EQ(game.runtime().room_name(), "myroom_splash");
    game.tick({InputEvent::release(400, 240)});
    EXPECT_EQ(game.runtime().room_name(), "myroom_title");
}

TEST(Splash, BackspaceEndsTheProgramRatherThanRestartingIt) {
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    game.ticks(30);
    game.key(keys::backspace);
    EXPECT_TRUE(game.runtime().ended());
    // Thirty ticks pass first, so the key lands on tick 31 and the end is recorded on that same
    // tick.
    EXPECT_EQ(ticks_of(game, "end"), (std::vector<std::int64_t>{31}));
    EXPECT_TRUE(game.records("restart_game").empty());
}

TEST(Splash, NothingCoversThePictureFromTick200To400) {
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    // One tick short of 200, because the loop runs a tick before it looks at the frame.
    game.ticks(199);
    for (int tick = 200; tick <= 400; ++tick) {
        game.tick();
        std::vector<double> veils;
        for (const DrawCommand& command : game.frame().commands()) {
            // Picks out rectangles that reach the far corner at 800 by 480 and are not white,
            // which leaves the black veil.
            if (command.kind == DrawCommand::Kind::rectangle && command.x2 == 800 && command.y2 == 480 &&
                command.tint != colours::white) {
                veils.push_back(command.opacity);
            }
        }
        // Expects one entry of 0, not an empty list: the veil is still drawn while fully
        // transparent. A missing or doubled veil fails as well as a visible one.
        ASSERT_EQ(veils, (std::vector<double>{0})) << "the black veil at tick " << tick;
    }
}

// Tick 100 has all three values within 0 to 1, and tick 250 has the picture's counter beyond it,
// so the two together show both the plain and the limited case.
TEST(Splash, VeilsAreDrawnOverThePictureAtTheirClampedOpacities) {
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    game.ticks(100);
    const std::vector<DrawCommand>& commands = game.frame().commands();
    const auto picture = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& command) {
        return command.kind == DrawCommand::Kind::sprite && command.name == "spr_splash";
    });
    ASSERT_NE(picture, commands.end());
    // Sixty ticks of 0.01 after tick 40 make 0.6; the white veil has lost 100 * 0.005 and stands
    // at 0.5.
    EXPECT_EQ(picture->opacity, (ExactDecimal(0.6)).value());
    // The two commands after the picture are read by position, so they must exist before the
    // pointer arithmetic below. Their order also matters: white first, then black, both over the
    // picture.
    ASSERT_GE(commands.end() - picture, 3);
    const DrawCommand& white = *(picture + 1);
    const DrawCommand& black = *(picture + 2);
    EXPECT_EQ(white.tint, colours::white);
    EXPECT_EQ(white.opacity, 0.5);
    EXPECT_EQ(black.tint, colours::black);
    EXPECT_EQ(black.opacity, 0);
    game.ticks(150);
    // At tick 250 the raw opacity would be 0.01 * 210 = 2.1, yet the sprite is drawn at 1.
    EXPECT_EQ(sprites_drawn(game, "spr_splash").at(0).opacity, 1);
    EXPECT_EQ(game.frame().draw_opacity(), 1);
}

struct BlockFade {
    int tick;
    bool standing;
    // Falls by 0.005 a tick from 1; it is not compared when standing is false, as there is no
    // block left to read.
    double opacity;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const BlockFade& c, std::ostream* out) {
    *out << "tick " << c.tick;
}

class SplashBlocks : public ::testing::TestWithParam<BlockFade> {};

TEST_P(SplashBlocks, FadeAndRemoveThemselvesOnTheir201stTick) {
    const BlockFade row = GetParam();
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    game.ticks(row.tick);
    for (const char* name : {"tv_blocks_right", "tv_blocks_left"}) {
        const std::vector<Object*> blocks = game.runtime().objects_named(name);
        // Must stop the test on a mismatch, since front() on an empty list is undefined.
        ASSERT_EQ(blocks.size(), row.standing ? 1u : 0u) << name;
        if (row.standing) {
            EXPECT_EQ(blocks.front()->image_alpha, row.opacity) << name;
        }
    }
}

// At tick 200 the blocks are invisible but still exist; they are gone only at 201.
INSTANTIATE_TEST_SUITE_P(Ticks, SplashBlocks,
                         ::testing::Values(BlockFade{0, true, 1}, BlockFade{1, true, 0.995},
                                           BlockFade{100, true, 0.5}, BlockFade{199, true, 0.005},
                                           BlockFade{200, true, 0}, BlockFade{201, false, 0}),
                         [](const auto& case_info) {
                             return "tick_" + std::to_string(case_info.param.tick);
                         });

TEST(Splash, BlocksHeadInwardsAndTheLogoGlitters) {
    HeadlessGame game(tiny_library());
    started_on_splash(game);
    Object* right = only_object(game, "tv_blocks_right");
    Object* left = only_object(game, "tv_blocks_left");
    Object* logo = only_object(game, "tolvary_logo");
    ASSERT_TRUE(right && left && logo);
    // Direction 180 points left and 0 points right, so both sides move towards the middle; the
    // positions after five ticks confirm it.
    EXPECT_EQ(right->direction, 180);
    EXPECT_EQ(left->direction, 0);
    const double right_start = right->x;
    const double left_start = left->x;
    EXPECT_EQ(logo->image_speed, 0.2);
    game.ticks(5);
    EXPECT_LT(right->x, right_start);
    EXPECT_GT(left->x, left_start);
    // Five ticks at a speed of 0.2 add up to exactly one sub-image.
    EXPECT_EQ(logo->sub_image(), 1);
    ASSERT_NE(only_object(game, "splash_loading"), nullptr);
}

}  // namespace
}  // namespace velune::testing
