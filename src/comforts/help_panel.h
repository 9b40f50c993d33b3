// The help panel: every key and control on one panel over the room, a word
// on the bar of icons beside the room, and a Settings control that opens the
// settings in its place. Any other press or key closes it.
#pragma once

#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/text_metrics.h"

namespace velune {

class HelpPanel {
  public:
    explicit HelpPanel(TextMetrics& metrics) : metrics_(metrics) {}

    bool is_open() const { return open_; }
    void open() { open_ = true; }
    void close() {
        open_ = false;
        pointer_on_settings_ = false;
    }

    bool settings_at(double x, double y) const { return open_ && settings_control.contains(x, y); }
    // The pointer (not a finger) has moved here: over Settings, it lights it.
    void pointer_moved(double x, double y) { pointer_on_settings_ = settings_at(x, y); }

    void draw(Canvas& canvas);

    static constexpr double first_row_y = 82;
    static constexpr double row_spacing = 26;
    static constexpr double keys_x = 36;
    static constexpr double action_x = 400;
    // In the heading's band, at its right, finger-sized.
    static constexpr Area settings_control{624, 16, 764, 64};

  private:
    TextMetrics& metrics_;
    bool open_ = false;
    bool pointer_on_settings_ = false;
};

}  // namespace velune
