#include "engine/object.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/runtime.h"

namespace velune {

Object::Object(std::string name) : name_(std::move(name)) {
    timers_.fill(-1);
}

Runtime& Object::runtime() const {
    assert(runtime_ != nullptr && "an object was used before the runtime placed it in a room");
    return *runtime_;
}

int Object::sub_image_count() const {
    if (runtime_ == nullptr || sprite.empty()) {
        return 1;
    }
    const auto shape = runtime_->sprites().shape(sprite);
    return shape ? std::max(shape->sub_images, 1) : 1;
}

int Object::sub_image() const {
    const int count = sub_image_count();
    const int index = static_cast<int>(std::floor(image_index));
    return ((index % count) + count) % count;
}

bool Object::contains_point(double point_x, double point_y) const {
    const std::optional<Area> area = sprite_area();
    return area && area->contains(point_x, point_y);
}

std::optional<Area> Object::sprite_area() const {
    if (runtime_ == nullptr || sprite.empty()) {
        return std::nullopt;
    }
    const auto shape = runtime_->sprites().shape(sprite);
    if (!shape) {
        return std::nullopt;
    }
    const double left = x - shape->origin_x * image_x_scale;
    const double right = left + shape->width * image_x_scale;
    const double top = y - shape->origin_y * image_y_scale;
    const double bottom = top + shape->height * image_y_scale;
    return Area{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

std::optional<ControlOutline> Object::control_outline() const {
    const std::optional<Area> area = sprite_area();
    if (!area) {
        return std::nullopt;
    }
    return ControlOutline{*area, (area->bottom - area->top) / 4};
}

void Object::draw_self(Canvas& canvas) const {
    if (sprite.empty()) {
        return;
    }
    canvas.sprite(SpriteDraw{sprite, sub_image(), x, y, image_x_scale, image_y_scale, image_angle,
                             colours::white, image_alpha});
}

std::int64_t Object::quiet_ticks_ahead() const {
    if (updates_itself_ || speed != 0) {
        return 0;
    }
    std::int64_t quiet = quiet_for_ever;
    for (const int ticks : timers_) {
        if (ticks > 0) {
            // A timer of n fires in the n-th tick from now.
            quiet = std::min<std::int64_t>(quiet, ticks - 1);
        }
    }
    if (image_speed != 0 && sub_image_count() > 1) {
        // The sub-image changes when the index crosses a whole number. One
        // tick is kept in hand for the rounding of the index's sum, as
        // waking a tick early costs nothing and a tick late shows late.
        const double whole = std::floor(image_index);
        const double to_crossing = image_speed > 0 ? whole + 1 - image_index : image_index - whole;
        const double ticks = std::floor(to_crossing / std::abs(image_speed)) - 1;
        quiet = std::min(quiet, ticks > 0 ? static_cast<std::int64_t>(std::min(ticks, 1e9)) : 0);
    }
    return quiet;
}

void Object::set_timer(int timer, int ticks) {
    timers_.at(timer) = ticks;
}

void Object::advance_timers() {
    for (int timer = 0; timer < timer_count; ++timer) {
        if (destroyed_) {
            return;
        }
        if (timers_[timer] > 0 && --timers_[timer] == 0) {
            timers_[timer] = -1;
            on_timer(timer);
        }
    }
}

void Object::advance_motion() {
    // The sub-image is counted from the last place it was set, as base plus
    // ticks times speed, so that a speed such as 0.2 reaches each whole
    // sub-image on the tick it should instead of drifting behind it.
    if (image_index != animated_index_ || image_speed != animated_speed_) {
        animation_base_ = image_index;
        animated_speed_ = image_speed;
        animation_ticks_ = 0;
    }
    ++animation_ticks_;
    image_index = animation_base_ + static_cast<double>(animation_ticks_) * image_speed;
    const int count = sub_image_count();
    if (image_index >= count || image_index < 0) {
        image_index -= count * std::floor(image_index / count);
        animation_base_ = image_index;
        animation_ticks_ = 0;
    }
    animated_index_ = image_index;
    if (speed != 0) {
        const double radians = direction * std::numbers::pi / 180.0;
        x += speed * std::cos(radians);
        y -= speed * std::sin(radians);
    }
}

}  // namespace velune
