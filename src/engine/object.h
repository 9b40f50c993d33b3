// An object of the game: a thing that stands in a room at a position and a
// depth and reacts to events through its handlers. Subclasses override only
// the handlers they need; each handler runs to its end before anything else.
//
// The built-in variables mirror what every object of the runtime has: a
// sprite with a sub-image and an animation speed, scale, rotation, opacity,
// a heading and speed of movement, and twelve timers counted in ticks.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/canvas.h"

namespace velune {

class Runtime;

// A count of quiet ticks with no end in sight.
inline constexpr std::int64_t quiet_for_ever = std::numeric_limits<std::int64_t>::max();

// A rectangle in room pixels, right and bottom edges excluded.
struct Area {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
    double centre_x() const { return (left + right) / 2; }
    double centre_y() const { return (top + bottom) / 2; }
};

// The outline a control is lit round: its area and the radius of its
// corners (half its height or more for a round control).
struct ControlOutline {
    Area area;
    double radius = 0;
};

// The outline of a round control standing in `area`.
inline std::optional<ControlOutline> round_outline(const std::optional<Area>& area) {
    if (!area) {
        return std::nullopt;
    }
    return ControlOutline{*area, (area->right - area->left) / 2};
}

class Object {
  public:
    explicit Object(std::string name);
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }

    // Handlers. Creation runs as soon as the runtime has placed the object.
    virtual void on_create() {}
    virtual void on_update() {}
    // By default an object draws its own sprite.
    virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
    // A press that lands on this object's area.
    virtual void on_press(double /*x*/, double /*y*/) {}
    virtual void on_press_anywhere(double /*x*/, double /*y*/) {}
    virtual void on_release_anywhere(double /*x*/, double /*y*/) {}
    // A key going down, by virtual-key code; held keys never repeat here.
    virtual void on_key_down(int /*key*/) {}
    // A gamepad button going down (pad_buttons).
    virtual void on_pad_button(int /*button*/) {}
    virtual void on_timer(int /*timer*/) {}
    // For persistent objects: the game restarts from its first room.
    virtual void on_game_restart() {}

    // Whether a press at (x, y) lands on this object: by default the drawn
    // area of its sprite's current sub-image.
    virtual bool contains_point(double x, double y) const;
    // The drawn area of its sprite's current sub-image, or nothing without one.
    std::optional<Area> sprite_area() const;

    // Whether the player can reach this object as a control: move the
    // keyboard or gamepad focus to it, see it lit under the pointer, and
    // press it with Return, Space or A. No object is one unless it says so.
    virtual bool is_control() const { return false; }
    // What self-voicing says as the focus comes to the control: its label
    // as the player reads it, and its state where it has one.
    virtual std::string spoken_name() const { return {}; }
    // The outline of what the control draws, for lighting it: by default
    // its sprite's area with corners rounded by a quarter of its height, as
    // the game's plates are.
    virtual std::optional<ControlOutline> control_outline() const;

    // How many of the coming ticks are sure to leave the object drawing as it
    // draws now and doing nothing, when no input comes: its timers, its
    // motion and the sub-image its animation shows tell. An object whose
    // class has an update handler of its own may change on any tick. Drawing
    // sees the animation only through sub_image().
    std::int64_t quiet_ticks_ahead() const;

    void draw_self(Canvas& canvas) const;
    void set_timer(int timer, int ticks);
    int timer(int timer) const { return timers_.at(timer); }
    int sub_image() const;
    int sub_image_count() const;

    void destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }
    bool persistent() const { return persistent_; }
    Runtime& runtime() const;

    // Built-in variables.
    double x = 0;
    double y = 0;
    int depth = 0;
    std::string sprite;
    double image_index = 0;
    double image_speed = 0;  // sub-images per tick
    double image_alpha = 1;
    double image_x_scale = 1;
    double image_y_scale = 1;
    double image_angle = 0;
    double direction = 0;  // degrees, 0 to the right, 90 upwards
    double speed = 0;      // pixels per tick along the direction

    static constexpr int timer_count = 12;

  protected:
    void make_persistent() { persistent_ = true; }

  private:
    friend class Runtime;
    void advance_timers();
    void advance_motion();

    std::string name_;
    Runtime* runtime_ = nullptr;
    std::uint64_t placed_as_ = 0;  // how many objects the runtime had placed before this one
    bool updates_itself_ = true;   // set by the runtime from the object's class
    bool destroyed_ = false;
    bool persistent_ = false;
    std::array<int, timer_count> timers_{};
    double animation_base_ = 0;
    double animated_speed_ = 0;
    double animated_index_ = 0;
    std::int64_t animation_ticks_ = 0;
};

}  // namespace velune
