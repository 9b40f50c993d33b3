/*
 * Lays out, draws and works the settings panel. Input comes in through take(), which moves the
 * focus or calls press(); press() has the table row step the value, hands the change to the host,
 * and reads the host's values back through show(). Every show() rebuilds the rows and controls by
 * lay_out(), so references into them do not outlast it, and the focus is kept as an index. The
 * side last used, lower or raise, is remembered separately, so that moving up and down stays in
 * one column. open() or show() must come before drawing or input, because until then there are no
 * controls.
 */
#include "comforts/settings_panel.h"

#include <algorithm>

#include "comforts/panel_style.h"
#include "screens/control_highlight.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

constexpr std::string_view heading = "Settings";
constexpr std::string_view hint = "O, Escape or Back: back to the game";
constexpr std::string_view back_label = "Back";
// Where a row's line of text stands below the row's top, to sit in the
// middle of its controls.
constexpr double text_drop = 12;
constexpr double meter_height = 4;
constexpr double hint_gap = 16;
constexpr std::string_view sample_line = "Seen through the box.";

using Kind = SettingsControl::Kind;

// Decides both the layout and the control: a switch gets one control that turns it over, other
// settings a lower and a raise control.
bool is_switch(Setting setting) {
    return row_of(setting).kind == SettingKind::on_off;
}

}  // namespace

// The side is set before the layout and the focus put on row 0 after it, since focus_side()
// searches the controls that show() has just built. A pointer position left from the last time is
// dropped.
void SettingsPanel::open(const SettingValues& values) {
    side_ = Kind::raise;
    hovered_.reset();
    show(values);
    focus_ = 0;
    focus_side(Kind::raise);
}

// Pointer events are dealt with in the first switch and return there; keys and pad buttons go on
// to the moves below. Moves also act on a held key's repeats, but confirm and close stand after
// the repeats() test, so holding the key does not turn a switch over and over.
Fate SettingsPanel::take(const PlayerInput& input, PanelHost& host) {
    const InputEvent& event = input.event;
    switch (event.kind) {
        case InputEvent::Kind::key_down:
        case InputEvent::Kind::pad_button:
            break;
        case InputEvent::Kind::press:
            // A press that hits no control is still taken, so it does nothing.
            if (const auto control = control_at(event.x, event.y)) {
                press(*control, host);
            }
            return Fate::taken;
        case InputEvent::Kind::motion:
            // Touch motion leaves the hover light alone. Pointer motion off the controls passes an
            // empty optional, which puts the light out.
            if (!event.by_touch) {
                hover(control_at(event.x, event.y));
            }
            return Fate::taken;
        case InputEvent::Kind::release:
            return Fate::passed;
        default:
            return Fate::taken;
    }
    const auto speak_focus = [&] { host.speak(focused_text()); };
    switch (input.move) {
        case PanelMove::up:
        case PanelMove::down:
            // The focus is spoken even when it could not move, at the first row or on Back.
            focus_row(input.move == PanelMove::up ? -1 : 1);
            speak_focus();
            return Fate::taken;
        case PanelMove::next:
        case PanelMove::previous:
            focus_next(input.move == PanelMove::next ? 1 : -1);
            speak_focus();
            return Fate::taken;
        case PanelMove::left:
        case PanelMove::right: {
            const bool right = input.move == PanelMove::right;
            const SettingsControl focus_now = focused();
            if (focus_now.kind == Kind::turn_over) {
                // Right for on, Left for off: a switch already there stays.
                if (is_on(*focus_now.setting) != right) {
                    press(focused_index(), host);
                }
            } else if (focus_now.kind != Kind::back) {
                // The focus goes to the matching control first, so one key both chooses the side
                // and changes the value. press() then speaks the result, which is why
                // speak_focus() is not called here.
                focus_side(right ? Kind::raise : Kind::lower);
                press(focused_index(), host);
            }
            return Fate::taken;
        }
        default:
            break;
    }
    if (input.repeats()) {
        return Fate::taken;
    }
    if (input.move == PanelMove::confirm) {
        press(focused_index(), host);
    } else if (input.asks_for(PlayerAction::settings)) {
        host.close(*this);
    }
    return Fate::taken;
}

// The index must be one of controls_, as from control_at() or focused_index(): focus() ignores one
// out of range, but the lookup after it does not check.
void SettingsPanel::press(std::size_t control, PanelHost& host) {
    focus(control);
    // A copy, because show() below clears and refills controls_ while pressed.setting is still
    // needed after it.
    const SettingsControl pressed = controls_[control];
    if (pressed.kind == Kind::back) {
        host.close(*this);
        return;
    }
    const SettingRow& row = row_of(*pressed.setting);
    // A switch ignores the direction, so turn_over can share the +1 of raise.
    const double stepped = row.stepped(value(row.setting), pressed.kind == Kind::lower ? -1 : 1);
    // At either end the step gives the same value back, as with volume 100 raised, and the host is
    // not asked to change anything.
    if (stepped != value(row.setting)) {
        host.change_setting(row.setting, stepped);
    }
    // The panel takes the values the host now holds, not the one it asked for. This has to come
    // before the speaking, which reads values_.
    show(host.setting_values());
    if (pressed.setting != Setting::self_voicing) {
        host.speak(focused_text());  // the voice says itself when it comes on
    }
}

// The controls can become fewer when the platform's offers change, so the focus is pulled back to
// the last one. Back is always laid out, so the size is at least 1 and the subtraction cannot
// wrap.
void SettingsPanel::show(const SettingValues& values) {
    values_ = values;
    lay_out();
    focus_ = std::min(focus_, controls_.size() - 1);
}

// Rebuilds rows_ and then controls_ from values_. The controls are added row by row, left before
// right, with Back at the end; focus_next() and the search in focus_row() depend on that order,
// and draw() finds Back as the last one.
void SettingsPanel::lay_out() {
    std::vector<Setting> shown;
    for (const SettingRow& row : setting_rows) {
        if (row.on_panel() && values_.offers(row)) {
            shown.push_back(row.setting);
        }
    }
    rows_.clear();
    // While all the settings fit, each has a row of its own in the table's order. The crowded
    // layout below is used only beyond most_rows.
    if (std::ssize(shown) <= most_rows) {
        for (const Setting setting : shown) {
            rows_.push_back({setting, static_cast<int>(rows_.size()), 0, false});
        }
    } else {
        // With all nine settings offered, the five that have a value take rows 0 to 4. The four
        // switches follow in pairs, on rows 5 and 6.
        int row = 0;
        for (const Setting setting : shown) {
            if (!is_switch(setting)) {
                rows_.push_back({setting, row++, 0, false});
            }
        }
        std::vector<Setting> switches;
        std::copy_if(shown.begin(), shown.end(), std::back_inserter(switches), is_switch);
        for (std::size_t i = 0; i < switches.size(); i += 2) {
            // An odd switch at the end has no partner, so it is not marked as sharing and gets the
            // full-width control.
            const bool pair = i + 1 < switches.size();
            rows_.push_back({switches[i], row, 0, pair});
            if (pair) {
                rows_.push_back({switches[i + 1], row, 1, true});
            }
            ++row;
        }
    }
    // One past the last row, which place_of() gives as the row of Back. Reading it from the last
    // entry works because row numbers never fall along rows_.
    row_count_ = rows_.empty() ? 0 : rows_.back().row + 1;
    controls_.clear();
    // The right edge of all the controls: 470 + 2 * 48 + 150 = 716.
    const double right = lower_x + 2 * control_size + value_width;
    for (const PlacedSetting& placed : rows_) {
        const double top = first_row_top + placed.row * row_spacing;
        const double bottom = top + control_size;
        const Setting setting = placed.setting;
        if (is_switch(setting) && placed.shares_its_row) {
            // The first switch of a pair runs from 230 to 380, the second from 716 - 150 = 566 to
            // 716, which leaves room for the second label at 410.
            const double left = placed.column == 0 ? first_shared_switch_x : right - shared_switch_width;
            controls_.push_back(
                {Kind::turn_over, setting, Area{left, top, left + shared_switch_width, bottom}});
        } else if (is_switch(setting)) {
            controls_.push_back({Kind::turn_over, setting, Area{lower_x, top, right, bottom}});
        } else {
            controls_.push_back({Kind::lower, setting, Area{lower_x, top, lower_x + control_size, bottom}});
            // The value stands between the two controls: lower ends at 518 and raise starts at 518
            // + 150 = 668.
            const double raise_x = lower_x + control_size + value_width;
            controls_.push_back({Kind::raise, setting, Area{raise_x, top, raise_x + control_size, bottom}});
        }
    }
    // The rows leave no room below them: Back goes to the heading's band.
    controls_.push_back(
        {Kind::back, std::nullopt, Area{right - back_width, back_top, right, back_top + control_size}});
}

// The setting must have a row on the panel, as those of controls_ do; the search result is used
// without a check.
const SettingsPanel::PlacedSetting& SettingsPanel::placed(Setting setting) const {
    return *std::find_if(rows_.begin(), rows_.end(),
                         [setting](const PlacedSetting& row) { return row.setting == setting; });
}

int SettingsPanel::place_of(std::size_t control) const {
    const SettingsControl& found = controls_[control];
    return found.setting ? placed(*found.setting).row : row_count_;
}

// Areas are tried in layout order and the first that holds the point wins.
std::optional<std::size_t> SettingsPanel::control_at(double x, double y) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].area.contains(x, y)) {
            return i;
        }
    }
    return std::nullopt;
}

// A full-width switch and Back belong to neither side and leave side_ as it was. So going down
// from a raise control across a switch arrives at the next raise control. In a shared row the left
// switch counts as lower and the right one as raise.
void SettingsPanel::focus(std::size_t control) {
    if (control < controls_.size()) {
        focus_ = control;
        const SettingsControl& focused = controls_[control];
        if (focused.kind == Kind::lower || focused.kind == Kind::raise) {
            side_ = focused.kind;
        } else if (focused.setting && placed(*focused.setting).shares_its_row) {
            side_ = placed(*focused.setting).column == 0 ? Kind::lower : Kind::raise;
        }
    }
}

void SettingsPanel::focus_next(int controls) {
    const auto count = static_cast<int>(controls_.size());
    // Signed arithmetic, with count added because % keeps the sign: with 15 controls, one back
    // from 0 is -1, then 14, which is Back. Going through focus() also brings side_ up to date.
    focus(static_cast<std::size_t>(((static_cast<int>(focus_) + controls) % count + count) % count));
}

// Zero rows is a useful call too: it picks the control again within the same row, after
// focus_side() has changed the side.
void SettingsPanel::focus_row(int rows) {
    const int row = std::clamp(place_of(focus_) + rows, 0, row_count_);  // Back's row last
    // On a row of two controls, the one on the side the focus was on.
    const auto on_the_side = [this](const SettingsControl& control) {
        // A row with two controls has just one that matches side_, while a lone switch or Back
        // matches on either side, so every row has a control to land on.
        if (control.kind == Kind::lower || control.kind == Kind::raise) {
            return control.kind == side_;
        }
        if (control.setting && placed(*control.setting).shares_its_row) {
            return (placed(*control.setting).column == 0) == (side_ == Kind::lower);
        }
        return true;
    };
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (place_of(i) == row && on_the_side(controls_[i])) {
            focus_ = i;
            return;
        }
    }
}

void SettingsPanel::focus_side(Kind side) {
    side_ = side;
    focus_row(0);
}

// A setting that is no switch answers false without its value being looked up as one.
bool SettingsPanel::is_on(Setting setting) const {
    return is_switch(setting) && values_.preferences.on(setting);
}

std::string SettingsPanel::row_text(Setting setting) const {
    const SettingRow& row = row_of(setting);
    return std::string(row.label) + " " + row.shown(value(setting));
}

// Uses the spoken form, where row_text() uses the one on the panel: a pause factor of 1.25 is said
// as "1.25 times normal" but shown with the multiplication sign.
std::string SettingsPanel::focused_text() const {
    const SettingsControl& control = focused();
    if (!control.setting) {
        return std::string(back_label);
    }
    return row_of(*control.setting).said(value(*control.setting));
}

// The index is checked because hovered_ is kept when lay_out() rebuilds the controls, and may then
// lie past their end.
bool SettingsPanel::previews_box() const {
    const auto on_the_row = [this](std::optional<std::size_t> control) {
        return control && *control < controls_.size() && controls_[*control].setting == Setting::box_opacity;
    };
    return on_the_row(focus_) || on_the_row(hovered_);
}

// Needs the opacity row to be on the panel, which previews_box() has established when draw() gets
// here. The sample runs from 458 - 222 = 236 to 470 - 12 = 458, level with the row's controls.
Area SettingsPanel::box_preview() const {
    const int row = placed(Setting::box_opacity).row;
    const double top = first_row_top + row * row_spacing - (preview_height - control_size) / 2;
    const double right = lower_x - preview_gap;
    return Area{right - preview_width, top, right, top + preview_height};
}

void SettingsPanel::draw_box_preview(Canvas& canvas, std::optional<int> picture) const {
    const Area area = box_preview();
    // The picture as it is under the box's left end, at the room's top.
    if (picture) {
        canvas.background_part(*picture, 0, 0, area.right - area.left, area.bottom - area.top, area.left,
                               area.top);
    } else {
        canvas.rectangle(area.left, area.top, area.right, area.bottom, colours::black, false);
    }
    const double inset = dialogue_box_left;  // as far in as the box stands from the room's edge
    // The look comes from values_, so the sample follows each change of opacity as soon as show()
    // has run.
    draw_dialogue_box(canvas, values_.preferences.box_look(), area.left + inset, area.top + inset,
                      area.right - inset, area.top + preview_box_height, sample_line);
    canvas.set_draw_opacity(0.5);
    canvas.rectangle(area.left, area.top, area.right, area.bottom, colours::silver, true);
    // Put back to full, or what is drawn next would also come out at half opacity.
    canvas.set_draw_opacity(1);
}

// Goes from back to front: frame, labels and values, controls, the lights of focus and hover, and
// last the sample of the box. It changes nothing on the panel, so the input methods must have
// settled the focus and values before it.
void SettingsPanel::draw(Canvas& canvas, std::optional<int> picture) {
    const Area& back = controls_.back().area;
    draw_panel_frame(canvas, heading, hint, metrics_.width(font_dialogue, hint), back.left - hint_gap);
    canvas.set_font(font_dialogue);
    const TextStyle plain{};
    const TextStyle lamp{CornerColours::flat(panel_colours::lamp), 1, -1, -1};
    const auto centred = [&](const Area& area, std::string_view text, const TextStyle& style) {
        // Measured in the same font that is set on the canvas above; with two different fonts the
        // text would stand off centre.
        canvas.text(area.centre_x() - metrics_.width(font_dialogue, text) / 2, area.top + text_drop, text,
                    style);
    };
    const auto button = [&](const Area& area, bool lit) { draw_panel_button(canvas, area, lit); };
    for (const PlacedSetting& placed : rows_) {
        const SettingRow& row = row_of(placed.setting);
        const double top = first_row_top + placed.row * row_spacing;
        canvas.text(placed.column == 0 ? label_x : second_label_x, top + text_drop, row.label, plain);
        if (is_switch(row.setting)) {
            continue;  // its control shows its value
        }
        const Area value_area{lower_x + control_size, top, lower_x + control_size + value_width,
                              top + control_size};
        centred(value_area, row.shown(value(row.setting)), lamp);
        if (row.words == SettingWords::percent) {
            // How loud, or how opaque.
            const double percent = value(row.setting);
            const double left = value_area.left + 16;
            const double right = value_area.right - 16;
            const double meter_top = value_area.bottom - 8;
            canvas.set_draw_opacity(0.3);
            canvas.rectangle(left, meter_top, right, meter_top + meter_height, colours::silver, false);
            canvas.set_draw_opacity(1);
            if (percent > 0) {
                // The meter is 118 wide, from 534 to 652, so at 70 percent the bright part is 82.6
                // long. The fill relies on values from 0 to 100.
                canvas.rectangle(left, meter_top, left + (right - left) * percent / 100,
                                 meter_top + meter_height, panel_colours::teal_neon, false);
            }
        }
    }
    for (const SettingsControl& control : controls_) {
        switch (control.kind) {
            case Kind::lower:
                button(control.area, false);
                centred(control.area, "\u2212", plain);
                break;
            case Kind::raise:
                button(control.area, false);
                centred(control.area, "+", plain);
                break;
            case Kind::turn_over: {
                // The state shows twice, in the lit button and in the word on it, "On" or "Off".
                const bool on = is_on(*control.setting);
                button(control.area, on);
                // Deep violet on the lit teal, for contrast.
                centred(control.area, row_of(*control.setting).shown(value(*control.setting)),
                        on ? TextStyle{CornerColours::flat(panel_colours::plate), 1, -1, -1} : plain);
                break;
            }
            case Kind::back:
                button(control.area, false);
                centred(control.area, back_label, plain);
                break;
        }
    }
    draw_area_highlight(canvas, controls_[focus_].area);
    // The focused control already has its light, so hovering over it adds no second one.
    if (hovered_ && *hovered_ != focus_ && *hovered_ < controls_.size()) {
        draw_area_highlight(canvas, controls_[*hovered_].area, ControlLight::hover);
    }
    if (previews_box()) {
        draw_box_preview(canvas, picture);
    }
}

}  // namespace velune
