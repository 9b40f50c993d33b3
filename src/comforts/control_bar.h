// The control bar in the letterbox: on an output wider or taller than the
// room's 5:3, the bar after the room (right, or below) holds finger-sized
// icons for history, auto-forward, skip, self-voicing, sound and help, each
// showing whether it is on, and the "Auto" or "Skip" badge while that mode
// runs. Where that bar is too short for all six (a phone held sideways),
// the first three stand in the bar before the room. With no bar wide enough
// it is hidden, and the badge moves to the room's bottom-right corner, well
// clear of the dialogue box at the top. On the card of a chapter that can go
// on where the player left it, a resume icon stands at the far end of the
// bar after the room, where it has room.
//
// On the panel stack it lies at the bottom, over the story: a click on an
// icon does what the icon's key does, and is no press on the room. A finger
// does it as it lifts, on the icon it went down on; a finger held on an icon
// for half a second, or the pointer resting on one, names it on a label
// beside it, and a finger lifted after that does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "comforts/panel.h"
#include "engine/canvas.h"
#include "engine/letterbox.h"
#include "engine/text_metrics.h"

namespace velune {

enum class BarControl { history, auto_forward, skip, voice, sound, help };

struct BarButton {
    BarControl control;
    RoomArea area;
};

// What the icons show: which controls are on.
struct BarState {
    bool history = false;
    bool auto_forward = false;
    bool skip = false;
    bool voice = false;
    bool sound = true;
    bool help = false;
    bool resume = false;  // the card offers to go on where the chapter was left
};

class ControlBar final : public Panel {
  public:
    void set_letterbox(const Letterbox& letterbox);
    bool shown() const { return !buttons_.empty(); }
    const std::vector<BarButton>& buttons() const { return buttons_; }
    std::optional<BarControl> control_at(double x, double y) const;
    // Where the resume icon stands while it is offered; nothing where the bar has no room for it.
    const std::optional<RoomArea>& resume_area() const { return resume_; }

    Fate take(const PlayerInput& input, PanelHost& host) override;
    // In the room: the badge in its corner, while there is no bar.
    void draw(Canvas& canvas, const PanelHost& host) override;
    // The icons and the badge, outside the room, and the label of the icon
    // named at `now`.
    void draw(Canvas& canvas, const BarState& state, std::int64_t now = 0) const;
    // The icon whose label shows at `now`, if any.
    std::optional<BarControl> labelled(std::int64_t now) const;
    // The ticks until a finger held on an icon names it; none while none is held.
    std::optional<std::int64_t> ticks_until_label(std::int64_t now) const;
    // What measures the labels; left out, an estimate.
    void set_metrics(TextMetrics& metrics) { metrics_ = &metrics; }
    // The badge in the room's corner, when there is no bar.
    static void draw_corner_badge(Canvas& canvas, const BarState& state);

    static std::string_view sprite_of(BarControl control);
    // The icon's name, as its label and the help show it.
    static std::string_view label_of(BarControl control);
    // What the icon asks for, as its key would.
    static PlayerAction action_of(BarControl control);
    static constexpr std::string_view badge_sprite = "spr_bar_badge";
    static constexpr std::string_view resume_sprite = "spr_bar_resume";
    static constexpr double icon_art_size = 28;  // the icons' sprites, in room pixels
    static constexpr double badge_art_width = 60;
    static constexpr double badge_art_height = 30;
    // How long a finger stays on an icon to have it named: half a second.
    static constexpr std::int64_t long_press_ticks = 30;
    static constexpr std::array<BarControl, 6> order = {BarControl::history, BarControl::auto_forward,
                                                        BarControl::skip,    BarControl::voice,
                                                        BarControl::sound,   BarControl::help};

  private:
    struct Hold {
        BarControl control;
        std::int64_t since;
    };

    void draw_label(Canvas& canvas, const RoomArea& icon, std::string_view label) const;

    std::vector<BarButton> buttons_;
    std::optional<BarControl> pointed_;  // under the mouse pointer
    std::optional<Hold> held_;           // a finger down on an icon
    TextMetrics* metrics_ = nullptr;
    double size_ = 0;
    double badge_width_ = 0;
    RoomArea badge_;
    std::optional<RoomArea> resume_;
};

}  // namespace velune
