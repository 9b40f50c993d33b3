// The splash room, the first room of the game: the maker's animated logo. The
// splash picture fades in and grows under a white veil that thins away, then
// a black veil darkens the screen and the title follows at tick 521. A
// release anywhere or the 7 key skips straight to the title.
#pragma once

#include "engine/object.h"
#include "engine/room.h"
#include "screens/exact_decimal.h"

namespace velune {

// `splash`: the splash picture with the two veils; it carries all the timing
// of the room and its two sounds.
class Splash final : public Object {
  public:
    Splash();
    void on_create() override;
    void on_timer(int timer) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_release_anywhere(double x, double y) override;
    void on_key_down(int key) override;

    ExactDecimal show_white;       // the white veil's opacity
    ExactDecimal show_black;       // the black veil's opacity
    ExactDecimal picture_opacity;  // drawn as the object's own opacity
    ExactDecimal picture_scale;    // drawn as its horizontal and vertical scale

    static constexpr int sound_timer = 0;
    static constexpr int music_timer = 1;

  private:
    void show_picture();
};

// `tolvary_logo`: the maker's name, glittering through its sub-images.
class TolvaryLogo final : public Object {
  public:
    TolvaryLogo();
    void on_create() override;
};

// `tv_blocks_right` and `tv_blocks_left`: the coloured blocks at the sides,
// drifting inwards as they fade away.
class TvBlocks final : public Object {
  public:
    enum class Side { right, left };

    explicit TvBlocks(Side side);
    void on_create() override;
    void on_update() override;

    ExactDecimal opacity{1};

  private:
    Side side_;
};

// `splash_loading`: a still picture.
class SplashLoading final : public Object {
  public:
    SplashLoading();
};

RoomDefinition splash_room();

}  // namespace velune
