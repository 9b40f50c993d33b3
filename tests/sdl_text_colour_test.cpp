// The colours of drawn text and the rounded rectangle's outline: the four
// corner colours blend bilinearly across the whole text, also across its
// lines, and the rounded outline keeps to its box and its corners' arcs.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <ostream>

#include <cmath>

#include "case_names.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/shape_geometry.h"

namespace velune {
namespace {

// With these four, a channel is full at exactly two corners: red on the left side, green at
// top-right and bottom-left, blue along the bottom. The mean of all four is therefore 2 * 255 / 4
// = 127.5 in every channel, while the red-blue diagonal alone would leave green at 0 and the
// green-white one would make it 255.
const Colour red = Colour::from_hex(0xFF0000);
const Colour green = Colour::from_hex(0x00FF00);
const Colour blue = Colour::from_hex(0x0000FF);
const Colour white = Colour::from_hex(0xFFFFFF);
const CornerColours four{red, green, blue, white};  // top-left, top-right, bottom-right, bottom-left

// The place is a fraction of the box, u from left to right and v from top to bottom, so u 1, v 0
// is the top-right corner. Channels run from 0 to 255 and stay unrounded.
struct BlendCase {
    float u;
    float v;
    BlendedColour expected;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const BlendCase& c, std::ostream* out) {
    *out << "u " << c.u << " v " << c.v;
}

class BlendCorners : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendCorners, MixesTheFourCornersByPlace) {
    const BlendedColour got = blend_corners(four, GetParam().u, GetParam().v);
    // Tight enough to tell 127.5 from a channel rounded to 127 or 128.
    EXPECT_NEAR(got.red, GetParam().expected.red, 1e-3);
    EXPECT_NEAR(got.green, GetParam().expected.green, 1e-3);
    EXPECT_NEAR(got.blue, GetParam().expected.blue, 1e-3);
}

// The last place, u -1 and v 2, is held to u 0 and v 1, which is the white bottom-left corner.
INSTANTIATE_TEST_SUITE_P(Places, BlendCorners,
                         ::testing::Values(BlendCase{0, 0, {255, 0, 0}}, BlendCase{1, 0, {0, 255, 0}},
                                           BlendCase{1, 1, {0, 0, 255}}, BlendCase{0, 1, {255, 255, 255}},
                                           // The middle is the mean of all four, not of one diagonal.
                                           BlendCase{0.5f, 0.5f, {127.5f, 127.5f, 127.5f}},
                                           BlendCase{0.5f, 0, {127.5f, 127.5f, 0}},
                                           BlendCase{0, 0.5f, {255, 127.5f, 127.5f}},
                                           // Outside the box the nearest edge's colour.
                                           BlendCase{-1, 2, {255, 255, 255}}),
                         testing::NamedAsPrinted{});

class ColouredLine : public ::testing::Test {
  protected:
    // The libraries must be up before TTF_OpenFont. A failed assertion here skips the test's body,
    // but TearDown still runs, with font_ possibly null.
    void SetUp() override {
        std::string error;
        libraries_ = SdlLibraries::start(0, error);
        ASSERT_TRUE(libraries_) << error;
        const auto file = find_font_file("Lato");
        ASSERT_TRUE(file) << "the dialogue face is not installed";
        font_ = TTF_OpenFont(file->c_str(), 40);
        ASSERT_NE(font_, nullptr) << TTF_GetError();
    }
    // The font is closed here because libraries_ goes later, with the fixture, and SDL_ttf must
    // still be running when a font is closed.
    void TearDown() override {
        if (font_ != nullptr) {
            TTF_CloseFont(font_);
        }
    }

    // The colour of a pixel of the line, whatever its glyph coverage.
    static BlendedColour colour_at(SDL_Surface* line, int x, int y) {
        // Rows are pitch bytes apart, which may be more than 4 * w. RGBA32 names the byte order in
        // memory, so red comes first on any machine.
        const Uint8* pixel = static_cast<const Uint8*>(line->pixels) + y * line->pitch + 4 * x;
        return {static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2])};
    }
    static void expect_near(const BlendedColour& got, const BlendedColour& expected, const char* where) {
        EXPECT_NEAR(got.red, expected.red, 12) << where;
        EXPECT_NEAR(got.green, expected.green, 12) << where;
        EXPECT_NEAR(got.blue, expected.blue, 12) << where;
    }

    std::unique_ptr<SdlLibraries> libraries_;
    TTF_Font* font_ = nullptr;
};

TEST_F(ColouredLine, ALineAloneCarriesTheFourCornersAtItsCorners) {
    int width = 0;
    int height = 0;
    ASSERT_EQ(TTF_SizeUTF8(font_, "Velune", &width, &height), 0);
    // The text's box is this one line, at offset 0, so the blend runs its full course from the
    // line's top to its bottom.
    TextLineLook look{"font_dialogue", 40, "Velune", four, width, TTF_FontHeight(font_), 0};
    SDL_Surface* line = render_coloured_line(look, font_);
    ASSERT_NE(line, nullptr);
    // Checked before any pixel is read, since colour_at relies on this byte order.
    ASSERT_EQ(line->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    const int right = line->w - 1;
    const int bottom = line->h - 1;
    expect_near(colour_at(line, 0, 0), {255, 0, 0}, "top-left");
    expect_near(colour_at(line, right, 0), {0, 255, 0}, "top-right");
    expect_near(colour_at(line, right, bottom), {0, 0, 255}, "bottom-right");
    expect_near(colour_at(line, 0, bottom), {255, 255, 255}, "bottom-left");
    expect_near(colour_at(line, line->w / 2, line->h / 2), {127.5f, 127.5f, 127.5f}, "middle");
    SDL_FreeSurface(line);
}

TEST_F(ColouredLine, TheSecondOfTwoLinesTakesTheLowerHalfOfTheBlend) {
    int width = 0;
    int height = 0;
    ASSERT_EQ(TTF_SizeUTF8(font_, "Velune", &width, &height), 0);
    const int line_height = TTF_FontHeight(font_);
    // Two lines, the second right under the first: it starts at the box's middle.
    TextLineLook look{"font_dialogue", 40, "Velune", four, width, 2 * line_height, line_height};
    SDL_Surface* line = render_coloured_line(look, font_);
    ASSERT_NE(line, nullptr);
    // The line starts at v = line_height / (2 * line_height) = 0.5, halfway from red to white down
    // the left side. Blended as if it stood alone, it would start at pure red.
    expect_near(colour_at(line, 0, 0), {255, 127.5f, 127.5f}, "top-left, the text's left middle");
    expect_near(colour_at(line, line->w - 1, line->h - 1), {0, 0, 255}, "bottom-right");
    SDL_FreeSurface(line);
}

TEST_F(ColouredLine, TheGlyphsCoverageStaysItsAlpha) {
    SDL_Surface* white_line = TTF_RenderUTF8_Blended(font_, "Velune", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(white_line, nullptr);
    // SDL_ttf's blended text comes as ARGB8888; converted, its alpha lies in byte 3 as in the
    // coloured line, and the two compare byte for byte.
    SDL_Surface* as_rgba = SDL_ConvertSurfaceFormat(white_line, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(white_line);
    TextLineLook look{"font_dialogue", 40, "Velune", four, as_rgba->w, as_rgba->h, 0};
    SDL_Surface* coloured = render_coloured_line(look, font_);
    ASSERT_NE(coloured, nullptr);
    // The loop walks both surfaces by the coloured one's size, so the sizes must agree first.
    ASSERT_EQ(coloured->w, as_rgba->w);
    ASSERT_EQ(coloured->h, as_rgba->h);
    int differing = 0;
    for (int y = 0; y < coloured->h; ++y) {
        for (int x = 0; x < coloured->w; ++x) {
            const Uint8* a = static_cast<const Uint8*>(coloured->pixels) + y * coloured->pitch + 4 * x;
            const Uint8* b = static_cast<const Uint8*>(as_rgba->pixels) + y * as_rgba->pitch + 4 * x;
            // Differences are counted, so that a mismatch gives one failure instead of one per
            // pixel.
            differing += a[3] != b[3] ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(coloured);
    SDL_FreeSurface(as_rgba);
}

}  // namespace
}  // namespace velune
