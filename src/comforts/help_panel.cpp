/*
 * Draws the help panel back to front: the shared frame, the controls, the rows of key_guide() and
 * the note under the last row. Each control is drawn from the same rectangle that settings_at()
 * and hide_box_at() test, so moving one moves both what is seen and what is pressed. Which control
 * is lit comes from the last pointer_moved().
 */
#include "comforts/help_panel.h"

#include "comforts/key_guide.h"
#include "comforts/panel_style.h"
#include "screens/control_highlight.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

constexpr std::string_view heading = "Keys and controls";
constexpr std::string_view hint = "Any key or tap: back";
constexpr std::string_view settings_label = "Settings";
constexpr std::string_view hide_box_label = "Hide box";
constexpr double hint_gap = 16;
constexpr std::string_view bar_note = "On a wide screen the icons beside the story do the same.";

// The label is centred by its width in font_dialogue, so the canvas must already be set to that
// font.
void draw_button(Canvas& canvas, TextMetrics& metrics, const Area& button, std::string_view label, bool lit) {
    canvas.round_rectangle(button.left, button.top, button.right - 1, button.bottom - 1,
                           panel_colours::plate_light, false);
    canvas.round_rectangle(button.left, button.top, button.right - 1, button.bottom - 1, colours::silver,
                           true);
    canvas.text(button.centre_x() - metrics.width(font_dialogue, label) / 2, button.top + 12, label,
                TextStyle{});
    if (lit) {
        draw_area_highlight(canvas, button);
    }
}

}  // namespace

void HelpPanel::draw(Canvas& canvas) {
    if (!open_) {
        return;
    }
    // The hint stands left of the controls.
    const double controls_left = offers_hiding_ ? hide_box_control.left : settings_control.left;
    // The hint ends 16 pixels before the leftmost control shown: at 492 with the Hide box control,
    // at 628 without it.
    draw_panel_frame(canvas, heading, hint, metrics_.width(font_dialogue, hint), controls_left - hint_gap);
    canvas.set_font(font_dialogue);
    draw_button(canvas, metrics_, settings_control, settings_label, pointer_on_settings_);
    if (offers_hiding_) {
        draw_button(canvas, metrics_, hide_box_control, hide_box_label, pointer_on_hide_);
    }
    // The note follows the rows: 13 of them end at 82 + 13 * 26 = 420, which puts it at 424, and
    // each row added moves it 26 lower.
    double y = first_row_y;
    for (const KeyGuideRow& row : key_guide()) {
        canvas.text(keys_x, y, row.keys, TextStyle{CornerColours::flat(panel_colours::lamp), 1, -1, -1});
        canvas.text(action_x, y, row.action, TextStyle{});
        y += row_spacing;
    }
    canvas.text(keys_x, y + 4, bar_note, TextStyle{CornerColours::flat(colours::silver), 1, -1, -1});
}

}  // namespace velune
