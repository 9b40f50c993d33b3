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
// On the panel stack it lies at the bottom, over the story: a press on an
// icon does what the icon's key does, and is no press on the room.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "comforts/panel.h"
#include "engine/canvas.h"
#include "engine/letterbox.h"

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
    // The icons and the badge, outside the room.
    void draw(Canvas& canvas, const BarState& state) const;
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
    static constexpr std::array<BarControl, 6> order = {BarControl::history, BarControl::auto_forward,
                                                        BarControl::skip,    BarControl::voice,
                                                        BarControl::sound,   BarControl::help};

  private:
    std::vector<BarButton> buttons_;
    double size_ = 0;
    double badge_width_ = 0;
    RoomArea badge_;
    std::optional<RoomArea> resume_;
};

}  // namespace velune
