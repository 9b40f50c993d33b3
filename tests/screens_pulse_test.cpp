// The slow pulse of the title art on the title screen and in the main menu:
// the extremes of both scales and the length of a full pulse, in exact steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "case_names.h"
#include "screens/pulse.h"
#include "screens_test_support.h"

namespace velune::testing {
namespace {

struct PulseCase {
    const char* room;
    const char* object;
    double smallest_x;
    double largest_x;
    double smallest_y;
    double largest_y;
    int period;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const PulseCase& c, std::ostream* out) {
    *out << c.object;
}

class TitlePulse : public ::testing::TestWithParam<PulseCase> {};

TEST_P(TitlePulse, SwingsBetweenItsExtremesWithItsPeriod) {
    const PulseCase pulse = GetParam();
    HeadlessGame game(tiny_library());
    game.start(pulse.room);
    const Object* art = only_object(game, pulse.object);
    ASSERT_NE(art, nullptr);
    std::vector<double> x_scales;
    std::vector<double> y_scales;
    for (int tick = 1; tick <= 1500; ++tick) {
        game.tick();
        x_scales.push_back(art->image_x_scale);
        y_scales.push_back(art->image_y_scale);
    }
    EXPECT_EQ(*std::min_element(x_scales.begin(), x_scales.end()), pulse.smallest_x);
    EXPECT_EQ(*std::max_element(x_scales.begin(), x_scales.end()), pulse.largest_x);
    EXPECT_EQ(*std::min_element(y_scales.begin(), y_scales.end()), pulse.smallest_y);
    EXPECT_EQ(*std::max_element(y_scales.begin(), y_scales.end()), pulse.largest_y);
    // Every peak of the horizontal scale lies one full pulse after the last.
    std::vector<int> peaks;
    for (std::size_t tick = 1; tick + 1 < x_scales.size(); ++tick) {
        if (x_scales[tick] > x_scales[tick - 1] && x_scales[tick] > x_scales[tick + 1]) {
            peaks.push_back(static_cast<int>(tick));
        }
    }
    ASSERT_GE(peaks.size(), 3u);
    for (std::size_t peak = 1; peak < peaks.size(); ++peak) {
        EXPECT_EQ(peaks[peak] - peaks[peak - 1], pulse.period);
    }
    // Half a pulse after a peak lies the trough.
    EXPECT_EQ(x_scales[peaks[0] + pulse.period / 2], pulse.smallest_x);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TitlePulse,
    ::testing::Values(PulseCase{"myroom_title", "title", 0.849, 1.001, 0.9245, 1.0005, 304},
                      PulseCase{"myroom_mainmenu", "menu_title", 0.649, 0.751, 0.649, 0.751, 204}),
    [](const auto& case_info) { return std::string(case_info.param.object); });

TEST(TitlePulse, TheTitleTurnsToShrinkingOnItsFirstTick) {
    HeadlessGame game(tiny_library());
    game.start("myroom_title");
    const Object* art = only_object(game, "title");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->image_x_scale, 1);
    game.tick();
    EXPECT_EQ(art->image_x_scale, 1.001);
    EXPECT_EQ(art->image_y_scale, 1.0005);
    game.tick();
    EXPECT_EQ(art->image_x_scale, 1);
    EXPECT_EQ(art->image_y_scale, 1);
}

struct PulseStep {
    int grow_before;
    double x_before;
    double x_after;
    int grow_after;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const PulseStep& c, std::ostream* out) {
    *out << "grow " << c.grow_before << " at " << c.x_before;
}

class PulseTurns : public ::testing::TestWithParam<PulseStep> {};

// The menu's pulse: it turns only once the horizontal scale has passed a bound.
TEST_P(PulseTurns, AtTheBoundsOfTheMenuTitle) {
    const PulseStep step = GetParam();
    const PulseShape menu{ExactDecimal(0.001), ExactDecimal(0.001), ExactDecimal(0.75), ExactDecimal(0.65)};
    Pulse pulse;
    pulse.grow = step.grow_before;
    pulse.x_scale = ExactDecimal(step.x_before);
    pulse.y_scale = ExactDecimal(step.x_before);
    pulse.step(menu);
    EXPECT_EQ(pulse.x_scale.value(), step.x_after);
    EXPECT_EQ(pulse.y_scale.value(), step.x_after);
    EXPECT_EQ(pulse.grow, step.grow_after);
}

INSTANTIATE_TEST_SUITE_P(Steps, PulseTurns,
                         ::testing::Values(PulseStep{0, 0.749, 0.75, 0}, PulseStep{0, 0.75, 0.751, 1},
                                           PulseStep{1, 0.751, 0.75, 1}, PulseStep{1, 0.651, 0.65, 1},
                                           PulseStep{1, 0.65, 0.649, 0}, PulseStep{0, 0.649, 0.65, 0}),
                         NamedAsPrinted{});

}  // namespace
}  // namespace velune::testing
