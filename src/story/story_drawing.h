// What a chapter shows over its background picture, apart from the answer
// buttons: the chapter card, the dialogue box, and the speaker's portrait
// with its name label. These routines keep no state; what outlives a call is
// the canvas's current font and draw opacity.
#pragma once

#include "engine/canvas.h"

namespace velune {

class ChapterObject;

inline constexpr std::string_view font_dialogue = "font_dialogue";
inline constexpr std::string_view font_chapter = "font_chapter";
inline constexpr std::string_view font_chapter_title = "font_chapter_title";

inline constexpr double dialogue_text_x = 16;
inline constexpr double dialogue_text_y = 24;
inline constexpr double dialogue_wrap_width = 775;
inline constexpr double dialogue_line_spacing = 24;

void draw_chapter_start(Canvas& canvas, const ChapterObject& chapter);
void draw_dialogue(Canvas& canvas, const ChapterObject& chapter);
void draw_character(Canvas& canvas, const ChapterObject& chapter);

}  // namespace velune
