// The history panel: the run's history laid out over the room, each speaker's
// name in its label colours beside the line, narration without a name, each
// question with the answer chosen, a heading for each chapter; newest at the
// bottom. It scrolls by the wheel, the arrow and page keys and by dragging,
// and opens scrolled to the end. Lines are laid out here, measured with the
// platform's fonts, and drawn one by one, only those wholly inside the list.
// Each entry is laid out once, when it first comes to be shown (the newest
// again when its answer comes), so that opening the history costs the same
// however long it is.
//
// On the panel stack it takes every input but the keys of the whole game:
// the arrows, the page keys, Home and End, the pad and the wheel scroll it;
// a tap, its own key, Return, Space, the pad's A and the wheel down at the
// newest end close it (as Escape and the pad's B close every panel); the
// settings' key opens the settings in its place.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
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
    // A page towards the older entries (+1) or the newer (-1), keeping one
    // line of the page before in view: the line wholly in view at the top
    // comes to the bottom, or the one at the bottom to the top.
    void scroll_page(int direction);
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
        double y = 0;  // from the top of its entry
        double x = 0;
        std::string text;
        CornerColours colours = CornerColours::standard();
    };
    // One entry laid out.
    struct Block {
        double top = 0;  // from a start that stays put as the oldest entries go
        double gap = 0;  // at its top, left out where it comes first
        double height = 0;
        std::vector<Line> lines;
    };

    // Lays out what was added or changed since the last time.
    void lay_out();
    Block laid_out(const HistoryEntry& entry, double top) const;
    // Where the list's first line stands in the blocks' measure.
    double start() const { return blocks_.empty() ? 0 : blocks_.front().top + blocks_.front().gap; }
    double content_height();
    // The lines wholly inside the list as it is scrolled, top to bottom,
    // each with where its top stands in room pixels.
    std::vector<std::pair<const Line*, double>> lines_in_view();

    const ReadingHistory& history_;
    TextMetrics& metrics_;
    const CastTable* cast_;
    double offset_ = 0;
    std::optional<double> drag_from_;
    double drag_offset_ = 0;
    bool dragged_ = false;
    std::deque<Block> blocks_;
    std::uint64_t first_laid_ = 0;  // the history's count of the first block's entry
    std::optional<std::uint64_t> laid_out_revision_;
};

}  // namespace velune
