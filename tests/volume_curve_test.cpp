// The volume settings heard in even steps of decibels: every tenth lowers
// the sound by the same amount, from the sound as made at 1 to silence at 0.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/volume_curve.h"

namespace velune::testing {
namespace {

TEST(VolumeCurve, EveryTenthOfTheSettingIsTheSameStepInDecibels) {
    EXPECT_EQ(volume_gain(1), 1.0);
    EXPECT_EQ(volume_gain(0), 0.0);
    EXPECT_TRUE(std::isinf(volume_decibels(0)));
    for (int tenths = 10; tenths > 1; --tenths) {
        const double step = 20 * std::log10(volume_gain((tenths - 1) / 10.0) / volume_gain(tenths / 10.0));
        EXPECT_NEAR(step, -volume_decibels_per_tenth, 1e-9) << "from " << tenths << " tenths";
    }
    EXPECT_NEAR(volume_decibels(0.5), -15, 1e-9);
    // Out of range, a setting is held at its nearest end.
    EXPECT_EQ(volume_gain(1.5), 1.0);
    EXPECT_EQ(volume_gain(-0.2), 0.0);
}

}  // namespace
}  // namespace velune::testing
