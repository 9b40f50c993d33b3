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
constexpr double hint_gap = 16;
constexpr std::string_view bar_note = "On a wide screen the icons beside the story do the same.";

}  // namespace

void HelpPanel::draw(Canvas& canvas) {
    if (!open_) {
        return;
    }
    // The hint stands left of the Settings control.
    draw_panel_frame(canvas, heading, hint, metrics_.width(font_dialogue, hint),
                     settings_control.left - hint_gap);
    canvas.set_font(font_dialogue);
    const Area& button = settings_control;
    canvas.round_rectangle(button.left, button.top, button.right - 1, button.bottom - 1,
                           panel_colours::plate_light, false);
    canvas.round_rectangle(button.left, button.top, button.right - 1, button.bottom - 1, colours::silver,
                           true);
    canvas.text(button.centre_x() - metrics_.width(font_dialogue, settings_label) / 2, button.top + 12,
                settings_label, TextStyle{});
    if (pointer_on_settings_) {
        draw_area_highlight(canvas, button);
    }
    double y = first_row_y;
    for (const KeyGuideRow& row : key_guide()) {
        canvas.text(keys_x, y, row.keys, TextStyle{CornerColours::flat(panel_colours::lamp), 1, -1, -1});
        canvas.text(action_x, y, row.action, TextStyle{});
        y += row_spacing;
    }
    canvas.text(keys_x, y + 4, bar_note, TextStyle{CornerColours::flat(colours::silver), 1, -1, -1});
}

}  // namespace velune
