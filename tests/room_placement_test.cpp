// Where the room stands on screens of every shape: it gives up what it must
// of its size for a bar of controls on each side, beside it or above and
// below, whichever leaves it larger, and keeps its full size where the spare
// room holds both bars already.
#include <gtest/gtest.h>

#include "platform/sdl/room_placement.h"

namespace velune::testing {
namespace {

constexpr int bar = 60;

struct PlacementCase {
    const char* name;
    int output_width;
    int output_height;
    int room_width;  // in output pixels
    int room_height;
    int first_bar;   // left or above
    int second_bar;  // right or below
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class BarsBesideTheRoom : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(BarsBesideTheRoom, AreAtLeastAsThickAsABarOnEveryShape) {
    const PlacementCase& c = GetParam();
    const RoomPlacement placement = RoomPlacement::letterboxed(c.output_width, c.output_height, bar);
    EXPECT_EQ(placement.width, c.room_width);
    EXPECT_EQ(placement.height, c.room_height);
    const bool wide = c.output_width - placement.width > c.output_height - placement.height;
    const int first = wide ? placement.left : placement.top;
    const int second = wide ? c.output_width - placement.left - placement.width
                            : c.output_height - placement.top - placement.height;
    EXPECT_EQ(first, c.first_bar);
    EXPECT_EQ(second, c.second_bar);
}

INSTANTIATE_TEST_SUITE_P(
    Spare, BarsBesideTheRoom,
    ::testing::Values(PlacementCase{"exactly_five_by_three", 800, 480, 680, 408, bar, bar},
                      PlacementCase{"exactly_five_by_three_twice", 1600, 960, 1480, 888, bar, bar},
                      PlacementCase{"sixteen_by_ten", 1920, 1200, 1800, 1080, bar, bar},
                      PlacementCase{"wide_one_short_of_a_bar", 800 + bar - 1, 480, 739, 443, bar, bar},
                      PlacementCase{"wide_one_bar", 800 + bar, 480, 740, 444, bar, bar},
                      PlacementCase{"wide_one_past_a_bar", 800 + bar + 1, 480, 741, 445, bar, bar},
                      PlacementCase{"wide_one_short_of_two_bars", 800 + 2 * bar - 1, 480, 799, 479, bar, bar},
                      PlacementCase{"wide_two_bars", 800 + 2 * bar, 480, 800, 480, bar, bar},
                      PlacementCase{"wide_past_two_bars", 800 + 3 * bar, 480, 800, 480, 3 * bar / 2,
                                    3 * bar / 2},
                      PlacementCase{"tall_one_short_of_a_bar", 800, 480 + bar - 1, 698, 419, bar, bar},
                      PlacementCase{"tall_one_bar", 800, 480 + bar, 700, 420, bar, bar},
                      PlacementCase{"tall_one_past_a_bar", 800, 480 + bar + 1, 702, 421, bar, bar},
                      PlacementCase{"too_small_for_the_bars", 100, 60, 100, 60, 0, 0}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
