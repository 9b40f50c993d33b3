// The help panel: every key and control on one panel over the room, a word
// on the bar of icons beside the room, a Settings control that opens the
// settings in its place and, in the story, a Hide box control that puts the
// box out of sight (the way in for touch). Any other press or key closes it.
#pragma once

#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/text_metrics.h"

namespace velune {

class HelpPanel {
  public:
    explicit HelpPanel(TextMetrics& metrics) : metrics_(metrics) {}

    bool is_open() const { return open_; }
    // `offers_hiding`: whether the box is there to hide, and so the control.
    void open(bool offers_hiding) {
        open_ = true;
        offers_hiding_ = offers_hiding;
    }
    void close() {
        open_ = false;
        pointer_on_settings_ = false;
        pointer_on_hide_ = false;
    }

    bool settings_at(double x, double y) const { return open_ && settings_control.contains(x, y); }
    bool hide_box_at(double x, double y) const {
        return open_ && offers_hiding_ && hide_box_control.contains(x, y);
    }
    // The pointer (not a finger) has moved here: over a control, it lights it.
    void pointer_moved(double x, double y) {
        pointer_on_settings_ = settings_at(x, y);
        pointer_on_hide_ = hide_box_at(x, y);
    }

    void draw(Canvas& canvas);

    static constexpr double first_row_y = 82;
    static constexpr double row_spacing = 26;
    static constexpr double keys_x = 36;
    static constexpr double action_x = 400;
    // In the heading's band, at its right, finger-sized.
    static constexpr Area settings_control{644, 16, 764, 64};
    static constexpr Area hide_box_control{508, 16, 628, 64};

  private:
    TextMetrics& metrics_;
    bool open_ = false;
    bool offers_hiding_ = false;
    bool pointer_on_settings_ = false;
    bool pointer_on_hide_ = false;
};

}  // namespace velune
