#include "story/empty_chapter_hint.h"

#include <cmath>

#include "content/script_library.h"
#include "core/store.h"
#include "engine/canvas.h"
#include "engine/format_number.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

// Room for four rows of the dialogue font.
constexpr double panel_left = 150, panel_top = 168, panel_right = 650, panel_bottom = 312;

// Whether pressing X, which adds one, reaches chapter 1 in a few presses: not
// from a fraction, nor from a number so far below that adding one leaves it
// as it is.
bool x_reaches_a_chapter(double chapter) {
    return chapter == std::floor(chapter) && chapter >= 1 - ScriptLibrary::chapter_count && chapter < 1;
}

}  // namespace

EmptyChapterHint::EmptyChapterHint(const Store& store) : Object("empty_chapter_hint"), store_(store) {}

std::string EmptyChapterHint::text() const {
    const std::string saved = "The saved chapter is " + format_number(store_.current_chapter);
    if (x_reaches_a_chapter(store_.current_chapter)) {
        return saved + ", and there is no such chapter.\nPress X to move it up, then Backspace and Continue.";
    }
    return saved +
           ", and there is no such chapter; X cannot bring it to one.\nPress Backspace, then New game to "
           "start from chapter 1.";
}

void EmptyChapterHint::on_draw(Canvas& canvas) {
    canvas.background(card_background);
    canvas.set_draw_opacity(0.75);
    canvas.round_rectangle(panel_left, panel_top, panel_right, panel_bottom, colours::blue, false);
    // The opacity stays set on the canvas, so without this reset the outline would be drawn at
    // 0.75 too.
    canvas.set_draw_opacity(1);
    canvas.round_rectangle(panel_left, panel_top, panel_right, panel_bottom, colours::silver, true);
    canvas.set_font(font_dialogue);
    // The text starts 20 inside the panel and wraps at 650 - 150 - 40 = 460, which leaves 20 on
    // the right as well.
    canvas.text(
        panel_left + 20, panel_top + 22, text(),
        TextStyle{CornerColours::standard(), 1, panel_right - panel_left - 40, dialogue_line_spacing});
}

}  // namespace velune
