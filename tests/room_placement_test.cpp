// Where the room stands on a screen a little wider or taller than 5:3: the
// room gives up some of its size only when the spare room could hold a bar of
// controls on each side, that is from one bar's thickness of spare room to
// two; below that the thin bars stay as they fall, above it the room keeps
// its full size.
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

TEST_P(BarsBesideTheRoom, AreAsThickAsABarFromOneBarsSpareRoomToTwo) {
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
    ::testing::Values(PlacementCase{"wide_one_short_of_a_bar", 800 + bar - 1, 480, 800, 480, 29, 30},
                      PlacementCase{"wide_one_bar", 800 + bar, 480, 740, 444, bar, bar},
                      PlacementCase{"wide_one_past_a_bar", 800 + bar + 1, 480, 741, 445, bar, bar},
                      PlacementCase{"wide_one_short_of_two_bars", 800 + 2 * bar - 1, 480, 799, 479, bar, bar},
                      PlacementCase{"wide_two_bars", 800 + 2 * bar, 480, 800, 480, bar, bar},
                      PlacementCase{"tall_one_short_of_a_bar", 800, 480 + bar - 1, 800, 480, 29, 30},
                      PlacementCase{"tall_one_bar", 800, 480 + bar, 700, 420, bar, bar},
                      PlacementCase{"tall_one_past_a_bar", 800, 480 + bar + 1, 702, 421, bar, bar}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
