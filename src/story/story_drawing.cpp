/*
 * Puts a chapter's card, dialogue and speaker on the canvas, reading the chapter without changing
 * it. The boxed line and the bare line both pass through one helper that works out margins and
 * wrap width, so they land on the same spot, and outlined text shares a second helper. Font is
 * canvas state: the card and the line set theirs, while the name label takes whichever font is
 * current, so what was drawn before it matters. Opacity is canvas state too, and the box puts it
 * back to 1.
 */
#include "story/story_drawing.h"

#include "content/script_library.h"
#include "engine/text_layout.h"
#include "story/cast_table.h"
#include "story/chapter_object.h"

namespace velune {

namespace {

// The outline under a line on a faded box: the night sky's deepest blue,
// a room pixel out all round.
constexpr Colour outline_colour = Colour::from_hex(0x0B0F2A);
// The eight neighbours of (0, 0), which itself is left out because the text covers it; an outlined
// text therefore costs nine draws.
constexpr double outline_offsets[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                         {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// The text, over its outline if it has one.
void outlined_text(Canvas& canvas, double x, double y, std::string_view text, const TextStyle& style,
                   double outline_opacity) {
    if (outline_opacity > 0) {
        // Copying the style keeps wrap width, spacing and shown characters, so the outline breaks
        // its rows and stops typing exactly where the text does.
        TextStyle outline = style;
        outline.colours = CornerColours::flat(outline_colour);
        outline.opacity = outline_opacity;
        for (const auto& offset : outline_offsets) {
            canvas.text(x + offset[0], y + offset[1], text, outline);
        }
    }
    canvas.text(x, y, text, style);
}

// A box's line in the dialogue font, in the chapter's box's margins,
// wherever the box stands.
void write_in_box(Canvas& canvas, double left, double top, double right, std::string_view line,
                  double outline_opacity, int shown_characters = -1) {
    // For the chapter's box this is (799 - 1) - 775 = 23. A sample box 400 wide then wraps at 377,
    // with its text 15 in from the left and 23 down.
    const double right_margin = (dialogue_box_right - dialogue_box_left) - dialogue_wrap_width;
    canvas.set_font(font_dialogue);
    outlined_text(canvas, left + (dialogue_text_x - dialogue_box_left),
                  top + (dialogue_text_y - dialogue_box_top), line,
                  TextStyle{CornerColours::standard(), 1, (right - left) - right_margin,
                            dialogue_line_spacing, shown_characters},
                  outline_opacity);
}

}  // namespace

void draw_chapter_start(Canvas& canvas, const ChapterObject& chapter) {
    const int number = chapter.script().number;
    // A chapter number outside the range gets no plate, but its number and title are still
    // written.
    if (number >= 1 && number <= ScriptLibrary::chapter_count) {
        canvas.sprite(SpriteDraw{.sprite = std::string(card_plate_sprite), .sub_image = number - 1});
    }
    const TextStyle card_text{CornerColours::standard(), 1, -1, -1};
    canvas.set_font(font_chapter);
    canvas.text(card_number_x, card_number_y, hash_to_line_breaks(chapter.chapter_number), card_text);
    canvas.set_font(font_chapter_title);
    canvas.text(card_title_x, card_title_y, hash_to_line_breaks(chapter.chapter_title), card_text);
}

void draw_dialogue(Canvas& canvas, const ChapterObject& chapter) {
    // An empty line means no box at all, as on the end picture.
    if (chapter.shown_line.empty()) {
        return;
    }
    const OnLayer text(canvas, DrawLayer::text);
    draw_dialogue_box(canvas, chapter.box_look(), dialogue_box_left, dialogue_box_top, dialogue_box_right,
                      dialogue_box_bottom, chapter.shown_line, chapter.line_characters_shown());
}

void draw_dialogue_box(Canvas& canvas, const DialogueBoxLook& look, double left, double top, double right,
                       double bottom, std::string_view line, int shown_characters) {
    canvas.set_draw_opacity(look.box_opacity());
    canvas.round_rectangle(left, top, right, bottom, colours::blue, false);
    // Only the blue is faded; the silver and whatever is drawn next need full opacity.
    canvas.set_draw_opacity(1);
    canvas.round_rectangle(left, top, right, bottom, colours::silver, true);
    write_in_box(canvas, left, top, right, line, look.outline_opacity(), shown_characters);
}

void draw_dialogue_text(Canvas& canvas, std::string_view line, double outline_opacity) {
    write_in_box(canvas, dialogue_box_left, dialogue_box_top, dialogue_box_right, line, outline_opacity);
}

void draw_character(Canvas& canvas, const ChapterObject& chapter) {
    // The portrait goes down before the switch to the text layer, and without a cast row there is
    // no label.
    if (const CastRow* row = draw_portrait(canvas, chapter)) {
        const OnLayer text(canvas, DrawLayer::text);
        draw_name_label(canvas, *row, chapter.box_look().outline_opacity());
    }
}

const CastRow* draw_portrait(Canvas& canvas, const ChapterObject& chapter) {
    const CastRow* row = chapter.cast().find(chapter.speaker_key);
    if (row != nullptr) {
        canvas.sprite(SpriteDraw{row->portrait, chapter.portrait_image, row->portrait_x, row->portrait_y});
    }
    return row;
}

void draw_name_label(Canvas& canvas, const CastRow& row, double outline_opacity) {
    outlined_text(canvas, name_label_x, name_label_y, row.label,
                  TextStyle{CornerColours::diagonal(row.colour_a, row.colour_b), 1, -1, -1}, outline_opacity);
}

}  // namespace velune
