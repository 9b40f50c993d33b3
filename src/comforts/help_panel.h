// The help panel: every key and control on one panel over the room, and a
// word on the bar of icons beside the room. Any press or key closes it.
#pragma once

#include "engine/canvas.h"
#include "engine/text_metrics.h"

namespace velune {

class HelpPanel {
  public:
    explicit HelpPanel(TextMetrics& metrics) : metrics_(metrics) {}

    bool is_open() const { return open_; }
    void open() { open_ = true; }
    void close() { open_ = false; }

    void draw(Canvas& canvas);

    static constexpr double first_row_y = 82;
    static constexpr double row_spacing = 28;
    static constexpr double keys_x = 36;
    static constexpr double action_x = 400;

  private:
    TextMetrics& metrics_;
    bool open_ = false;
};

}  // namespace velune
