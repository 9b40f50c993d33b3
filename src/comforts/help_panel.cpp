/*
 * Shows the controls as a list worded for keys or for touch, speaks the same list, and lets the
 * next fresh key or press end the panel. open() settles beforehand which wording is used and
 * whether the second button is offered, and take(), draw() and spoken_text() go by what it stored.
 * take() closes the panel before it hands the host an action, so that whatever the action opens
 * does not come up over the help. Pointer moves only set the flags that light the buttons at the
 * next draw.
 */
#include "comforts/help_panel.h"

#include "comforts/control_bar.h"
#include "comforts/key_guide.h"
#include "comforts/panel_style.h"
#include "comforts/touch_guide.h"
#include "screens/control_highlight.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

constexpr std::string_view heading = "Keys and controls";
constexpr std::string_view hint = "Any key or tap: back";
constexpr std::string_view touch_heading = "Touch controls";
constexpr std::string_view touch_hint = "Tap anywhere: back";
constexpr std::string_view settings_label = "Settings";
constexpr std::string_view hide_box_label = "Hide box";
constexpr double hint_gap = 16;
constexpr std::string_view bar_note = "The icons beside the story do the same.";
constexpr std::string_view touch_bar_note = "Hold an icon beside the story to see its name.";
// The bar's icons in the list, a little smaller than in the bar, before their names.
constexpr double guide_icon_size = 22;
constexpr double guide_icon_gap = 8;

// The canvas must already be set to font_dialogue, since the label is centred by its width in that
// font: on the settings control, 644 to 764, a label 100 wide starts at 704 - 50 = 654. The
// highlight comes last, over button and label.
void draw_button(Canvas& canvas, TextMetrics& metrics, const Area& button, std::string_view label, bool lit) {
    draw_panel_button(canvas, button, false);
    canvas.text(button.centre_x() - metrics.width(font_dialogue, label) / 2, button.top + 12, label,
                TextStyle{});
    if (lit) {
        draw_area_highlight(canvas, button, ControlLight::hover);
    }
}

}  // namespace

Fate HelpPanel::take(const PlayerInput& input, PanelHost& host) {
    const InputEvent& event = input.event;
    switch (event.kind) {
        case InputEvent::Kind::key_down:
        case InputEvent::Kind::pad_button:
            // A key still held from opening the help must not shut it again, so its repeats are
            // swallowed.
            if (input.repeats()) {
                return Fate::taken;
            }
            host.close(*this);
            // A key goes by whether the host can hide the box at this moment, while the button
            // goes by what open() was told.
            if (input.asks_for(PlayerAction::settings)) {
                host.take(PlayerAction::settings);
            } else if (input.asks_for(PlayerAction::hide_box) && host.box_can_hide()) {
                host.take(PlayerAction::hide_box);
            }
            return Fate::taken;
        case InputEvent::Kind::press: {
            // A press on neither control just closes the panel. With a hit, the control's area
            // goes to the host along with the action.
            const bool settings = settings_control.contains(event.x, event.y);
            const bool hide = hide_box_at(event.x, event.y);
            host.close(*this);
            if (settings) {
                host.take(PlayerAction::settings, settings_control);
            } else if (hide) {
                host.take(PlayerAction::hide_box, hide_box_control);
            }
            return Fate::taken;
        }
        case InputEvent::Kind::motion:
            if (!event.by_touch) {
                pointer_on_settings_ = settings_control.contains(event.x, event.y);
                pointer_on_hide_ = hide_box_at(event.x, event.y);
            }
            return Fate::passed;
        case InputEvent::Kind::wheel:
            // Nothing here scrolls, but the wheel must not act on what lies under the panel.
            return Fate::taken;
        default:
            return Fate::passed;
    }
}

void HelpPanel::draw(Canvas& canvas, const PanelHost&) {
    // The hint stands left of the controls.
    const double controls_left = offers_hiding_ ? hide_box_control.left : settings_control.left;
    const std::string_view shown_hint = by_touch_ ? touch_hint : hint;
    // The last argument keeps the hint clear of the buttons: 508 - 16 = 492 with the hiding
    // control, 644 - 16 = 628 without it.
    draw_panel_frame(canvas, by_touch_ ? touch_heading : heading, shown_hint,
                     metrics_.width(font_dialogue, shown_hint), controls_left - hint_gap);
    canvas.set_font(font_dialogue);
    draw_button(canvas, metrics_, settings_control, settings_label, pointer_on_settings_);
    if (offers_hiding_) {
        draw_button(canvas, metrics_, hide_box_control, hide_box_label, pointer_on_hide_);
    }
    const TextStyle way_style{CornerColours::flat(panel_colours::lamp), 1, -1, -1};
    double y = first_row_y;
    if (by_touch_) {
        for (const TouchGuideRow& row : touch_guide()) {
            double way_x = keys_x;
            if (row.icon) {
                SpriteDraw icon;
                icon.sprite = std::string(ControlBar::sprite_of(*row.icon));
                // The speaker as it stands with the sound on, not struck out.
                icon.sub_image = *row.icon == BarControl::sound ? 1 : 0;
                // Half the icon's size is added to each coordinate, giving 36 + 11 = 47 across.
                // The sprite shrinks to 22 / 28, about 0.79, and the words start at 36 + 22 + 8 =
                // 66, against 36 in a row without an icon.
                icon.x = keys_x + guide_icon_size / 2;
                icon.y = y + guide_icon_size / 2;
                icon.x_scale = icon.y_scale = guide_icon_size / ControlBar::icon_art_size;
                canvas.sprite(icon);
                way_x += guide_icon_size + guide_icon_gap;
            }
            canvas.text(way_x, y, row.way, way_style);
            canvas.text(action_x, y, row.does, TextStyle{});
            y += row_spacing;
        }
    } else {
        for (const KeyGuideRow& row : key_guide()) {
            canvas.text(keys_x, y, row.keys, way_style);
            canvas.text(action_x, y, row.action, TextStyle{});
            y += row_spacing;
        }
    }
    // By now y is past the last row, so the note follows a guide of any length: after ten rows it
    // stands at 82 + 260 + 4 = 346.
    canvas.text(keys_x, y + 4, by_touch_ ? touch_bar_note : bar_note,
                TextStyle{CornerColours::flat(colours::silver), 1, -1, -1});
}

std::string HelpPanel::spoken_text() const {
    std::string spoken = std::string(by_touch_ ? touch_heading : heading) + ".";
    // The full stop is added here, so a guide row that ended in one would get two.
    const auto add = [&spoken](std::string_view way, std::string_view does) {
        spoken += " ";
        spoken += way;
        spoken += ": ";
        spoken += does;
        spoken += ".";
    };
    if (by_touch_) {
        for (const TouchGuideRow& row : touch_guide()) {
            add(row.way, row.does);
        }
    } else {
        for (const KeyGuideRow& row : key_guide()) {
            add(row.keys, row.action);
        }
    }
    spoken += " ";
    spoken += by_touch_ ? touch_hint : hint;
    spoken += ".";
    return spoken;
}

}  // namespace velune
