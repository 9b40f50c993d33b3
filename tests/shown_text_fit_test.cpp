// Whether the chapters' texts fit where a chapter draws them: lines and
// questions in the rows of the dialogue box, titles on the chapter card.
// Small scripts are read through the game's reader and measured in a font of
// fixed widths, so that each edge falls on a whole character; velune check
// measures the real chapters in the real fonts (command_line_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_game.h"
#include "story/shown_text_fit.h"
#include "story/story_drawing.h"

namespace velune::testing {
namespace {

// Chapter 2 with `body` between its opening line (line 6) and its end.
ScriptLibrary chapter_with(const std::string& title, const std::string& body) {
    ScriptLibrary scripts;
    scripts.add(script_from_text("chapter: 2\nlabel: Chapter 02\ntitle: \"" + title +
                                     "\"\nmusic: bgm_possible\n\nstory bg=61: A line.\n" + body +
                                     "end\nrestart\n",
                                 "chapter_02.txt"));
    return scripts;
}

struct FitCase {
    const char* name;
    std::string text;
    const char* fault;  // nullptr when it fits
};

// 25 px a character: a row of the box, 775 px, holds 31 characters.
double twenty_five_a_character(std::string_view line) {
    return 25.0 * static_cast<double>(line.size());
}

TEST(DialogueBoxRows, ALineOrQuestionWrappedPastTheFourthRowIsAFaultAtItsLine) {
    ASSERT_EQ(dialogue_rows, 4);
    ASSERT_EQ(dialogue_wrap_width, 775);
    const std::string row = "wwwwwww wwwwwww wwwwwww wwwwwww";  // 31 characters, the whole row
    const std::string four_full_rows = row + " " + row + " " + row + " " + row;
    const std::string long_word(16, 'w');  // two do not share a row
    const std::string five_long_words =
        long_word + " " + long_word + " " + long_word + " " + long_word + " " + long_word;
    for (const FitCase& c : {
             FitCase{"four full rows", four_full_rows, nullptr},
             FitCase{"one character more", four_full_rows + "w",
                     "wraps to 5 rows, 1 more than the dialogue box's 4: from 'wwwwwwww' on it falls below"},
             // 2100 px in all, less than four rows' 3100, but wrapped a word to a row.
             FitCase{"five words that each need a row", five_long_words, "wraps to 5 rows"},
         }) {
        SCOPED_TRACE(c.name);
        for (const bool question : {false, true}) {
            const ScriptLibrary scripts = chapter_with(
                "   Fair Test", question ? "choice: " + c.text + "\n  a: Yes\n  b: Not yet\nstory: After.\n"
                                         : "Chris: " + c.text + "\n");
            const std::vector<ScriptFault> faults =
                lines_off_the_dialogue_box(scripts, twenty_five_a_character);
            if (c.fault == nullptr) {
                EXPECT_TRUE(faults.empty()) << faults.front().to_string();
                continue;
            }
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].file, "chapter_02.txt");
            EXPECT_EQ(faults[0].line, 7);
            EXPECT_EQ(faults[0].message.rfind(question ? "the question " : "the line ", 0), 0u)
                << faults[0].message;
            EXPECT_NE(faults[0].message.find(c.fault), std::string::npos) << faults[0].message;
        }
    }
}

TEST(ChapterCardTitle, ATitleWiderOrTallerThanTheCardIsAFaultAtItsLine) {
    // From its start at (264, 230) the title has 800 - 16 - 264 = 520 px
    // across and 480 - 16 - 230 = 234 px down; four lines of 58.5 px fill it.
    constexpr double line_height = 58.5;
    struct TitleCase {
        const char* title;
        double character_width;
        const char* fault;  // nullptr when it fits
    };
    for (const TitleCase& c : {
             TitleCase{"Holiday Plans", 40, nullptr},
             TitleCase{"Holiday Plans", 41,
                       "is 533 px wide, 13 more than the 520 the card has right of its start"},
             TitleCase{"Ab#Cd#Ef#Gh", 40, nullptr},
             TitleCase{"Ab#Cd#Ef#Gh#I", 40, "takes 5 lines, 293 px, 59 more than the 234 the card has below"},
         }) {
        SCOPED_TRACE(std::string(c.title) + " at " + std::to_string(c.character_width));
        const TextMeasure measure = [&](std::string_view line) {
            return c.character_width * static_cast<double>(line.size());
        };
        const std::vector<ScriptFault> faults =
            titles_off_their_card(chapter_with(c.title, ""), measure, line_height);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << faults.front().to_string();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].file, "chapter_02.txt");
        EXPECT_EQ(faults[0].line, 3);
        EXPECT_NE(faults[0].message.find(c.fault), std::string::npos) << faults[0].message;
    }
}

}  // namespace
}  // namespace velune::testing
