// The asset catalogue's reader: the lines it takes, and every line it must
// refuse with its file and line, numbers beyond any int or picture included.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "case_names.h"
#include "content/asset_catalogue.h"
#include "engine/script_fault.h"
#include "fault_list.h"

namespace velune::testing {
namespace {

// One text holds a line of each kind plus a comment line, and has to read without a single fault;
// the checks below then look each entry up by its id or name.
TEST(AssetCatalogue, ReadsEveryKindOfLine) {
    std::vector<ScriptFault> faults;
    const AssetCatalogue catalogue = AssetCatalogue::read(
        "# forms\n"
        "background 61 art/office.svg\n"
        "sprite spr_button 220 56 110 28 a.svg b.svg\n"
        "sprite spr_edge 160 480 160 -20 edge.svg\n"
        "music bgm_calm music/calm.ogg\n"
        "jingle bgm_tolvary music/tolvary.ogg\n"
        "effect sfx_button sound/button.ogg\n"
        "font font_chapter_title 44 Dancing Script\n",
        "catalogue.txt", faults);
    EXPECT_EQ(faults_of(faults), "");
    EXPECT_EQ(catalogue.backgrounds().at(61), "art/office.svg");
    const SpriteAsset* button = catalogue.sprite("spr_button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->shape.width, 220);
    EXPECT_EQ(button->shape.origin_y, 28);
    // The sub-images are counted from the files named on the line, here a.svg and b.svg.
    EXPECT_EQ(button->shape.sub_images, 2);
    EXPECT_EQ(button->source_line, 3);
    // An origin may lie outside the picture, so a negative one is accepted where a negative width
    // would make no sense.
    EXPECT_EQ(catalogue.shape("spr_edge")->origin_y, -20);
    // Two separate flags tell the kinds of sound apart: a music line loops, a jingle counts as
    // music without looping, and an effect is not music.
    EXPECT_TRUE(catalogue.sound("bgm_calm")->looping);
    EXPECT_FALSE(catalogue.sound("bgm_tolvary")->looping);
    EXPECT_TRUE(catalogue.sound("bgm_tolvary")->music);
    EXPECT_FALSE(catalogue.sound("sfx_button")->music);
    EXPECT_EQ(catalogue.font("font_chapter_title")->size, 44);
    // The family name runs to the end of the line, so the space in it must survive.
    EXPECT_EQ(catalogue.font("font_chapter_title")->family, "Dancing Script");
    // The jingle is music too, but it must stay out of this set because it plays once.
    EXPECT_EQ(catalogue.looping_tracks(), (std::set<std::string, std::less<>>{"bgm_calm"}));
}

// A bad line with a piece of the message it must cause. The name also becomes part of the test's
// name, so it has to be unique and made of letters, digits and underscores.
struct HostileLine {
    const char* name;
    const char* line;
    const char* fault;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const HostileLine& c, std::ostream* out) {
    *out << c.name;
}

class HostileCatalogueLines : public ::testing::TestWithParam<HostileLine> {};

// The third line is the hostile one; the first two stand in the catalogue.
TEST_P(HostileCatalogueLines, AreFaultsOnTheirLine) {
    std::vector<ScriptFault> faults;
    const AssetCatalogue catalogue = AssetCatalogue::read(
        std::string("font font_dialogue 20 Lato\nsprite spr_square 10 12 0 0 square.svg\n") +
            GetParam().line + "\n",
        "catalogue.txt", faults);
    // Exactly one fault: the bad line is neither passed over in silence nor reported twice. The
    // assertion stops the test here because `faults[0]` is read next.
    ASSERT_EQ(faults.size(), 1u) << faults_of(faults);
    EXPECT_EQ(faults[0].line, 3);
    EXPECT_NE(faults[0].message.find(GetParam().fault), std::string::npos) << faults[0].message;
    EXPECT_EQ(catalogue.font("font_dialogue")->size, 20);
    ASSERT_NE(catalogue.sprite("spr_square"), nullptr);
    EXPECT_EQ(catalogue.sprite("spr_square")->shape.width, 10);
    EXPECT_EQ(catalogue.sprite("spr_square")->source_line, 2);
}

// Many values sit just past an edge: 2147483648 is one above the largest 32-bit int and
// -2147483649 one below the smallest. The spellings nan and inf matter because the standard C
// number parsers accept them as numbers, and a nan fails every ordered comparison, so a check
// written as "too small or too large" would let it through.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostileCatalogueLines,
    ::testing::Values(
        HostileLine{"background_beyond_an_int", "background 1e10 a.svg", "a background id is a whole number"},
        HostileLine{"background_past_int_max", "background 2147483648 a.svg",
                    "a background id is a whole number"},
        HostileLine{"background_fraction", "background 51.5 a.svg", "a background id is a whole number"},
        HostileLine{"background_negative", "background -1 a.svg", "a background id is a whole number"},
        HostileLine{"background_without_a_file", "background 52", "cannot read this line"},
        HostileLine{"sprite_width_not_a_number", "sprite s nan 10 0 0 s.svg", "needs WIDTH HEIGHT"},
        HostileLine{"sprite_height_huge", "sprite s 10 1e300 0 0 s.svg", "needs WIDTH HEIGHT"},
        HostileLine{"sprite_width_zero", "sprite s 0 10 0 0 s.svg", "needs WIDTH HEIGHT"},
        HostileLine{"sprite_width_past_the_bound", "sprite s 4097 10 0 0 s.svg", "needs WIDTH HEIGHT"},
        HostileLine{"sprite_origin_infinite", "sprite s 10 10 inf 0 s.svg", "needs WIDTH HEIGHT"},
        HostileLine{"sprite_origin_below_int_min", "sprite s 10 10 0 -2147483649 s.svg",
                    "needs WIDTH HEIGHT"},
        HostileLine{"sprite_without_a_file", "sprite s 10 10 0 0", "cannot read this line"},
        HostileLine{"font_size_huge", "font font_chapter 1e300 Comfortaa", "needs a size in pixels"},
        HostileLine{"font_size_not_a_number", "font font_chapter nan Comfortaa", "needs a size in pixels"},
        HostileLine{"font_size_below_int_min", "font font_chapter -2147483649 Comfortaa",
                    "needs a size in pixels"},
        HostileLine{"font_size_zero", "font font_chapter 0 Comfortaa", "needs a size in pixels"},
        HostileLine{"font_twice", "font font_dialogue 30 Lato", "font font_dialogue is listed twice"},
        HostileLine{"sprite_twice", "sprite spr_square 20 20 1 1 other.svg",
                    "sprite spr_square is listed twice"},
        HostileLine{"unknown_kind", "picture p p.svg", "cannot read this line"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
