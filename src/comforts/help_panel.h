// The help panel: every key and control on one panel over the room, a word
// on the bar of icons beside the room (to a player who last touched the
// screen, what a finger does and the icons by their names instead of keys), a Settings control that opens the
// settings in its place and, in the story, a Hide box control that puts the
// box out of sight (the way in for touch). Any other press, key or button
// closes it; the keys for the settings and for hiding the box do as its
// controls do. The pointer (not a finger) lights the control it is over, and
// still moves on to the rooms.
#pragma once

#include "comforts/panel.h"
#include "engine/text_metrics.h"

namespace velune {

class HelpPanel final : public Panel {
  public:
    explicit HelpPanel(TextMetrics& metrics) : metrics_(metrics) {}

    // As it opens. `offers_hiding`: whether the box is there to hide, and so
    // the control; `by_touch`: whether the player's last press was a finger's.
    void open(bool offers_hiding, bool by_touch) {
        offers_hiding_ = offers_hiding;
        by_touch_ = by_touch;
        pointer_on_settings_ = false;
        pointer_on_hide_ = false;
    }

    Fate take(const PlayerInput& input, PanelHost& host) override;
    void draw(Canvas& canvas, const PanelHost& host) override;
    std::string_view trace_event() const override { return "help"; }
    // What self-voicing says as it opens: the heading, each row as it reads
    // ("H, Page Up: the history."), and the way back.
    std::string spoken_text() const;

    static constexpr double first_row_y = 82;
    static constexpr double row_spacing = 26;
    static constexpr double keys_x = 36;
    static constexpr double action_x = 400;
    // In the heading's band, at its right, finger-sized.
    static constexpr Area settings_control{644, 16, 764, 64};
    static constexpr Area hide_box_control{508, 16, 628, 64};

  private:
    bool hide_box_at(double x, double y) const { return offers_hiding_ && hide_box_control.contains(x, y); }

    TextMetrics& metrics_;
    bool offers_hiding_ = false;
    bool by_touch_ = false;
    bool pointer_on_settings_ = false;
    bool pointer_on_hide_ = false;
};

}  // namespace velune
