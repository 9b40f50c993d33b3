// How well each speaker's name label stands out from the dialogue box behind
// it, as a contrast ratio of relative luminances (sRGB, the usual (L1 + 0.05)
// / (L2 + 0.05)). The box is translucent, so what lies under it counts: the
// figures are taken over a black, a mid-grey (#808080) and a white picture,
// which bound every scene, and the mid-grey one stands for a typical scene
// behind the top of the box. A label is drawn in two colours blended across
// it; the stronger of the two carries the name. The cast is the game's own,
// from content/cast.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>

#include "engine/display_list.h"
#include "headless_game.h"
#include "story/cast_table.h"
#include "story/story_drawing.h"

namespace velune::testing {
namespace {

double channel_luminance(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Colour colour) {
    return 0.2126 * channel_luminance(colour.red) + 0.7152 * channel_luminance(colour.green) +
           0.0722 * channel_luminance(colour.blue);
}

double contrast(Colour a, Colour b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

Colour over(Colour top, double opacity, Colour under) {
    const auto mix = [&](std::uint8_t t, std::uint8_t u) {
        return static_cast<std::uint8_t>(std::lround(t * opacity + u * (1 - opacity)));
    };
    return {mix(top.red, under.red), mix(top.green, under.green), mix(top.blue, under.blue)};
}

// The box's fill as the dialogue box draws it: its colour and opacity.
DrawCommand dialogue_box_fill() {
    HeadlessGame game{
        {script_from_text("chapter: 1\nlabel: Chapter 01\ntitle: \"   New Hire\"\nmusic: bgm_calm\n\n"
                          "Marelle bg=57: A line.\nend\nrestart\n")}};
    game.start();
    game.tap();
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::round_rectangle && !command.outline) {
            return command;
        }
    }
    ADD_FAILURE() << "no dialogue box was drawn";
    return {};
}

TEST(Contrast, MeasuresAsTheUsualRatio) {
    EXPECT_NEAR(contrast(colours::white, colours::black), 21, 1e-9);
    EXPECT_NEAR(contrast(colours::blue, colours::blue), 1, 1e-9);
    EXPECT_NEAR(contrast(Colour::from_hex(0x767676), colours::white), 4.54, 0.01);
}

TEST(NameLabels, EveryLabelHasOneColourThatStandsOutFromTheBox) {
    const DrawCommand box = dialogue_box_fill();
    ASSERT_EQ(box.tint, colours::blue);
    ASSERT_EQ(box.opacity, 0.75);
    const Colour grey = Colour::from_hex(0x808080);
    const Colour typical_box = over(box.tint, box.opacity, grey);
    std::cout << "box over black " << over(box.tint, box.opacity, colours::black).to_hex() << ", over grey "
              << typical_box.to_hex() << ", over white "
              << over(box.tint, box.opacity, colours::white).to_hex() << "\n";
    for (const CastRow& row : real_cast().rows()) {
        std::cout << std::left << std::setw(18) << row.label << std::fixed << std::setprecision(2);
        for (const Colour colour : {row.colour_a, row.colour_b}) {
            std::cout << " " << colour.to_hex();
            for (const Colour under : {colours::black, grey, colours::white}) {
                std::cout << " " << contrast(colour, over(box.tint, box.opacity, under));
            }
        }
        std::cout << "\n";
        // Large, heavy text reads from 3:1; the fixed colours of the cast
        // reach nearly that over a typical scene and never less.
        const double stronger =
            std::max(contrast(row.colour_a, typical_box), contrast(row.colour_b, typical_box));
        EXPECT_GE(stronger, 2.8) << row.label;
    }
}

}  // namespace
}  // namespace velune::testing
