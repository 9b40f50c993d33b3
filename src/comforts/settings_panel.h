// The settings panel: a row for each setting of the table the player may
// change while playing (comforts/setting_table.h: the music's and the
// effects' volumes, auto-forward's pause, self-voicing, whether skip goes on
// through lines not read before, where the platform can switch it, full
// screen, and the dialogue box's opacity), in the table's order,
// each with its value in words and finger-sized controls to change it, and
// a Back control in the heading's band. It lays the controls out, keeps
// which one has the focus and which one the pointer is over, and draws
// them; the comforts carry out what a control asks for and show the panel
// the values that follow. While the opacity row has the focus or the
// pointer, a sample of the dialogue box at that opacity stands beside it,
// over a strip of the room's picture from where the box stands.
//
// On the panel stack it takes every input but the keys of the whole game:
// the arrows (and the pad) move between the rows and change the row's
// value, Tab and Shift+Tab go from control to control, Return, Space and the
// pad's A press the focused one, and its own key and the pad's Back close it
// (as Escape and the pad's B close every panel). A press works the control
// under it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "comforts/panel.h"
#include "comforts/panel_style.h"
#include "comforts/preferences.h"
#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/text_metrics.h"

namespace velune {

// What the rows show: the preferences, with the live values of auto-forward,
// self-voicing and the screen, and whether the platform can switch full screen.
struct SettingValues {
    Preferences preferences;
    bool offers_full_screen = false;
    bool offers_scene_dissolve = false;

    // Whether the platform offers what the setting needs.
    bool offers(const SettingRow& row) const {
        switch (row.needs) {
            case SettingNeeds::screen_switch:
                return offers_full_screen;
            case SettingNeeds::presentation:
                return offers_scene_dissolve;
            case SettingNeeds::nothing:
                break;
        }
        return true;
    }
};

struct SettingsControl {
    // A volume, the pause or the box's opacity has a lower and a raise
    // control; a switch one control that turns it over.
    enum class Kind { lower, raise, turn_over, back };
    Kind kind;
    std::optional<Setting> setting;  // nothing for Back
    Area area;
};

class SettingsPanel final : public Panel {
  public:
    explicit SettingsPanel(TextMetrics& metrics) : metrics_(metrics) {}

    // As it opens: these values, with the focus on the first row's raise control.
    void open(const SettingValues& values);
    // The values after a change.
    void show(const SettingValues& values);
    const SettingValues& values() const { return values_; }

    const std::vector<SettingsControl>& controls() const { return controls_; }
    std::optional<std::size_t> control_at(double x, double y) const;
    const SettingsControl& focused() const { return controls_[focus_]; }
    std::size_t focused_index() const { return focus_; }
    // Up and Down: the focus to the row before or after, on the control of
    // the same side; it stays at either end. Back counts as the last row.
    void focus_row(int rows);
    // Left and Right: the focus to the row's lower or raise control.
    void focus_side(SettingsControl::Kind side);
    // Tab and Shift+Tab: the next or the one before in reading order,
    // wrapping round at either end.
    void focus_next(int controls);
    void focus(std::size_t control);
    // The control under the pointer, lit as the focused one is.
    void hover(std::optional<std::size_t> control) { hovered_ = control; }

    // Whether a switch's row is on.
    bool is_on(Setting setting) const;
    // The row as the player reads it: "Music 70 %".
    std::string row_text(Setting setting) const;
    // What self-voicing says for the focused control.
    std::string focused_text() const;

    // Whether the sample of the box is on show, and where.
    bool previews_box() const;
    Area box_preview() const;

    Fate take(const PlayerInput& input, PanelHost& host) override;
    void draw(Canvas& canvas, const PanelHost& host) override { draw(canvas, host.room_picture()); }
    std::string_view trace_event() const override { return "settings"; }

    // `picture`: the room's picture, for the sample of the box to stand on.
    void draw(Canvas& canvas, std::optional<int> picture = std::nullopt);

    static constexpr double first_row_top = 76;
    static constexpr double row_spacing = 54;
    static constexpr double control_size = 48;  // a finger, at a density of 1
    static constexpr double label_x = 36;
    static constexpr double lower_x = 470;
    static constexpr double value_width = 150;
    static constexpr double back_width = 132;
    // Back stands in the heading's band, at the right of the rows' controls.
    static constexpr double back_top = 15;
    // The sample of the box: between the opacity row's label and its
    // controls, within the row's own height, a box of one line over the
    // picture.
    static constexpr double preview_width = 222;
    static constexpr double preview_height = control_size;
    static constexpr double preview_box_height = control_size;
    static constexpr double preview_gap = 12;  // from the row's controls
    // Rows beyond what the panel holds one under the other: then the rows
    // with a value stand first, and the switches two to a row, each half
    // with its label and a narrower switch.
    static constexpr int most_rows =
        static_cast<int>((panel_bottom - panel_margin - first_row_top - control_size) / row_spacing) + 1;
    static constexpr double first_shared_switch_x = 230;
    static constexpr double second_label_x = 410;
    static constexpr double shared_switch_width = value_width;

  private:
    // The control pressed: what it asks of the host, then the values that follow.
    void press(std::size_t control, PanelHost& host);
    void lay_out();
    double value(Setting setting) const { return values_.preferences.value(setting); }
    void draw_box_preview(Canvas& canvas, std::optional<int> picture) const;
    int place_of(std::size_t control) const;  // the row it stands in, counted from the top

    // A setting as it stands on the panel.
    struct PlacedSetting {
        Setting setting;
        int row;     // counted from the top
        int column;  // 0, or 1 for the second of two switches sharing a row
        bool shares_its_row;
    };
    const PlacedSetting& placed(Setting setting) const;

    TextMetrics& metrics_;
    SettingValues values_;
    std::vector<PlacedSetting> rows_;
    int row_count_ = 0;
    std::vector<SettingsControl> controls_;
    std::size_t focus_ = 0;
    SettingsControl::Kind side_ = SettingsControl::Kind::raise;
    std::optional<std::size_t> hovered_;
};

}  // namespace velune
