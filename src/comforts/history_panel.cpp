/*
 * Lays the reading history out as one block of placed lines per entry and shows the stretch that a
 * scroll offset picks. The offset counts pixels up from the newest end: 0 is the newest,
 * most_offset() the oldest. take() turns keys, wheel and drags into changes of it, and draw() asks
 * lines_in_view() what to show and where. Whatever needs heights goes through lay_out(), which
 * works only when the history's revision has changed. The pointers from lines_in_view() lead into
 * the blocks, so they must not be kept across a new layout.
 */
#include "comforts/history_panel.h"

#include <algorithm>
#include <cmath>

#include "comforts/panel_style.h"
#include "comforts/spoken_text.h"
#include "engine/text_layout.h"
#include "story/cast_table.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

constexpr double gap_after_entry = 8;
constexpr double gap_around_chapter = 10;
constexpr std::string_view heading = "History";
constexpr std::string_view hint = "H, Escape or a tap: back to the story";
constexpr std::string_view nothing_yet = "Nothing has been read yet.";
constexpr std::string_view choice_label = "Choice";
constexpr std::string_view answer_mark = "\u00BB ";  // a right-pointing double angle
constexpr double scroll_bar_x = 770;
constexpr double scroll_bar_width = 4;

}  // namespace

HistoryPanel::HistoryPanel(const ReadingHistory& history, TextMetrics& metrics, const CastTable* cast)
    : history_(history), metrics_(metrics), cast_(cast) {}

// Only the scroll and an unfinished drag are reset; the blocks stay laid out from one opening to
// the next.
void HistoryPanel::open() {
    offset_ = 0;
    drag_from_.reset();
}

Fate HistoryPanel::take(const PlayerInput& input, PanelHost& host) {
    const InputEvent& event = input.event;
    switch (event.kind) {
        case InputEvent::Kind::key_down:
        case InputEvent::Kind::pad_button:
            if (input.asks_for(PlayerAction::settings) && !input.repeats()) {
                host.take(PlayerAction::settings);  // in the history's place
                return Fate::taken;
            }
            // The moves act on repeats too, so a held arrow keeps scrolling; closing, in the
            // default case, needs a fresh press.
            switch (input.move) {
                case PanelMove::up:
                    scroll_by(line_spacing);
                    break;
                case PanelMove::down:
                    scroll_by(-line_spacing);
                    break;
                case PanelMove::page_up:
                    scroll_page(1);
                    break;
                case PanelMove::page_down:
                    scroll_page(-1);
                    break;
                case PanelMove::first:
                    scroll_to_oldest();
                    break;
                case PanelMove::last:
                    scroll_to_newest();
                    break;
                default:
                    if ((input.move == PanelMove::confirm || input.asks_for(PlayerAction::history)) &&
                        !input.repeats()) {
                        host.close(*this);
                    }
                    break;
            }
            return Fate::taken;
        case InputEvent::Kind::press:
            pointer_down(event.y);
            return Fate::taken;
        case InputEvent::Kind::release:
            // A release with no press taken here, such as that of a press made before the panel
            // opened, is passed on.
            if (!pointer_is_down()) {
                return Fate::passed;
            }
            if (pointer_up(event.y)) {
                host.close(*this);
            }
            return Fate::taken;
        case InputEvent::Kind::motion:
            pointer_moved(event.y);
            return Fate::taken;
        case InputEvent::Kind::wheel:
            // At the newest end a notch down has nothing left to scroll and closes the panel.
            // Elsewhere a wheel_y of 1 moves 72 pixels, three lines, towards the older entries.
            if (event.wheel_y < 0 && at_newest()) {
                host.close(*this);
            } else {
                scroll_by(event.wheel_y * wheel_notch);
            }
            return Fate::taken;
        default:
            return Fate::passed;
    }
}

// Works from the lines really in view, so the kept line lands exactly at the other edge. With the
// top line at 78, a page up scrolls 456 - 24 - 78 = 354, which puts that line at 432, its foot on
// the list's bottom edge.
void HistoryPanel::scroll_page(int direction) {
    const std::vector<std::pair<const Line*, double>> in_view = lines_in_view();
    if (in_view.empty()) {
        return;
    }
    scroll_by(direction > 0 ? list_bottom - line_spacing - in_view.front().second
                            : list_top - in_view.back().second);
}

// Measured from start(), so the gap above a chapter that comes first does not count: a chapter of
// 44 followed by a one-row line of 32 gives 76 - 10 = 66.
double HistoryPanel::content_height() {
    lay_out();
    return blocks_.empty() ? 0 : blocks_.back().top + blocks_.back().height - start();
}

// Zero while everything fits the view of 378 pixels; a content of 1000 can scroll by 622.
double HistoryPanel::most_offset() {
    return std::max(0.0, content_height() - (list_bottom - list_top));
}

void HistoryPanel::scroll_by(double pixels) {
    offset_ = std::clamp(offset_ + pixels, 0.0, most_offset());
}

void HistoryPanel::scroll_to_oldest() {
    offset_ = most_offset();
}

void HistoryPanel::pointer_down(double y) {
    drag_from_ = y;
    // Each move is reckoned from this offset, not from the last move, so a finger that overshoots
    // an end and comes back finds the list where it was.
    drag_offset_ = offset_;
    dragged_ = false;
}

void HistoryPanel::pointer_moved(double y) {
    if (!drag_from_) {
        return;
    }
    // The list follows the finger: dragging down brings older lines into view.
    const double moved = y - *drag_from_;
    // Less than 8 pixels still counts as a tap. Once past that, it stays a drag even if the finger
    // returns to where it began, so its release does not close the panel.
    if (std::abs(moved) >= drag_threshold) {
        dragged_ = true;
    }
    if (dragged_) {
        offset_ = std::clamp(drag_offset_ + moved, 0.0, most_offset());
    }
}

bool HistoryPanel::pointer_up(double y) {
    if (!drag_from_) {
        return false;
    }
    // The release counts as a last move, since it may be further away than the last motion
    // reported.
    pointer_moved(y);
    const bool tap = !dragged_;
    drag_from_.reset();
    return tap;
}

// Keeps block n standing for entry n of the history: blocks go at the front, the last one is
// redone, new ones are added at the end.
void HistoryPanel::lay_out() {
    if (laid_out_revision_ == history_.revision()) {
        return;
    }
    const std::deque<HistoryEntry>& entries = history_.entries();
    // The oldest go as the history keeps within its limit.
    while (!blocks_.empty() && first_laid_ < history_.dropped()) {
        // The tops of the remaining blocks are not moved; start() takes up the difference. With
        // first_laid_ at 0 and dropped() at 2, two blocks go.
        blocks_.pop_front();
        ++first_laid_;
    }
    if (blocks_.empty()) {
        first_laid_ = history_.dropped();
    } else {
        // The newest laid out may have changed since: a question answered.
        const double top = blocks_.back().top;
        // It keeps its top, and as no block follows it yet, a new height displaces nothing.
        blocks_.back() = laid_out(entries[blocks_.size() - 1], top);
    }
    for (std::size_t entry = blocks_.size(); entry < entries.size(); ++entry) {
        const double top = blocks_.empty() ? 0 : blocks_.back().top + blocks_.back().height;
        blocks_.push_back(laid_out(entries[entry], top));
    }
    laid_out_revision_ = history_.revision();
}

// Here y runs down from the entry's own top, and lay_out() supplies where that top stands. A line
// that fills one row takes 24 + 8 = 32 pixels.
HistoryPanel::Block HistoryPanel::laid_out(const HistoryEntry& entry, double top) const {
    Block block;
    block.top = top;
    double y = 0;
    const auto measure = [this](std::string_view piece) { return metrics_.width(font_dialogue, piece); };
    const auto add_wrapped = [&](std::string_view text, CornerColours colours, std::string_view mark = {}) {
        const double indent = mark.empty() ? 0 : measure(mark);
        if (!mark.empty()) {
            // The mark shares the first row, and all the wrapped rows are indented by its width: a
            // mark 14 wide leaves 546 of the 560 pixels, starting at 210.
            block.lines.push_back(Line{y, text_x, std::string(mark), colours});
        }
        for (std::string& wrapped : wrap_text(text, text_width - indent, measure)) {
            block.lines.push_back(Line{y, text_x + indent, std::move(wrapped), colours});
            y += line_spacing;
        }
    };
    switch (entry.kind) {
        case HistoryEntry::Kind::chapter: {
            // Apart from what comes before it, unless it comes first.
            block.gap = gap_around_chapter;
            y = block.gap;
            const std::string title = plain_text(entry.title);
            block.lines.push_back(Line{y, name_x, entry.text + (title.empty() ? "" : " \u00B7 " + title),
                                       CornerColours::diagonal(panel_colours::lamp, colours::white)});
            block.height = y + line_spacing + gap_around_chapter;
            return block;
        }
        case HistoryEntry::Kind::line: {
            // Without a cast, or with a speaker it does not know, the text stands alone, in the
            // same column as always.
            if (const CastRow* row = cast_ != nullptr ? cast_->find(entry.speaker) : nullptr) {
                block.lines.push_back(Line{y, name_x, std::string(row->label),
                                           CornerColours::diagonal(row->colour_a, row->colour_b)});
                // A label 170 wide would run from 36 to 206, into the text that starts at 196.
                if (measure(row->label) > name_width) {
                    y += line_spacing;  // too long for the column: the line starts below it
                }
            }
            add_wrapped(entry.text, CornerColours::standard());
            break;
        }
        case HistoryEntry::Kind::question: {
            // y is not advanced after the label, so the question's first row stands beside it. An
            // unanswered question ends there until lay_out() redoes it.
            block.lines.push_back(
                Line{y, name_x, std::string(choice_label), CornerColours::flat(panel_colours::lamp)});
            add_wrapped(entry.text, CornerColours::standard());
            if (entry.answer) {
                add_wrapped(plain_text(*entry.answer), CornerColours::flat(panel_colours::teal_neon),
                            answer_mark);
            }
            break;
        }
    }
    block.height = y + gap_after_entry;
    return block;
}

std::vector<std::pair<const HistoryPanel::Line*, double>> HistoryPanel::lines_in_view() {
    lay_out();
    // The content may have become shorter since the offset was set, as old entries went.
    offset_ = std::clamp(offset_, 0.0, most_offset());
    // For a content of 1000, offset 0 puts the view's top 622 below start(), and offset 622 puts
    // it at start(). A content shorter than the view starts at the top of the list.
    const double view = list_bottom - list_top;
    // The first pixel of the list at the top of the view, in the blocks' measure.
    const double first = start() + std::max(0.0, content_height() - view) - offset_;
    std::vector<std::pair<const Line*, double>> in_view;
    // The blocks in view, from the first that ends below the view's top.
    auto block = std::partition_point(blocks_.begin(), blocks_.end(),
                                      [&](const Block& laid) { return laid.top + laid.height <= first; });
    for (; block != blocks_.end() && block->top < first + view; ++block) {
        for (const Line& line : block->lines) {
            const double top = list_top + block->top + line.y - first;
            // Half a pixel of slack keeps a line that sits on an edge from being lost to rounding.
            if (top >= list_top - 0.5 && top + line_spacing <= list_bottom + 0.5) {
                in_view.emplace_back(&line, top);
            }
        }
    }
    return in_view;
}

void HistoryPanel::draw(Canvas& canvas) {
    lay_out();
    draw_panel_frame(canvas, heading, hint, metrics_.width(font_dialogue, hint));
    canvas.set_font(font_dialogue);
    const double view = list_bottom - list_top;
    if (blocks_.empty()) {
        canvas.text(text_x, list_top, nothing_yet,
                    TextStyle{CornerColours::flat(colours::silver), 1, -1, -1});
        return;
    }
    for (const auto& [line, top] : lines_in_view()) {
        canvas.text(line->x, top, line->text, TextStyle{line->colours, 1, -1, -1});
    }
    const double height = content_height();
    if (height > view) {
        // Turns the offset, counted from the newest end, into the distance from the oldest, as the
        // thumb runs from the top.
        const double scrolled = std::max(0.0, height - view) - offset_;
        canvas.set_draw_opacity(0.25);
        canvas.round_rectangle(scroll_bar_x, list_top, scroll_bar_x + scroll_bar_width, list_bottom,
                               colours::silver, false);
        // For a height of 1000 the thumb is 378 * 378 / 1000, about 143, and at the newest end it
        // runs from about 313 to 456. The floor of 24 keeps it visible in a very long history.
        const double thumb = std::max(24.0, view * view / height);
        const double thumb_top = list_top + (view - thumb) * (scrolled / (height - view));
        canvas.set_draw_opacity(0.9);
        canvas.round_rectangle(scroll_bar_x, thumb_top, scroll_bar_x + scroll_bar_width, thumb_top + thumb,
                               colours::silver, false);
        // The opacity belongs to the canvas, so it is put back for whatever is drawn next.
        canvas.set_draw_opacity(1);
    }
}

}  // namespace velune
