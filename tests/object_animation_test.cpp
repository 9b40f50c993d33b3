// An object's sub-image animation reaches each whole sub-image on the tick it
// should, however long it runs.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// Runs an object with an eight-image sprite in a headless game and checks which sub-image shows
// after a given number of ticks. Each object is created after the game has started, so its ticks
// count from its creation.
class Animated final : public Object {
  public:
    explicit Animated(double sub_images_per_tick) : Object("animated") {
        sprite = "spr_tolvary_logo";  // eight sub-images
        image_speed = sub_images_per_tick;
    }
};

struct AnimationCase {
    double speed;
    int ticks;
    int sub_image;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const AnimationCase& c, std::ostream* out) {
    *out << "speed " << c.speed << " after " << c.ticks << " ticks";
}

class Animation : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(Animation, ShowsTheSubImageOfItsTick) {
    HeadlessGame game;
    game.start();
    Animated& animated = game.runtime().create<Animated>(0, 0, 0, GetParam().speed);
    game.ticks(GetParam().ticks);
    EXPECT_EQ(animated.sub_image(), GetParam().sub_image);
}

// The expected image is the whole part of speed times ticks, wrapped at eight: 0.2 over 4005 ticks
// is 801, which leaves 1. Adding 0.1 ten times in doubles ends just below 1, so a plain running
// sum would still show image 0 at tick 10.
INSTANTIATE_TEST_SUITE_P(Speeds, Animation,
                         ::testing::Values(AnimationCase{0.2, 4, 0}, AnimationCase{0.2, 5, 1},
                                           AnimationCase{0.2, 10, 2}, AnimationCase{0.2, 15, 3},
                                           AnimationCase{0.2, 40, 0}, AnimationCase{0.2, 4005, 1},
                                           AnimationCase{0.1, 10, 1}, AnimationCase{0.1, 30, 3},
                                           AnimationCase{0.1, 70, 7}, AnimationCase{0, 100, 0}),
                         NamedAsPrinted{});

TEST(Animation, SettingTheSubImageStartsCountingFromThere) {
    HeadlessGame game;
    game.start();
    Animated& animated = game.runtime().create<Animated>(0, 0, 0, 0.2);
    game.ticks(3);
    // The count restarts from 6, and five ticks at 0.2 add one whole image, giving 7.
    animated.image_index = 6;
    game.ticks(5);
    EXPECT_EQ(animated.sub_image(), 7);
}

}  // namespace
}  // namespace velune::testing
