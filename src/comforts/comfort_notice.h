// A short notice of what a comfort key or the bar changed where nothing else
// on the screen shows it: the sound switched, self-voicing turned on or off,
// auto-forward's pause made longer or shorter. A small plate in the panels'
// design stands just under the dialogue box for a second and a half and then
// fades; a newer notice takes its place at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/text_metrics.h"

namespace velune {

class ComfortNotice {
  public:
    explicit ComfortNotice(TextMetrics& metrics) : metrics_(metrics) {}

    // On show from this tick.
    void show(std::string_view text, std::int64_t tick);
    // The text on show at this tick, if any.
    std::optional<std::string_view> shown(std::int64_t tick) const;
    // How opaque the plate is at this tick: 1 until it fades, 0 once gone.
    double opacity(std::int64_t tick) const;
    void draw(Canvas& canvas, std::int64_t tick) const;
    // How many ticks after this one draw the same as it, with no new notice.
    std::int64_t quiet_ticks_ahead(std::int64_t tick) const;

    static constexpr std::int64_t held_ticks = 90;  // a second and a half
    static constexpr std::int64_t fade_ticks = 20;
    static constexpr double top = 136;  // clear of the dialogue box
    static constexpr double height = 42;
    static constexpr double padding = 22;  // either side of the text

  private:
    TextMetrics& metrics_;
    std::string text_;
    std::optional<std::int64_t> shown_at_;
};

}  // namespace velune
