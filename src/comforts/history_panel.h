// The history panel: the run's history laid out over the room, each speaker's
// name in its label colours beside the line, narration without a name, each
// question with the answer chosen, a heading for each chapter; newest at the
// bottom. It scrolls by the wheel, the arrow and page keys and by dragging,
// and opens scrolled to the end. Lines are laid out here, measured with the
// platform's fonts, and drawn one by one, only those wholly inside the list.
//
// On the panel stack it takes every input but the keys of the whole game:
// the arrows, the page keys, Home and End, the pad and the wheel scroll it;
// a tap, its own key, Return, Space, the pad's A and the wheel down at the
// newest end close it (as Escape and the pad's B close every panel); the
// settings' key opens the settings in its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "comforts/panel.h"
#include "comforts/reading_history.h"
#include "engine/canvas.h"
#include "engine/text_metrics.h"
#include "story/cast_table.h"

namespace velune {

class HistoryPanel final : public Panel {
  public:
    // The cast, if given, names the speakers of the lines in their label colours.
    HistoryPanel(const ReadingHistory& history, TextMetrics& metrics, const CastTable* cast = nullptr);

    // As it opens: scrolled to the newest entry.
    void open();

    Fate take(const PlayerInput& input, PanelHost& host) override;
    void draw(Canvas& canvas, const PanelHost& /*host*/) override { draw(canvas); }
    std::string_view trace_event() const override { return "history"; }

    // Positive moves towards older entries. Stops at either end.
    void scroll_by(double pixels);
    void scroll_to_oldest();
    void scroll_to_newest() { offset_ = 0; }
    bool at_newest() const { return offset_ <= 0; }
    double page() const;
    // How far the list is scrolled up from its newest end, in room pixels.
    double offset() const { return offset_; }
    double most_offset();

    // Dragging: a press, moves, a release. The release says whether the
    // pointer stayed put (a tap) rather than dragging the list.
    void pointer_down(double y);
    void pointer_moved(double y);
    bool pointer_up(double y);
    bool pointer_is_down() const { return drag_from_.has_value(); }

    void draw(Canvas& canvas);

    static constexpr double line_spacing = 24;
    static constexpr double list_top = 78;
    static constexpr double list_bottom = 456;
    static constexpr double name_x = 36;
    static constexpr double name_width = 150;
    static constexpr double text_x = 196;
    static constexpr double text_width = 560;
    static constexpr double wheel_notch = 3 * line_spacing;
    static constexpr double drag_threshold = 8;

  private:
    struct Line {
        double y = 0;  // from the top of the whole list
        double x = 0;
        std::string text;
        CornerColours colours = CornerColours::standard();
    };

    void lay_out();
    void lay_out_entry(const HistoryEntry& entry, double& y);
    double content_height();

    const ReadingHistory& history_;
    TextMetrics& metrics_;
    const CastTable* cast_;
    double offset_ = 0;
    std::optional<double> drag_from_;
    double drag_offset_ = 0;
    bool dragged_ = false;
    std::vector<Line> lines_;
    double height_ = 0;
    std::optional<std::uint64_t> laid_out_revision_;
};

}  // namespace velune
