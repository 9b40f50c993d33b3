// The examples of content/chapters/FORMAT.md, the writers' guide to the
// chapter scripts, read by the game's own reader: the guide cannot promise a
// form that the reader refuses.
#include <gtest/gtest.h>

#include "engine/text_lines.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

const std::string guide = "content/chapters/FORMAT.md";

// The guide's text with every line outside a `chapter` example blanked, so
// that the reader's line numbers are the guide's own.
struct Examples {
    std::string script;
    int example_blocks = 0;
    std::vector<std::string> untagged;  // fences that say neither chapter nor form
};

Examples examples_of(std::string_view text) {
    Examples examples;
    bool inside = false;
    bool keep = false;
    for_each_line(text, [&](int line_number, std::string_view line) {
        if (line.starts_with("```")) {
            const std::string_view tag = line.substr(3);
            if (!inside) {
                keep = tag == "chapter";
                examples.example_blocks += keep ? 1 : 0;
                if (tag != "chapter" && tag != "form") {
                    examples.untagged.push_back(guide + ":" + std::to_string(line_number));
                }
            }
            inside = !inside;
            examples.script += "\n";
            return;
        }
        examples.script += (inside && keep ? std::string(line) : std::string()) + "\n";
    });
    return examples;
}

TEST(FormatGuide, ItsExamplesReadOneAfterAnotherAsAWholeChapter) {
    const Examples examples = examples_of(read_text(source_path(guide)));
    EXPECT_EQ(examples.untagged, std::vector<std::string>{}) << "every block is fenced as chapter or form";
    EXPECT_GE(examples.example_blocks, 5);
    const ReadResult result =
        read_chapter_script(examples.script, guide, script_vocabulary(real_catalogue()));
    for (const ScriptFault& fault : result.faults) {
        ADD_FAILURE() << fault.to_string();
    }
    EXPECT_EQ(result.script.title, "   Fair Test");
    EXPECT_EQ(result.script.end_frame, 7);
    EXPECT_TRUE(result.script.entry_for(2, 0)->typed);
}

TEST(FormatGuide, AFaultInAnExampleIsReportedOnTheGuidesLine) {
    const Examples examples = examples_of("# Guide\n\n```chapter\nchapter: 2\nlabel: Chapter 2\n```\n");
    const ReadResult result =
        read_chapter_script(examples.script, guide, script_vocabulary(real_catalogue()));
    ASSERT_FALSE(result.faults.empty());
    EXPECT_EQ(result.faults.front().to_string(), guide + ":5: the label must read 'Chapter 02'");
}

}  // namespace
}  // namespace velune::testing
