// Breaking text into lines measured with the dialogue font itself, as the
// window measures it.
#include <gtest/gtest.h>

#include "engine/text_layout.h"
#include "headless_game.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_libraries.h"

namespace velune {
namespace {

// With the dialogue font: a long line of the story breaks into lines that
// each fit 775 pixels, and joined up again they are the line.
TEST(WrapTextWithTheDialogueFont, EveryLineFitsAndNothingIsLost) {
    std::string error;
    const auto libraries = SdlLibraries::start(0, error);
    ASSERT_TRUE(libraries) << error;
    FontBook fonts(testing::real_catalogue());
    const auto measure = [&](std::string_view text) { return fonts.measure("font_dialogue", text); };
    const std::string line =
        "Marelle turned a slow circle. Her own office. Her own door. She had to press her lips together to "
        "stop "
        "herself grinning like a child, and then she laughed anyway, because nobody was there to see it.";
    ASSERT_GT(measure(line), 775);
    const std::vector<std::string> lines = wrap_text(line, 775, measure);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& piece : lines) {
        EXPECT_LE(measure(piece), 775) << piece;
        joined += (joined.empty() ? "" : " ") + piece;
    }
    EXPECT_EQ(joined, line);
    // Each line is as full as it can be: the next word would not have fitted.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string next_word = lines[i + 1].substr(0, lines[i + 1].find(' '));
        EXPECT_GT(measure(lines[i] + " " + next_word), 775) << lines[i];
    }
}

}  // namespace
}  // namespace velune
