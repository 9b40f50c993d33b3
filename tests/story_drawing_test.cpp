// What a chapter draws over its background, read from the display list: the
// dialogue box (at the opacity the player chose), the cast's portraits and
// name labels, the chapter card, the answer and confirm buttons, and the
// current font and draw opacity that carry from one object's drawing to the
// next and from tick to tick.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <tuple>

#include "case_names.h"
#include "core/store.h"
#include "engine/display_list.h"
#include "headless_game.h"
#include "story/answer_button.h"
#include "story/answer_plate.h"
#include "story/chapter_object.h"
#include "story/look_picker.h"
#include "story/story_drawing.h"

namespace velune::testing {
namespace {

using Kind = DrawCommand::Kind;

constexpr Colour silver = Colour::from_hex(0xC0C0C0);

// A chapter object outside any room: the drawing routines read only its
// fields, and the box's look if it is given one.
class LooseChapter {
  public:
    // With no look given, box_look stays null and the chapter draws its box as if the player had
    // made no choice. The script is number 2, which fixes the card plate that ChapterCard expects.
    explicit LooseChapter(const DialogueBoxLook* box_look = nullptr)
        : script_(script_from_text(
              "chapter: 2\nlabel: Chapter 02\ntitle: \"   Fair Test\"\nmusic: bgm_possible\n\n"
              "story bg=61: A line.\nend\nrestart\n")),
          store_("0123456789abcdef0123456789abcdef"),
          chapter_(script_, real_cast(), store_, nullptr, box_look) {}

    ChapterObject& operator*() { return chapter_; }
    ChapterObject* operator->() { return &chapter_; }
    Store& store() { return store_; }

  private:
    // The order of these members matters: they are built in the order declared, and chapter_ is
    // constructed from script_ and store_, so it has to stay last.
    ChapterScript script_;
    Store store_;
    ChapterObject chapter_;
};

// Checks every property of one text pass. Coordinates are compared exactly, so expected values
// must be ones a double holds without rounding. Callers pass -1 for wrap and spacing where the
// text is drawn without a wrap width or line spacing.
void expect_text(const DrawCommand& command, double x, double y, const std::string& text,
                 std::string_view font, const CornerColours& colours, double wrap, double spacing) {
    EXPECT_EQ(command.kind, Kind::text);
    EXPECT_EQ(command.x1, x);
    EXPECT_EQ(command.y1, y);
    EXPECT_EQ(command.text, text);
    EXPECT_EQ(command.name, font);
    EXPECT_EQ(command.colours, colours);
    // Opacity is fixed at 1 here, so the fainter outline copies of a faded box can't be checked
    // with this helper; their test goes through the fields itself.
    EXPECT_EQ(command.opacity, 1);
    EXPECT_EQ(command.wrap_width, wrap);
    EXPECT_EQ(command.line_spacing, spacing);
}

TEST(DialogueBox, IsABlueRoundedBoxWithASilverRimAndTheLineInTheDialogueFont) {
    LooseChapter chapter;
    chapter->shown_line = "Morning. Ready for a #question?";
    DisplayList list("font_chapter_title");
    // The list starts with the wrong font and an opacity of 0.3, so the checks below pass only if
    // draw_dialogue sets both for itself instead of inheriting them.
    list.set_draw_opacity(0.3);
    draw_dialogue(list, *chapter);

    const auto& commands = list.commands();
    // An assertion that ends the test, because the lines below index into the list and would read
    // past its end if a command were missing.
    ASSERT_EQ(commands.size(), 3u);
    const DrawCommand& fill = commands[0];
    EXPECT_EQ(fill.kind, Kind::round_rectangle);
    EXPECT_FALSE(fill.outline);
    EXPECT_EQ((std::array{fill.x1, fill.y1, fill.x2, fill.y2}), (std::array{1.0, 1.0, 799.0, 124.0}));
    EXPECT_EQ(fill.tint, Colour::from_hex(0x0000FF));
    // 0.75 is what a chapter without a look gets. The rim after it is opaque, so the fill's
    // opacity must not carry over to the rim or the text.
    EXPECT_EQ(fill.opacity, 0.75);
    const DrawCommand& rim = commands[1];
    EXPECT_EQ(rim.kind, Kind::round_rectangle);
    EXPECT_TRUE(rim.outline);
    EXPECT_EQ((std::array{rim.x1, rim.y1, rim.x2, rim.y2}), (std::array{1.0, 1.0, 799.0, 124.0}));
    EXPECT_EQ(rim.tint, silver);
    EXPECT_EQ(rim.opacity, 1);
    // A dialogue line is drawn as it stands: its "#" stays a "#".
    expect_text(commands[2], 16, 24, "Morning. Ready for a #question?", "font_dialogue",
                CornerColours::standard(), 775, 24);
    EXPECT_EQ(list.font(), "font_dialogue");
    EXPECT_EQ(list.draw_opacity(), 1);
}

TEST(DialogueBox, AnEmptyLineDrawsNothingAndLeavesFontAndOpacityAlone) {
    LooseChapter chapter;
    chapter->shown_line = "";
    DisplayList list("font_chapter_title");
    list.set_draw_opacity(0.3);
    // An empty line must return before touching any state. A label drawn next then keeps whatever
    // font was current, which the CurrentFont test further down depends on.
    draw_dialogue(list, *chapter);
    EXPECT_TRUE(list.commands().empty());
    EXPECT_EQ(list.font(), "font_chapter_title");
    EXPECT_EQ(list.draw_opacity(), 0.3);
}

// The box and the line with its speaker, as a chapter at this look draws them.
DisplayList line_drawn(const DialogueBoxLook* look) {
    // The look is passed by pointer, so the caller keeps it alive during this call. Null stands
    // for no choice made.
    LooseChapter chapter(look);
    chapter->shown_line = "Morning.";
    chapter->speaker_key = "Chris";
    DisplayList list("font_dialogue");
    // The box goes first, as in a chapter: draw_character takes the current font and opacity from
    // the list, so what draw_dialogue leaves behind decides how the label looks.
    draw_dialogue(list, *chapter);
    draw_character(list, *chapter);
    return list;
}

TEST(DialogueBox, AtTheStandardOpacityIsDrawnExactlyAsWithoutAChoice) {
    const DialogueBoxLook standard{standard_box_opacity};
    // Whole command lists are compared, so one additional outline pass or a slightly different
    // opacity fails. As the box without a look is filled at 0.75, the standard has to come out as
    // 75 percent.
    EXPECT_EQ(line_drawn(&standard).commands(), line_drawn(nullptr).commands());
}

struct FadedBox {
    // In percent, as the player chooses it; the fill is expected at a hundredth of it, so 40
    // becomes 0.4.
    int opacity;
    double outline;  // the outline's opacity; 0 for none
};

TEST(DialogueBox, IsDrawnAtTheChosenOpacityAndOutlinesLineAndLabelOnlyBelowTheStandard) {
    // The expected outline fits a straight line from 1 at 40 percent down to 0 at the standard 75:
    // at 60 percent, 15 of the 35 points between them are left, so 15/35, about 0.43. At 90 and
    // 100 the box is more solid than the standard and no outline is due.
    for (const FadedBox& faded :
         {FadedBox{40, 1}, FadedBox{60, 15.0 / 35}, FadedBox{90, 0}, FadedBox{100, 0}}) {
        SCOPED_TRACE(faded.opacity);
        const DialogueBoxLook look{faded.opacity};
        const DisplayList list = line_drawn(&look);
        const DrawCommand& fill = list.commands()[0];
        ASSERT_EQ(fill.kind, Kind::round_rectangle);
        EXPECT_EQ(fill.tint, Colour::from_hex(0x0000FF));
        EXPECT_DOUBLE_EQ(fill.opacity, faded.opacity / 100.0);
        EXPECT_EQ(list.draw_opacity(), 1) << "the rim and what follows are opaque";
        // The dialogue line and the speaker's label with the points where their letters belong.
        // Both get the same checks, since both are drawn over the faded box.
        for (const auto& [text, x, y] :
             {std::tuple{"Morning.", 16.0, 24.0}, std::tuple{"Chris", 16.0, 2.0}}) {
            SCOPED_TRACE(text);
            std::vector<const DrawCommand*> outline;
            const DrawCommand* letters = nullptr;
            for (const DrawCommand& command : list.commands()) {
                if (command.kind != Kind::text || command.text != text) {
                    continue;
                }
                // The letters are told from the outline by position as well as opacity, because at
                // 40 percent the outline copies are fully opaque too. A copy drawn elsewhere, or
                // at the same point but fainter, counts as outline.
                if (command.x1 == x && command.y1 == y && command.opacity == 1) {
                    letters = &command;
                } else {
                    // Commands come in drawing order, so once the letters have been found, a
                    // further copy would be painted on top of them. That is why letters must still
                    // be null here.
                    EXPECT_EQ(letters, nullptr) << "the outline lies under the letters";
                    outline.push_back(&command);
                }
            }
            ASSERT_NE(letters, nullptr);
            // Guards the sorting above: an outline copy that happened to sit exactly on the
            // letters' point at full opacity would be taken for the letters, and its dark colour
            // gives it away.
            EXPECT_NE(letters->colours, CornerColours::flat(Colour::from_hex(0x0B0F2A)));
            // Without an outline there are no copies to measure, so the remaining checks are
            // skipped for this text.
            if (faded.outline == 0) {
                EXPECT_TRUE(outline.empty());
                continue;
            }
            ASSERT_FALSE(outline.empty());
            // The extremes start at the letters' own point and widen with each copy. For the
            // dialogue line, copies at x 15 and 17 and y 23 and 25 would give left 15, right 17,
            // top 23 and bottom 25.
            double left = x, right = x, top = y, bottom = y;
            for (const DrawCommand* copy : outline) {
                EXPECT_EQ(copy->colours, CornerColours::flat(Colour::from_hex(0x0B0F2A)));
                EXPECT_DOUBLE_EQ(copy->opacity, faded.outline);
                EXPECT_EQ(copy->wrap_width, letters->wrap_width);
                // The larger of the two offsets is limited, so a copy may sit diagonally, one
                // pixel off in both directions, but no further.
                EXPECT_LE(std::max(std::abs(copy->x1 - x), std::abs(copy->y1 - y)), 1);
                left = std::min(left, copy->x1);
                right = std::max(right, copy->x1);
                top = std::min(top, copy->y1);
                bottom = std::max(bottom, copy->y1);
            }
            // Strict comparisons: a side with no copy beyond it keeps its starting value and
            // fails, so a plain drop shadow to one side would not pass as an outline.
            EXPECT_TRUE(left < x && right > x && top < y && bottom > y) << "the outline goes all round";
        }
    }
}

// One cast member as drawn: the speaker key, the portrait's sprite and point, the label and its
// two colours. Key and label are separate because they can differ, as with "Langley" and
// "Professor Langley".
struct CastCase {
    const char* key;
    const char* portrait;
    double x;
    double y;
    const char* label;
    std::uint32_t colour_a;
    std::uint32_t colour_b;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const CastCase& c, std::ostream* out) {
    *out << c.key;
}

class CastRowDrawing : public ::testing::TestWithParam<CastCase> {};

TEST_P(CastRowDrawing, PortraitStandsOnItsPointAndTheLabelCarriesItsColours) {
    const CastCase& row = GetParam();
    LooseChapter chapter;
    chapter->speaker_key = row.key;
    chapter->portrait_image = 0;
    DisplayList list("font_dialogue");
    draw_character(list, *chapter);

    // This chapter has no look, so no outline is added: the portrait, then a single pass of the
    // label.
    ASSERT_EQ(list.commands().size(), 2u);
    const DrawCommand& portrait = list.commands()[0];
    EXPECT_EQ(portrait.kind, Kind::sprite);
    EXPECT_EQ(portrait.name, row.portrait);
    EXPECT_EQ(portrait.sub_image, 0);
    EXPECT_EQ(portrait.x1, row.x);
    EXPECT_EQ(portrait.y1, row.y);
    EXPECT_EQ(portrait.x_scale, 1);
    EXPECT_EQ(portrait.y_scale, 1);
    EXPECT_EQ(portrait.rotation, 0);
    EXPECT_EQ(portrait.tint, colours::white);
    EXPECT_EQ(portrait.opacity, 1);
    const Colour a = Colour::from_hex(row.colour_a);
    const Colour b = Colour::from_hex(row.colour_b);
    // The two colours alternate over the four corners, first and third against second and fourth.
    // For Sid that is 0xFF0000 and 0xFFA040 in turn.
    expect_text(list.commands()[1], 16, 2, row.label, "font_dialogue", CornerColours{a, b, a, b}, -1, -1);
}

// Marelle stands at x 136 and the rest of the cast at 664, all at y 336. The key also becomes the
// test's name, so keys must be unique and hold only characters that gtest accepts in a name.
INSTANTIATE_TEST_SUITE_P(
    Cast, CastRowDrawing,
    ::testing::Values(CastCase{"Marelle", "spr_npc_marelle", 136, 336, "Marelle", 0xFF00FF, 0xC0C0C0},
                      CastCase{"Chris", "spr_npc_chris", 664, 336, "Chris", 0x00FF00, 0xC0C0C0},
                      CastCase{"Alyssa", "spr_npc_alyssa", 664, 336, "Alyssa", 0x00FFFF, 0xC0C0C0},
                      CastCase{"Peter", "spr_npc_peter", 664, 336, "Peter", 0xFF0000, 0xC0C0C0},
                      CastCase{"Jacob", "spr_npc_jacob", 664, 336, "Jacob", 0x404040, 0xC0C0C0},
                      CastCase{"Chandra", "spr_npc_chandra", 664, 336, "Chandra", 0xFF00FF, 0xC0C0C0},
                      CastCase{"Anna", "spr_npc_anna", 664, 336, "Anna", 0xFFFF00, 0xC0C0C0},
                      CastCase{"Isaac", "spr_npc_isaac", 664, 336, "Isaac", 0x00FFFF, 0xC0C0C0},
                      CastCase{"Lily", "spr_npc_lily", 664, 336, "Lily", 0xFF00FF, 0xC0C0C0},
                      CastCase{"Cory", "spr_npc_cory", 664, 336, "Cory", 0xFF00FF, 0xC0C0C0},
                      CastCase{"Adam", "spr_npc_adam", 664, 336, "Adam", 0x00FF00, 0xC0C0C0},
                      CastCase{"William", "spr_npc_william", 664, 336, "William", 0xFF0000, 0xC0C0C0},
                      CastCase{"Beth", "spr_npc_beth", 664, 336, "Beth", 0xFF0000, 0xC0C0C0},
                      CastCase{"Langley", "spr_npc_professor_langley", 664, 336, "Professor Langley",
                               0xFF0000, 0xC0C0C0},
                      CastCase{"Sid", "spr_npc_sid", 664, 336, "Sid", 0xFF0000, 0xFFA040},
                      CastCase{"Mom", "spr_npc_mom", 664, 336, "Mom", 0xFF0000, 0xFF00FF},
                      CastCase{"Amy", "spr_npc_amy", 664, 336, "Amy", 0xFF0000, 0xC0C0C0},
                      CastCase{"Chloe", "spr_npc_chloe", 664, 336, "Chloe", 0xFF00FF, 0xC0C0C0},
                      CastCase{"Faith", "spr_npc_faith", 664, 336, "Faith", 0xFFFF00, 0xC0C0C0},
                      CastCase{"Malik", "spr_npc_malik", 664, 336, "Malik", 0x00FF00, 0xC0C0C0},
                      CastCase{"Roxy", "spr_npc_roxy", 664, 336, "Roxy", 0xFF00FF, 0xC0C0C0},
                      CastCase{"Vicki", "spr_npc_vicki", 664, 336, "Professor Vicki", 0xFFFF00, 0xC0C0C0},
                      CastCase{"Emily", "spr_npc_emily", 664, 336, "Emily", 0xFF00FF, 0xC0C0C0},
                      CastCase{"Robbie", "spr_npc_robbie", 664, 336, "Robbie", 0xFF0000, 0xFFA040}),
    [](const ::testing::TestParamInfo<CastCase>& test_case) { return std::string(test_case.param.key); });

class NoCastRow : public ::testing::TestWithParam<const char*> {};

TEST_P(NoCastRow, DrawsNeitherPortraitNorLabel) {
    LooseChapter chapter;
    chapter->speaker_key = GetParam();
    DisplayList list("font_dialogue");
    draw_character(list, *chapter);
    EXPECT_TRUE(list.commands().empty());
}

// Besides the key of a script's "story" lines, an empty key and an unknown name, two cast names
// appear in the wrong case: the lookup has to match the case exactly, and a miss draws nothing
// instead of failing.
INSTANTIATE_TEST_SUITE_P(Keys, NoCastRow, ::testing::Values("story", "", "Nobody", "chris", "MARELLE"),
                         NamedAsPrinted{});

TEST(PortraitAndLabel, ThePortraitShowsTheSubImageOfNpcState) {
    LooseChapter chapter;
    chapter->speaker_key = "Sid";
    // Not 0, the value the cast table uses, so a portrait fixed at its first sub-image would be
    // caught here.
    chapter->portrait_image = 2;
    DisplayList list("font_dialogue");
    draw_character(list, *chapter);
    ASSERT_FALSE(list.commands().empty());
    EXPECT_EQ(list.commands()[0].sub_image, 2);
}

// The first two texts after the name are what the chapter holds, the last two what should reach
// the display list once each "#" has become a line break.
struct CardCase {
    const char* name;
    const char* number;
    const char* title;
    const char* number_drawn;
    const char* title_drawn;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const CardCase& c, std::ostream* out) {
    *out << c.name;
}

class ChapterCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(ChapterCard, DrawsNumberAndTitleAtTheirPointsWithHashesAsLineBreaks) {
    const CardCase& card = GetParam();
    LooseChapter chapter;
    // Number and title are replaced after construction, but the plate does not follow them: even
    // the card reading "Chapter 01" expects sub-image 1, because the plate comes from the script's
    // number, which stays 2.
    chapter->chapter_number = card.number;
    chapter->chapter_title = card.title;
    DisplayList list("font_dialogue");
    draw_chapter_start(list, *chapter);
    ASSERT_EQ(list.commands().size(), 3u);
    // Under the texts, the plate of chapter 2, laid by its own origin.
    const DrawCommand& plate = list.commands()[0];
    EXPECT_EQ(plate.kind, Kind::sprite);
    EXPECT_EQ(plate.name, "spr_card_plate");
    EXPECT_EQ(plate.sub_image, 1);
    EXPECT_EQ((std::array{plate.x1, plate.y1}), (std::array{0.0, 0.0}));
    expect_text(list.commands()[1], 300, 130, card.number_drawn, "font_chapter", CornerColours::standard(),
                -1, -1);
    expect_text(list.commands()[2], 264, 230, card.title_drawn, "font_chapter_title",
                CornerColours::standard(), -1, -1);
    // The title's font stays current after the card, so whatever draws text next without setting a
    // font inherits it.
    EXPECT_EQ(list.font(), "font_chapter_title");
}

// Each chapter's card shows its own plate: sub-image 0 for the first
// chapter up to 15 for the last.
TEST(ChapterCardPlate, IsTheChaptersOwn) {
    // The first chapter, one in between and the last, which should give sub-images 0, 8 and 15.
    for (const int number : {1, 9, 16}) {
        char label[16];
        std::snprintf(label, sizeof label, "Chapter %02d", number);
        const ChapterScript script = script_from_text(
            "chapter: " + std::to_string(number) + "\nlabel: " + label +
            "\ntitle: \"   Plate in\"\nmusic: bgm_calm\n\nstory bg=61: A line.\nend\nrestart\n");
        Store store("0123456789abcdef0123456789abcdef");
        const ChapterObject chapter(script, real_cast(), store);
        DisplayList list("");
        draw_chapter_start(list, chapter);
        // Gathers every plate in the list instead of stopping at the first, so a card that drew
        // two plates would fail as well.
        std::vector<int> plates;
        for (const DrawCommand& command : list.commands()) {
            if (command.kind == Kind::sprite && command.name == "spr_card_plate") {
                plates.push_back(command.sub_image);
            }
        }
        // The braces make a vector holding the one value number - 1, not a vector of that length.
        EXPECT_EQ(plates, std::vector<int>{number - 1}) << number;
    }
}

// Blanks at the start of a title have to survive, since they are part of how it is placed. Two
// hashes in a row give two breaks, leaving an empty line between the words.
INSTANTIATE_TEST_SUITE_P(
    Cards, ChapterCard,
    ::testing::Values(
        CardCase{"Plain", "Chapter 01", "New Hire", "Chapter 01", "New Hire"},
        CardCase{"LeadingBlanksStay", "Chapter 02", "   Fair Test", "Chapter 02", "   Fair Test"},
        CardCase{"HashBreaksTheTitle", "Chapter 03", "  Late#Night", "Chapter 03", "  Late\nNight"},
        CardCase{"HashBreaksTheNumber", "Chapter#04", "Two##Breaks", "Chapter\n04", "Two\n\nBreaks"}),
    [](const ::testing::TestParamInfo<CardCase>& test_case) { return std::string(test_case.param.name); });

// The answer's index from 0 to 3, which selects among choice_a to choice_d, and the point where
// that button should stand.
struct ButtonCase {
    int answer;
    double x;
    double y;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << "answer " << c.answer;
}

class AnswerButtonDrawing : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(AnswerButtonDrawing, ShowsItsSpriteThenTheBlackPassThenTheTextPass) {
    const ButtonCase& button_case = GetParam();
    Store store("0123456789abcdef0123456789abcdef");
    store.choice_a = "Lanternly";
    store.choice_b = "Tide#pool";
    store.choice_c = "Quillmark";
    // An answer can be empty; button 3 covers that case.
    store.choice_d = "";
    AnswerButton button(store, button_case.answer);
    button.on_create();
    EXPECT_EQ(button.x, button_case.x);
    EXPECT_EQ(button.y, button_case.y);

    DisplayList list("font_dialogue");
    button.on_draw(list);
    // Three commands for button 3 too: an empty answer still draws its sprite and both text
    // passes, with empty text.
    ASSERT_EQ(list.commands().size(), 3u);
    const DrawCommand& sprite = list.commands()[0];
    EXPECT_EQ(sprite.kind, Kind::sprite);
    EXPECT_EQ(sprite.name, "spr_button_choice");
    EXPECT_EQ(sprite.x1, button_case.x);
    EXPECT_EQ(sprite.y1, button_case.y);
    const std::string shown = std::array{"Lanternly", "Tide\npool", "Quillmark", ""}[button_case.answer];
    // The black pass lies one pixel left of and above the text pass that covers it. For answer 0
    // at 370, 200 they start at 294, 187 and 295, 188.
    expect_text(list.commands()[1], button_case.x - 76, button_case.y - 13, shown, "font_dialogue",
                CornerColours::flat(colours::black), 784, 24);
    expect_text(list.commands()[2], button_case.x - 75, button_case.y - 12, shown, "font_dialogue",
                CornerColours::standard(), 784, 24);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AnswerButtonDrawing,
                         ::testing::Values(ButtonCase{0, 370, 200}, ButtonCase{1, 370, 280},
                                           ButtonCase{2, 370, 360}, ButtonCase{3, 370, 440}),
                         NamedAsPrinted{});

TEST(AnswerPlate, TheDrawnPlateAndThePressAreaFollowTheAnswersLines) {
    const SpriteShape shape = real_catalogue().sprite(AnswerPlate::sprite)->shape;
    // Sub-image 0 is the plate for one line and 1 the plate for two; the "#" counts as the line
    // break.
    EXPECT_EQ(AnswerPlate::sub_image_for("Red wine"), 0);
    EXPECT_EQ(AnswerPlate::sub_image_for("Red#wine"), 1);
    struct Case {
        const char* answer;
        double dx;
        double dy;
        bool covered;
    };
    // Positions relative to the button: its plate starts 99 px left of it and
    // 24 px above, and is 48 px tall for one line, 72 for two.
    for (const Case& c :
         {Case{"Red wine", 0, 0, true}, Case{"Red wine", -99, -24, true}, Case{"Red wine", -100, 0, false},
          Case{"Red wine", 0, 23.5, true}, Case{"Red wine", 0, 24, false}, Case{"Red wine", 0, 40, false},
          Case{"Red#wine", 0, 40, true}, Case{"Red#wine", 0, 48, false}, Case{"Red wine", 158.5, 0, true},
          Case{"Red wine", 159, 0, false}}) {
        // The left and top edges belong to the plate, the right and bottom edges do not. From -99
        // the plate runs up to 159, and from -24 up to 24 for one line or 48 for two, so a press
        // 40 px below the button hits only the two-line plate.
        EXPECT_EQ(AnswerPlate::covers(shape, c.answer, c.dx, c.dy), c.covered)
            << c.answer << " at " << c.dx << "," << c.dy;
    }
}

TEST(AnswerPlate, AnAnswerWiderThanItsPlateOrOfThreeLinesIsAFaultAtItsLine) {
    // 10 px a character, on the real plate: 210 px of room, 21 characters.
    const SpriteShape shape = real_catalogue().sprite(AnswerPlate::sprite)->shape;
    // Pins the room on the plate, since the 21 and 22 character answers below are built around
    // exactly 210 px.
    ASSERT_EQ(AnswerPlate::text_room(shape), 210);
    // Counts bytes, which equals characters here because the test answers are plain ASCII.
    const TextMeasure ten_a_character = [](std::string_view line) { return 10.0 * line.size(); };
    struct Case {
        std::string answer;
        const char* fault;  // nullptr when it fits
    };
    const std::string fits(21, 'w');
    const std::string too_wide(22, 'w');
    // Exactly 210 px still fits and 220 does not. Lines are measured separately: "short#" with 21
    // letters after it is 27 characters long but passes, as its widest line is 210 px.
    for (const Case& c : {Case{fits, nullptr}, Case{too_wide, "is 220 px wide; its plate has room for 210"},
                          Case{"short#" + fits, nullptr}, Case{"short#" + too_wide, "is 220 px wide"},
                          Case{"one#two#three", "has 3 lines; an answer plate holds two at most"}}) {
        ChapterScript script;
        script.file = "chapter_04.txt";
        script.number = 4;
        ScriptEntry choice;
        choice.kind = EntryKind::choice;
        // The answer under test comes second, after one that fits, so the fault has to name that
        // answer's own line, 31, and not the line where the choice's answers begin.
        choice.options = {"Fine", c.answer};
        // Runs parallel to options: entry n is the script line of answer n, so the two must have
        // the same length.
        choice.option_lines = {30, 31};
        script.entries.push_back(choice);
        ScriptLibrary scripts;
        scripts.add(script);
        const std::vector<ScriptFault> faults = answers_off_their_plate(scripts, shape, ten_a_character);
        if (c.fault == nullptr) {
            // Calling front() here is sound although the vector is normally empty: gtest evaluates
            // the streamed message only when the expectation fails, and then there is at least one
            // fault.
            EXPECT_TRUE(faults.empty()) << c.answer << ": " << faults.front().to_string();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.answer;
        EXPECT_EQ(faults[0].file, "chapter_04.txt");
        EXPECT_EQ(faults[0].line, 31);
        // The table gives only part of the message, so the wording around it may change without
        // breaking this test.
        EXPECT_NE(faults[0].message.find(c.fault), std::string::npos) << faults[0].message;
    }
}

TEST(ConfirmLookButtonDrawing, PutsItsBlackPassRightOfAndAboveTheText) {
    Store store("0123456789abcdef0123456789abcdef");
    ConfirmLookButton button(store);
    button.on_create();
    DisplayList list("font_dialogue");
    button.on_draw(list);
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[0].name, "spr_button_confirm_look");
    EXPECT_EQ(list.commands()[0].x1, 520);
    EXPECT_EQ(list.commands()[0].y1, 300);
    // For a button at 520, 300 the black pass is at 523, 287 and the text at 522, 288. The answer
    // buttons shift their black pass to the left instead, so the two offsets are not
    // interchangeable.
    expect_text(list.commands()[1], 523, 287, "Confirm", "font_dialogue", CornerColours::flat(colours::black),
                784, 24);
    expect_text(list.commands()[2], 522, 288, "Confirm", "font_dialogue", CornerColours::standard(), 784, 24);
}

TEST(CurrentFont, ALabelRightAfterTheCardIsInTheTitleFontAndCarriesIntoTheNextTick) {
    LooseChapter chapter;
    chapter->chapter_number = "Chapter 02";
    chapter->chapter_title = "   Fair Test";
    DisplayList list("");
    draw_chapter_start(list, *chapter);
    // Starting a tick empties the commands, which is why only two are counted below, but keeps the
    // current font.
    list.begin_tick();
    chapter->speaker_key = "Chris";
    // With no line to show, draw_dialogue does nothing and so does not switch to the dialogue
    // font. With a line here, the label would come out in font_dialogue.
    chapter->shown_line = "";
    draw_dialogue(list, *chapter);
    draw_character(list, *chapter);
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.commands()[1].text, "Chris");
    EXPECT_EQ(list.commands()[1].name, "font_chapter_title");
}

TEST(CurrentFontAndOpacity, CarryFromTheDialogueBoxToTheObjectsDrawnAfterIt) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap();  // the choice frame: the question and three buttons
    // Ends the test if the taps did not reach the choice, because the count of texts further down
    // assumes three buttons.
    ASSERT_EQ(game.runtime().all<AnswerButton>().size(), 3u);
    // These pointers lead into the frame's own commands, so they are read before the game is
    // advanced again.
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == Kind::text) {
            texts.push_back(&command);
        }
    }
    // The question, then two passes for each of the three buttons.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0]->text, "Which app made the company's name?");
    // The buttons' texts share the question's font, which the dialogue box made current.
    for (const DrawCommand* text : texts) {
        EXPECT_EQ(text->name, "font_dialogue") << text->text;
    }
    // The box leaves the draw opacity at 1 for whatever draws a rectangle next.
    DisplayList after = game.frame();
    // A rectangle is given no opacity in its call, so it takes the list's current one and shows
    // what the frame left behind. It is drawn on a copy, which leaves the game's frame as it was.
    after.rectangle(0, 0, 10, 10, colours::black, false);
    EXPECT_EQ(after.commands().back().opacity, 1);
}

}  // namespace
}  // namespace velune::testing
