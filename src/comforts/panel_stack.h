// The comforts' panels stacked over every room: the bottom ones always there
// (the comforts' own keys and the control bar), the ones the player opens
// above them, the newest on top. Each input goes to the top panel first and
// on down for as long as each passes it. The stack owns what holds for
// every panel alike:
// - a press one takes also takes its release, so that no room sees a
//   release without its press;
// - the second press of a double press that opened a panel, landing on the
//   control that opened it where the panel now stands, is no press on the
//   panel (the settings' Back stands where the help's Settings control was);
// - Escape (and the pad's B) closes the top panel the player opened and
//   does nothing else; only with none open does it go on (and quit);
// - the keys of the whole game (Z, X, Backspace, the splash's 7) keep their
//   meaning whatever stands open: a panel may close on them as on any key,
//   but they go on to the rooms;
// - opening and closing are traced, as {"history": {"open": true}}.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "comforts/panel.h"
#include "engine/runtime.h"

namespace velune {

class PanelStack {
  public:
    // `ground`: the panels at the bottom, lowest first, never closed.
    PanelStack(Runtime& runtime, std::vector<Panel*> ground);

    // On top, and traced; a panel already open stays where it is.
    // `pressed`: the control whose press opened it.
    void open(Panel& panel, std::optional<Area> pressed = std::nullopt);
    // Off the stack, and traced.
    void close(Panel& panel);
    bool is_open(const Panel& panel) const;
    // Whether any panel stands above the ground.
    bool any_open() const { return layers_.size() > ground_; }
    // The panel on top, if it is above the ground.
    Panel* top() const { return any_open() ? layers_.back() : nullptr; }

    Fate take(const PlayerInput& input, PanelHost& host);
    void draw(Canvas& canvas, const PanelHost& host);

    // A second press this many ticks after the first, or sooner, is part of a
    // double press: half a second, a desktop's usual double click.
    static constexpr std::int64_t double_press_ticks = 30;

  private:
    struct OpeningPress {
        const Panel* panel;
        Area control;
        std::int64_t tick;
    };

    bool second_of_double_press(const OpeningPress& opening, const InputEvent& press) const;
    void trace(const Panel& panel, bool open);

    Runtime& runtime_;
    std::vector<Panel*> layers_;  // lowest first
    std::size_t ground_;
    std::optional<OpeningPress> opening_press_;
    bool press_taken_ = false;  // the last press, whose release is taken with it
};

}  // namespace velune
