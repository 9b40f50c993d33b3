// What a chapter shows over its background picture, apart from the answer
// buttons: the chapter card, the dialogue box, and the speaker's portrait
// with its name label. These routines keep no state; what outlives a call is
// the canvas's current font and draw opacity.
#pragma once

#include "engine/canvas.h"
#include "story/dialogue_box_look.h"

namespace velune {

class ChapterObject;
struct CastRow;

inline constexpr std::string_view font_dialogue = "font_dialogue";
inline constexpr std::string_view font_chapter = "font_chapter";
inline constexpr std::string_view font_chapter_title = "font_chapter_title";

// The dialogue box, a rounded box across the top of the room at the opacity
// the player chose (see dialogue_box_look.h), and its text:
// wrapped at `dialogue_wrap_width` in the dialogue font, in rows
// `dialogue_line_spacing` apart from (`dialogue_text_x`, `dialogue_text_y`).
inline constexpr double dialogue_box_left = 1;
inline constexpr double dialogue_box_top = 1;
inline constexpr double dialogue_box_right = 799;
inline constexpr double dialogue_box_bottom = 124;
inline constexpr double dialogue_text_x = 16;
inline constexpr double dialogue_text_y = 24;
inline constexpr double dialogue_wrap_width = 775;
inline constexpr double dialogue_line_spacing = 24;
// The rows that lie wholly inside the box: four.
inline constexpr int dialogue_rows =
    static_cast<int>((dialogue_box_bottom - dialogue_text_y) / dialogue_line_spacing);

// The chapter card fills the room; the number and the title are written
// left-aligned from fixed points, each line of the title a line height of its
// font below the last. The title keeps `card_margin` clear of the room's
// right and bottom edges.
inline constexpr double card_number_x = 300;
inline constexpr double card_number_y = 130;
inline constexpr double card_title_x = 264;
inline constexpr double card_title_y = 230;
inline constexpr double card_margin = 16;
// Under the title each chapter's card shows its own plate, sub-image
// (chapter - 1): the place the chapter turns on, in the light of its mood.
// The sprite's origin lays it where it belongs when drawn at (0, 0).
inline constexpr std::string_view card_plate_sprite = "spr_card_plate";

void draw_chapter_start(Canvas& canvas, const ChapterObject& chapter);
// The box and its line, in the text layer.
void draw_dialogue(Canvas& canvas, const ChapterObject& chapter);
// A dialogue box as `look` says, over (left, top)-(right, bottom), with
// `line` in it as the box writes its line, its margins kept: the chapter's
// box, and a sample of it elsewhere. `shown_characters`: as many of the
// line's characters as have been typed out so far (-1: all of it).
void draw_dialogue_box(Canvas& canvas, const DialogueBoxLook& look, double left, double top, double right,
                       double bottom, std::string_view line, int shown_characters = -1);
// The speaker's portrait, and the name label in the text layer.
void draw_character(Canvas& canvas, const ChapterObject& chapter);
// The portrait alone; the speaker's row, or nothing for narration.
const CastRow* draw_portrait(Canvas& canvas, const ChapterObject& chapter);

// The two texts of a line as the dialogue box and the portrait draw them:
// the line itself, in the dialogue font, and the speaker's name label, in the
// canvas's current font; each over a dark outline at `outline_opacity`, if
// that is above 0.
void draw_dialogue_text(Canvas& canvas, std::string_view line, double outline_opacity = 0);
void draw_name_label(Canvas& canvas, const CastRow& row, double outline_opacity = 0);

}  // namespace velune
