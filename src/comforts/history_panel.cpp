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
            switch (input.move) {
                case PanelMove::up:
                    scroll_by(line_spacing);
                    break;
                case PanelMove::down:
                    scroll_by(-line_spacing);
                    break;
                case PanelMove::page_up:
                    scroll_by(page());
                    break;
                case PanelMove::page_down:
                    scroll_by(-page());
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

double HistoryPanel::page() const {
    return list_bottom - list_top - line_spacing;
}

double HistoryPanel::content_height() {
    lay_out();
    return height_;
}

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
    drag_offset_ = offset_;
    dragged_ = false;
}

void HistoryPanel::pointer_moved(double y) {
    if (!drag_from_) {
        return;
    }
    // The list follows the finger: dragging down brings older lines into view.
    const double moved = y - *drag_from_;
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
    pointer_moved(y);
    const bool tap = !dragged_;
    drag_from_.reset();
    return tap;
}

void HistoryPanel::lay_out() {
    if (laid_out_revision_ == history_.revision()) {
        return;
    }
    lines_.clear();
    double y = 0;
    for (const HistoryEntry& entry : history_.entries()) {
        lay_out_entry(entry, y);
    }
    height_ = y;
    laid_out_revision_ = history_.revision();
}

void HistoryPanel::lay_out_entry(const HistoryEntry& entry, double& y) {
    const auto measure = [this](std::string_view piece) { return metrics_.width(font_dialogue, piece); };
    const auto add_wrapped = [&](std::string_view text, CornerColours colours, std::string_view mark = {}) {
        const double indent = mark.empty() ? 0 : measure(mark);
        if (!mark.empty()) {
            lines_.push_back(Line{y, text_x, std::string(mark), colours});
        }
        for (std::string& wrapped : wrap_text(text, text_width - indent, measure)) {
            lines_.push_back(Line{y, text_x + indent, std::move(wrapped), colours});
            y += line_spacing;
        }
    };
    switch (entry.kind) {
        case HistoryEntry::Kind::chapter: {
            if (y > 0) {
                y += gap_around_chapter;
            }
            const std::string title = plain_text(entry.title);
            lines_.push_back(Line{y, name_x, entry.text + (title.empty() ? "" : " \u00B7 " + title),
                                  CornerColours::diagonal(panel_colours::lamp, colours::white)});
            y += line_spacing + gap_around_chapter;
            return;
        }
        case HistoryEntry::Kind::line: {
            if (const CastRow* row = cast_ != nullptr ? cast_->find(entry.speaker) : nullptr) {
                lines_.push_back(Line{y, name_x, std::string(row->label),
                                      CornerColours::diagonal(row->colour_a, row->colour_b)});
                if (measure(row->label) > name_width) {
                    y += line_spacing;  // too long for the column: the line starts below it
                }
            }
            add_wrapped(entry.text, CornerColours::standard());
            break;
        }
        case HistoryEntry::Kind::question: {
            lines_.push_back(
                Line{y, name_x, std::string(choice_label), CornerColours::flat(panel_colours::lamp)});
            add_wrapped(entry.text, CornerColours::standard());
            if (entry.answer) {
                add_wrapped(plain_text(*entry.answer), CornerColours::flat(panel_colours::teal_neon),
                            answer_mark);
            }
            break;
        }
    }
    y += gap_after_entry;
}

void HistoryPanel::draw(Canvas& canvas) {
    lay_out();
    draw_panel_frame(canvas, heading, hint, metrics_.width(font_dialogue, hint));
    canvas.set_font(font_dialogue);
    const double view = list_bottom - list_top;
    if (lines_.empty()) {
        canvas.text(text_x, list_top, nothing_yet,
                    TextStyle{CornerColours::flat(colours::silver), 1, -1, -1});
        return;
    }
    offset_ = std::clamp(offset_, 0.0, most_offset());
    // The first pixel of the list at the top of the view.
    const double first = std::max(0.0, height_ - view) - offset_;
    for (const Line& line : lines_) {
        const double top = list_top + line.y - first;
        if (top < list_top - 0.5 || top + line_spacing > list_bottom + 0.5) {
            continue;
        }
        canvas.text(line.x, top, line.text, TextStyle{line.colours, 1, -1, -1});
    }
    if (height_ > view) {
        canvas.set_draw_opacity(0.25);
        canvas.round_rectangle(scroll_bar_x, list_top, scroll_bar_x + scroll_bar_width, list_bottom,
                               colours::silver, false);
        const double thumb = std::max(24.0, view * view / height_);
        const double thumb_top = list_top + (view - thumb) * (first / (height_ - view));
        canvas.set_draw_opacity(0.9);
        canvas.round_rectangle(scroll_bar_x, thumb_top, scroll_bar_x + scroll_bar_width, thumb_top + thumb,
                               colours::silver, false);
        canvas.set_draw_opacity(1);
    }
}

}  // namespace velune
