// A panel of the comforts: one layer of the stack that stands over every room
// (comforts/panel_stack.h). The history, the help, the settings and the box
// put out of sight are panels the player opens and closes; the comforts' own
// keys and the control bar lie at the bottom, always there. Each input goes
// to the top panel first, and on down for as long as each passes it; what
// the last passes reaches the rooms.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "comforts/player_input.h"
#include "engine/canvas.h"
#include "engine/object.h"

namespace velune {

class PanelHost;

// What became of one event of the player's.
enum class Fate { passed, taken };

class Panel {
  public:
    virtual ~Panel() = default;

    // One of the player's inputs, which every panel above this one passed on.
    virtual Fate take(const PlayerInput& input, PanelHost& host) = 0;
    // Over the room, after the panels below it; it leaves the current font
    // and draw opacity to the stack to put back.
    virtual void draw(Canvas& /*canvas*/, const PanelHost& /*host*/) {}

    // Whether it stands over this point of the room. The second press of a
    // double press that opened the panel, landing on the same control, is
    // not taken as a press on the panel where it covers that control.
    virtual bool covers(double x, double y) const;

    // What the trace calls it as it opens and closes: {"history": open}.
    // The panels at the bottom, which never open or close, need no name.
    virtual std::string_view trace_event() const { return {}; }
    virtual std::string_view trace_field() const { return "open"; }
};

struct BarState;
struct SettingValues;
enum class Setting;

// What a panel may ask of the comforts it stands in.
class PanelHost {
  public:
    virtual ~PanelHost() = default;

    // What one of the comforts' actions asks for (history, auto-forward,
    // skip, self-voicing, sound, help, settings, hiding the box). `pressed`:
    // the control pressed for it, when a press asked; a panel that this opens
    // does not take the second press of a double press there.
    virtual void take(PlayerAction action, std::optional<Area> pressed = std::nullopt) = 0;
    // The panel off the stack (nothing if it is not on it).
    virtual void close(Panel& panel) = 0;
    // Said when self-voicing is on.
    virtual void speak(std::string_view text) = 0;
    virtual std::int64_t now() const = 0;

    // Where a chapter is running, and where its box is on show with nothing over it.
    virtual bool in_story() const = 0;
    virtual bool box_can_hide() const = 0;
    // A skip key going down: skip on while it is held.
    virtual void hold_skip_key(int key) = 0;

    // What the settings show, a new value for one, and the room's picture,
    // for the sample of the box to stand on.
    virtual SettingValues setting_values() const = 0;
    virtual void change_setting(Setting setting, double value) = 0;
    virtual std::optional<int> room_picture() const = 0;

    // What the bar's icons and badges show.
    virtual BarState bar_state() const = 0;
};

}  // namespace velune
