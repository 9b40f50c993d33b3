// The smooth shapes of the interface, drawn pixel by pixel: their edges are
// crisp where they fall on whole pixels and soft where they curve, fills
// blend from top to bottom, lines keep to the edge and glows fade outwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/sdl/shape_geometry.h"

namespace velune {
namespace {

struct Rgba {
    int red, green, blue, alpha;
};

Rgba at(const ShapePixels& pixels, int x, int y) {
    const int column = x - pixels.left;
    const int row = y - pixels.top;
    if (column < 0 || row < 0 || column >= pixels.width || row >= pixels.height) {
        return {0, 0, 0, 0};
    }
    std::uint8_t bytes[4];
    std::memcpy(bytes, &pixels.rgba[static_cast<std::size_t>(row) * pixels.width + column], 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

ShapeLook box_look(ShapePaint paint, RoundedBox box, float width = 1) {
    ShapeLook look;
    look.paint = paint;
    look.box = box;
    look.width = width;
    look.colour = look.bottom_colour = Colour::from_hex(0x2C2A78);
    return look;
}

TEST(RoundedBoxDistance, IsNegativeInsideNoughtOnTheEdgeAndRoundAtTheCorners) {
    const RoundedBox box{0, 0, 100, 40, 10, 10};
    EXPECT_LT(distance_outside(box, 50, 20), -19);
    EXPECT_NEAR(distance_outside(box, 50, 0), 0, 1e-4);
    EXPECT_NEAR(distance_outside(box, 100, 20), 0, 1e-4);
    // The box's own corner lies off the arc by r(sqrt 2 - 1).
    EXPECT_NEAR(distance_outside(box, 0, 0), 10 * (std::sqrt(2.0f) - 1), 1e-3);
    // Square corners at the bottom when only the top is rounded.
    const RoundedBox tab{0, 0, 100, 40, 10, 0};
    EXPECT_NEAR(distance_outside(tab, 0, 40), 0, 1e-4);
    // A radius past half the box makes a disc of a square.
    const RoundedBox disc{0, 0, 20, 20, 50, 50};
    EXPECT_NEAR(distance_outside(disc, 10, 10), -10, 1e-4);
    EXPECT_NEAR(distance_outside(disc, 0, 0), 10 * (std::sqrt(2.0f) - 1), 1e-3);
}

TEST(ShapePixels, AFilledBoxIsCrispOnItsStraightSidesAndSmoothRoundItsCorners) {
    ShapeLook look = box_look(ShapePaint::fill, RoundedBox{2, 2, 1598, 250, 24, 24});
    look.opacity = look.bottom_opacity = 0.75;
    const ShapePixels pixels = draw_shape_pixels(look);
    // Along the top side: the row inside is whole, the one outside empty.
    EXPECT_EQ(at(pixels, 800, 2).alpha, 191);
    EXPECT_EQ(at(pixels, 800, 1).alpha, 0);
    EXPECT_EQ(at(pixels, 1597, 100).alpha, 191);
    EXPECT_EQ(at(pixels, 1598, 100).alpha, 0);
    // Round the top-left corner some pixels are partly covered: its edge is smooth.
    int partial = 0;
    for (int y = 2; y < 26; ++y) {
        for (int x = 2; x < 26; ++x) {
            const int alpha = at(pixels, x, y).alpha;
            partial += alpha > 0 && alpha < 191 ? 1 : 0;
        }
    }
    EXPECT_GE(partial, 20);
    EXPECT_EQ(at(pixels, 2, 2).alpha, 0);  // the cut-off corner itself
}

TEST(ShapePixels, AFillBlendsFromItsTopColourToItsBottomOne) {
    ShapeLook look = box_look(ShapePaint::fill, RoundedBox{0, 0, 40, 100, 0, 0});
    look.colour = Colour::from_hex(0xFFFFFF);
    look.opacity = 0.2;
    look.bottom_colour = Colour::from_hex(0x000000);
    look.bottom_opacity = 0;
    const ShapePixels pixels = draw_shape_pixels(look);
    EXPECT_GE(at(pixels, 20, 0).red, 250);
    EXPECT_NEAR(at(pixels, 20, 0).alpha, 51, 1);
    EXPECT_NEAR(at(pixels, 20, 50).red, 127, 2);
    EXPECT_LE(at(pixels, 20, 99).alpha, 1);
}

TEST(ShapePixels, ALineKeepsInsideTheEdgeAndLeavesTheMiddleClear) {
    const ShapePixels pixels =
        draw_shape_pixels(box_look(ShapePaint::line, RoundedBox{0, 0, 200, 60, 15, 15}, 2));
    EXPECT_EQ(at(pixels, 100, 0).alpha, 255);
    EXPECT_EQ(at(pixels, 100, 1).alpha, 255);
    EXPECT_EQ(at(pixels, 100, 2).alpha, 0);
    EXPECT_EQ(at(pixels, 100, -1).alpha, 0);
    EXPECT_EQ(at(pixels, 100, 30).alpha, 0);
}

TEST(ShapePixels, AGlowFadesOutwardsFromTheEdgeAndLeavesTheShapeItRingsClear) {
    const ShapePixels pixels =
        draw_shape_pixels(box_look(ShapePaint::glow, RoundedBox{100, 100, 140, 140, 20, 20}, 12));
    EXPECT_EQ(at(pixels, 120, 120).alpha, 0);
    int last = 256;
    for (int x = 141; x <= 152; ++x) {
        const int alpha = at(pixels, x, 120).alpha;
        EXPECT_LE(alpha, last) << x;
        last = alpha;
    }
    EXPECT_GT(at(pixels, 141, 120).alpha, 150);
    EXPECT_EQ(at(pixels, 153, 120).alpha, 0);
    // Round a disc the glow is round: the pixel centred 24.75 out along the
    // diagonal is lit as the one 24.5 out straight to the side.
    EXPECT_NEAR(at(pixels, 137, 137).alpha, at(pixels, 144, 120).alpha, 6);
}

}  // namespace
}  // namespace velune
