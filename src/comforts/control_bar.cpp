#include "comforts/control_bar.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "comforts/panel_style.h"
#include "engine/room.h"

namespace velune {

namespace {

// Around and between the icons, as shares of an icon's side.
constexpr double edge_share = 0.06;
constexpr double usual_gap_share = 0.3;
constexpr double least_gap_share = 0.1;
constexpr double badge_gap_share = 0.4;
constexpr double corner_margin = 8;

// The label that names an icon: a small plate of the panels' design.
constexpr std::string_view label_font = "font_dialogue";
constexpr double label_estimate_per_character = 11;
constexpr double label_height = 34;
constexpr double label_text_height = 22;
constexpr double label_padding = 12;
constexpr double label_gap = 6;

// The badge's sub-images.
constexpr int badge_auto = 0;
constexpr int badge_skip = 1;

void draw_badges(Canvas& canvas, const BarState& state, double centre_x, double top, double scale,
                 double step) {
    for (const int badge : {badge_skip, badge_auto}) {
        if ((badge == badge_skip && !state.skip) || (badge == badge_auto && !state.auto_forward)) {
            continue;
        }
        SpriteDraw sprite;
        sprite.sprite = std::string(ControlBar::badge_sprite);
        sprite.sub_image = badge;
        sprite.x = centre_x;
        sprite.y = top + ControlBar::badge_art_height * scale / 2;
        sprite.x_scale = scale;
        sprite.y_scale = scale;
        canvas.sprite(sprite);
        top += step;
    }
}

}  // namespace

namespace {

// Each icon's sprite, its name and what it asks for.
struct BarIcon {
    BarControl control;
    std::string_view sprite;
    std::string_view label;
    PlayerAction action;
};

constexpr BarIcon bar_icons[] = {
    {BarControl::history, "spr_bar_history", "History", PlayerAction::history},
    {BarControl::auto_forward, "spr_bar_auto", "Auto", PlayerAction::auto_forward},
    {BarControl::skip, "spr_bar_skip", "Skip", PlayerAction::skip},
    {BarControl::voice, "spr_bar_voice", "Voice", PlayerAction::self_voicing},
    {BarControl::sound, "spr_bar_sound", "Sound", PlayerAction::sound},
    {BarControl::help, "spr_bar_help", "Help", PlayerAction::help},
};

const BarIcon& icon_of(BarControl control) {
    for (const BarIcon& icon : bar_icons) {
        if (icon.control == control) {
            return icon;
        }
    }
    return bar_icons[std::size(bar_icons) - 1];
}

}  // namespace

std::string_view ControlBar::sprite_of(BarControl control) {
    return icon_of(control).sprite;
}

std::string_view ControlBar::label_of(BarControl control) {
    return icon_of(control).label;
}

PlayerAction ControlBar::action_of(BarControl control) {
    return icon_of(control).action;
}

Fate ControlBar::take(const PlayerInput& input, PanelHost& host) {
    const InputEvent& event = input.event;
    switch (event.kind) {
        case InputEvent::Kind::motion:
            pointed_ = event.by_touch ? std::nullopt : control_at(event.x, event.y);
            return Fate::passed;
        case InputEvent::Kind::press: {
            held_.reset();
            if (!host.in_story()) {
                return Fate::passed;
            }
            if (resume_ && resume_->contains(event.x, event.y) && host.bar_state().resume) {
                host.take(PlayerAction::resume);
                return Fate::taken;
            }
            const std::optional<BarControl> control = control_at(event.x, event.y);
            if (!control) {
                return Fate::passed;
            }
            if (event.by_touch) {
                held_ = Hold{*control, host.now()};  // it acts as the finger lifts
            } else {
                host.take(action_of(*control));
            }
            return Fate::taken;
        }
        case InputEvent::Kind::release:
            if (held_) {
                const Hold hold = *held_;
                held_.reset();
                // Lifted on the icon it went down on, before it was named.
                if (control_at(event.x, event.y) == hold.control &&
                    host.now() - hold.since < long_press_ticks && host.in_story()) {
                    host.take(action_of(hold.control));
                }
            }
            return Fate::passed;
        default:
            return Fate::passed;
    }
}

std::optional<BarControl> ControlBar::labelled(std::int64_t now) const {
    if (held_) {
        return now - held_->since >= long_press_ticks ? std::optional(held_->control) : std::nullopt;
    }
    return pointed_;
}

std::optional<std::int64_t> ControlBar::ticks_until_label(std::int64_t now) const {
    if (!held_ || now - held_->since >= long_press_ticks) {
        return std::nullopt;
    }
    return held_->since + long_press_ticks - now;
}

void ControlBar::draw(Canvas& canvas, const PanelHost& host) {
    const BarState state = host.bar_state();
    if (!shown() && host.in_story() && (state.auto_forward || state.skip)) {
        draw_corner_badge(canvas, state);
    }
}

namespace {

// Icons of a finger's size in a line along one bar, centred across it, and
// the badges' place after them.
struct LineOfIcons {
    std::vector<RoomArea> icons;
    RoomArea badge;
};

// Nothing when the bar is too short for `count` icons and the badges.
std::optional<LineOfIcons> lay_out_line(const RoomArea& bar, bool column, double size, std::size_t count,
                                        double badge_length) {
    const double thickness = column ? bar.width : bar.height;
    const double length = column ? bar.height : bar.width;
    const double icons = static_cast<double>(count);
    double gap = size * usual_gap_share;
    const double room_for_gaps = length - 2 * size * edge_share - icons * size - badge_length;
    if (room_for_gaps < gap * (icons - 1)) {
        gap = room_for_gaps / (icons - 1);
    }
    if (gap < size * least_gap_share) {
        return std::nullopt;
    }
    const double run = icons * size + (icons - 1) * gap;
    // The icons stand centred across the bar, and along it a little above
    // (or before) its middle, leaving room for the badges after them.
    double along = (column ? bar.y : bar.x) + std::max(size * edge_share, (length - run - badge_length) / 2);
    const double across = (column ? bar.x : bar.y) + (thickness - size) / 2;
    LineOfIcons line;
    for (std::size_t icon = 0; icon < count; ++icon) {
        line.icons.push_back(column ? RoomArea{across, along, size, size}
                                    : RoomArea{along, across, size, size});
        along += size + gap;
    }
    along += size * badge_gap_share - gap;
    line.badge =
        column ? RoomArea{across, along, size, badge_length} : RoomArea{along, across, badge_length, size};
    return line;
}

// An icon at the far end of the bar, clear of what stands along it up to
// `taken_to`; nothing when it would come closer than a gap.
std::optional<RoomArea> at_far_end(const RoomArea& bar, bool column, double size, double taken_to) {
    const double across = (column ? bar.x + (bar.width - size) / 2 : bar.y + (bar.height - size) / 2);
    const double along = (column ? bar.y + bar.height : bar.x + bar.width) - size * (1 + edge_share);
    if (along < taken_to + size * usual_gap_share) {
        return std::nullopt;
    }
    return column ? RoomArea{across, along, size, size} : RoomArea{along, across, size, size};
}

}  // namespace

void ControlBar::set_letterbox(const Letterbox& letterbox) {
    buttons_.clear();
    resume_.reset();
    if (letterbox.bars.size() != 2) {
        return;
    }
    const bool column = letterbox.beside();
    const double size = letterbox.finger_size;
    const double thickness = column ? letterbox.bars[1].width : letterbox.bars[1].height;
    if (size <= 0 || thickness < size * (1 + 2 * edge_share)) {
        return;
    }
    const double badge_length =
        badge_art_height * (size * 1.4 / badge_art_width) * 2 + size * badge_gap_share;
    std::vector<RoomArea> icons;
    if (const auto line = lay_out_line(letterbox.bars[1], column, size, order.size(), badge_length)) {
        icons = line->icons;
        badge_ = line->badge;
    } else {
        // Too short a bar for all six (a phone held sideways): the reading
        // controls go to the bar before the room, the others and the badges
        // to the bar after it, level with them.
        const std::size_t before = order.size() / 2;
        const auto first = lay_out_line(letterbox.bars[0], column, size, before, badge_length);
        const auto second =
            lay_out_line(letterbox.bars[1], column, size, order.size() - before, badge_length);
        if (!first || !second) {
            return;  // too short bars for the icons at a finger's size
        }
        icons = first->icons;
        icons.insert(icons.end(), second->icons.begin(), second->icons.end());
        badge_ = second->badge;
    }
    for (std::size_t icon = 0; icon < order.size(); ++icon) {
        buttons_.push_back(BarButton{order[icon], icons[icon]});
    }
    size_ = size;
    resume_ = at_far_end(letterbox.bars[1], column, size,
                         column ? badge_.y + badge_.height : badge_.x + badge_.width);
    // The badges take the bar's whole thickness, less its edges: their word
    // stays readable beside finger-sized icons.
    badge_width_ = std::min(thickness - 2 * size * edge_share, size * 1.4);
}

std::optional<BarControl> ControlBar::control_at(double x, double y) const {
    for (const BarButton& button : buttons_) {
        if (button.area.contains(x, y)) {
            return button.control;
        }
    }
    return std::nullopt;
}

void ControlBar::draw(Canvas& canvas, const BarState& state, std::int64_t now) const {
    if (!shown()) {
        return;
    }
    const double scale = size_ / icon_art_size;
    for (const BarButton& button : buttons_) {
        bool on = false;
        switch (button.control) {
            case BarControl::history:
                on = state.history;
                break;
            case BarControl::auto_forward:
                on = state.auto_forward;
                break;
            case BarControl::skip:
                on = state.skip;
                break;
            case BarControl::voice:
                on = state.voice;
                break;
            case BarControl::sound:
                on = state.sound;
                break;
            case BarControl::help:
                on = state.help;
                break;
        }
        SpriteDraw sprite;
        sprite.sprite = std::string(sprite_of(button.control));
        sprite.sub_image = on ? 1 : 0;
        sprite.x = button.area.x + button.area.width / 2;
        sprite.y = button.area.y + button.area.height / 2;
        sprite.x_scale = scale;
        sprite.y_scale = scale;
        canvas.sprite(sprite);
    }
    if (state.resume && resume_) {
        SpriteDraw sprite;
        sprite.sprite = std::string(resume_sprite);
        sprite.x = resume_->x + resume_->width / 2;
        sprite.y = resume_->y + resume_->height / 2;
        sprite.x_scale = scale;
        sprite.y_scale = scale;
        canvas.sprite(sprite);
    }
    const double badge_scale = badge_width_ / badge_art_width;
    const double badge_step = badge_art_height * badge_scale + size_ * 0.1;
    if (badge_.width >= badge_.height) {
        // A row of icons below the room: the badges stand after the last icon.
        draw_badges(canvas, state, badge_.x + badge_width_ / 2, badge_.y + (size_ - 2 * badge_step) / 2,
                    badge_scale, badge_step);
    } else {
        draw_badges(canvas, state, badge_.x + size_ / 2, badge_.y, badge_scale, badge_step);
    }
    if (const std::optional<BarControl> named = labelled(now)) {
        for (const BarButton& button : buttons_) {
            if (button.control == *named) {
                draw_label(canvas, button.area, label_of(*named));
            }
        }
    }
}

void ControlBar::draw_label(Canvas& canvas, const RoomArea& icon, std::string_view label) const {
    EstimatedTextMetrics estimate(label_estimate_per_character);
    TextMetrics& metrics = metrics_ != nullptr ? *metrics_ : estimate;
    canvas.set_font(std::string(label_font));
    const double width = metrics.width(label_font, label) + 2 * label_padding;
    // Towards the room: left of an icon right of it, right of one left of
    // it, above one below it and below one above it.
    double left = icon.x + (icon.width - width) / 2;
    double top = icon.y + (icon.height - label_height) / 2;
    if (icon.x >= room_width) {
        left = icon.x - label_gap - width;
    } else if (icon.x + icon.width <= 0) {
        left = icon.x + icon.width + label_gap;
    } else if (icon.y >= room_height) {
        top = icon.y - label_gap - label_height;
    } else {
        top = icon.y + icon.height + label_gap;
    }
    draw_plate(canvas, Area{left, top, left + width, top + label_height}, label_height / 2,
               panel_colours::teal_neon);
    canvas.text(left + label_padding, top + (label_height - label_text_height) / 2, label, TextStyle{});
}

void ControlBar::draw_corner_badge(Canvas& canvas, const BarState& state) {
    const double step = badge_art_height + 4;
    const int shown = (state.auto_forward ? 1 : 0) + (state.skip ? 1 : 0);
    draw_badges(canvas, state, room_width - corner_margin - badge_art_width / 2,
                room_height - corner_margin - shown * step + 4, 1, step);
}

}  // namespace velune
