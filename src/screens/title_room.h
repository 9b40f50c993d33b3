// The title screen `myroom_title`: the game's title art with its drop shadow
// and slow pulse, the menu theme started afresh, the title sound a little
// later, and a press anywhere leads on to the main menu.
#pragma once

#include "engine/object.h"
#include "engine/room.h"
#include "screens/pulse.h"

namespace velune {

// `title`: the title art.
class TitleArt final : public Object {
  public:
    TitleArt();
    void on_create() override;
    void on_timer(int timer) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_press_anywhere(double x, double y) override;
    void on_key_down(int key) override;

    Pulse pulse;

    static constexpr int title_sound_timer = 0;
    static constexpr int title_sound_delay = 260;
    static constexpr PulseShape pulse_shape{ExactDecimal(0.001), ExactDecimal(0.0005), ExactDecimal(1),
                                            ExactDecimal(0.85)};
    static constexpr double shadow_offset = 8;
    static constexpr double shadow_opacity = 0.5;

  private:
    void show_pulse();
};

RoomDefinition title_room();

}  // namespace velune
