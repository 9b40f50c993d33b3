/*
 * Builds the opening room and times it from one falling number. Each update lowers the white
 * veil's opacity, and the thresholds it passes, two of them below zero, start the picture's fade,
 * the black veil and the move to the title. The logo and the loading picture have no update of
 * their own; they stand deeper than the splash, so its veils cover them. The side blocks run apart
 * from this clock, fading by their own step until they destroy themselves.
 */
#include "screens/splash_room.h"

#include "core/player_actions.h"
#include "engine/input_event.h"
#include "engine/runtime.h"
#include "screens/backdrop.h"
#include "screens/front_end_rooms.h"

namespace velune {

namespace {

constexpr ExactDecimal white_veil_step{0.005};
constexpr ExactDecimal black_veil_step{0.008};
constexpr ExactDecimal picture_fade_step{0.01};
constexpr ExactDecimal picture_growth_step{0.001};
// The white veil's opacity below which each stage begins.
constexpr ExactDecimal picture_shows_below{0.8};
// The white is used up at update 200, but the value keeps falling and serves as a clock: from 1 in
// steps of 0.005 it first drops below -1 at update 401 and below -1.6 at update 521.
constexpr ExactDecimal black_veil_rises_below{-1};
constexpr ExactDecimal title_follows_below{-1.6};

constexpr ExactDecimal block_fade_step{0.005};
constexpr double block_drift_speed = 0.5;

constexpr double picture_starting_scale = 0.8;

// Front to back: the blocks over the white, then the splash with its veils
// over the logo and the loading picture, so that the veils fade those in and
// out together with the splash picture.
constexpr int blocks_depth = -10;
constexpr int splash_depth = 0;
constexpr int logo_depth = 10;
constexpr int loading_depth = 10;

}  // namespace

// ---- splash ------------------------------------------------------------------

Splash::Splash() : Object("splash") {
    sprite = "spr_splash";
}

void Splash::on_create() {
    set_timer(sound_timer, 210);
    picture_opacity = ExactDecimal(0);
    show_white = ExactDecimal(1);
    show_black = ExactDecimal(0);
    set_timer(music_timer, 15);
    picture_scale = ExactDecimal(picture_starting_scale);
    show_picture();
}

void Splash::on_timer(int timer) {
    if (timer == music_timer) {
        runtime().play_sound("bgm_tolvary", false);
    } else if (timer == sound_timer) {
        runtime().play_sound("sfx_tolvary", false);
    }
}

void Splash::on_update() {
    show_white -= white_veil_step;
    // The test is strict: update 40 lands on 0.8 and does nothing, update 41 gives 0.795 and
    // starts the fade, which reaches full opacity at update 140.
    if (show_white < picture_shows_below) {
        picture_opacity += picture_fade_step;
    }
    if (show_white < title_follows_below) {
        runtime().goto_room(title_room_name);
    }
    // This still runs on the tick that asks for the title, so the veil takes 121 steps of 0.008,
    // from update 401 to 521, and ends at 0.968.
    if (show_white < black_veil_rises_below) {
        show_black += black_veil_step;
    }
    picture_scale += picture_growth_step;
    show_picture();
}

void Splash::show_picture() {
    image_alpha = picture_opacity.value();
    image_x_scale = picture_scale.value();
    image_y_scale = picture_scale.value();
}

void Splash::on_draw(Canvas& canvas) {
    draw_self(canvas);
    canvas.set_draw_opacity(show_white.value());
    canvas.rectangle(0, 0, room_width, room_height, colours::white, false);
    canvas.set_draw_opacity(show_black.value());
    canvas.rectangle(0, 0, room_width, room_height, colours::black, false);
    // Without this the black veil's opacity would carry over to whatever is drawn next on the
    // canvas.
    canvas.set_draw_opacity(1);
}

void Splash::on_release_anywhere(double, double) {
    runtime().goto_room(title_room_name);
}

void Splash::on_key_down(int key) {
    // The bound action is tested first, so a backspace bound to skipping would lead to the title
    // instead of ending the program.
    if (action_for_key(key) == PlayerAction::skip_splash) {
        runtime().goto_room(title_room_name);
    } else if (key == keys::backspace) {
        // Leaving from the splash ends the program, whatever else the key does.
        runtime().end_program();
    }
}

// ---- tolvary_logo -------------------------------------------------------------

TolvaryLogo::TolvaryLogo() : Object("tolvary_logo") {
    sprite = "spr_tolvary_logo";
}

void TolvaryLogo::on_create() {
    image_speed = 0.2;
}

// ---- tv_blocks_right, tv_blocks_left ------------------------------------------

TvBlocks::TvBlocks(Side side)
    : Object(side == Side::right ? "tv_blocks_right" : "tv_blocks_left"), side_(side) {
    sprite = side == Side::right ? "spr_tv_blocks_right" : "spr_tv_blocks_left";
}

void TvBlocks::on_create() {
    // Directions are in degrees, 180 to the left and 0 to the right, so both sets move towards the
    // middle.
    direction = side_ == Side::right ? 180 : 0;
    speed = block_drift_speed;
    opacity = ExactDecimal(1);
    image_alpha = opacity.value();
}

void TvBlocks::on_update() {
    opacity -= block_fade_step;
    image_alpha = opacity.value();
    // Opacity is exactly 0 at update 200, which does not pass; the blocks go at update 201.
    if (opacity < ExactDecimal(0)) {
        destroy();
    }
}

// ---- splash_loading -----------------------------------------------------------

SplashLoading::SplashLoading() : Object("splash_loading") {
    sprite = "spr_splash_loading";
}

// ---- the room -----------------------------------------------------------------

RoomDefinition splash_room() {
    return RoomDefinition{std::string(splash_room_name), {}, [](Runtime& runtime) {
                              // The right-hand blocks stand at the right edge and
                              // drift left; the left-hand ones mirror them.
                              runtime.create<Backdrop>(0, 0, backdrop_depth, colours::white);
                              runtime.create<TvBlocks>(room_width - 160, 0, blocks_depth,
                                                       TvBlocks::Side::right);
                              runtime.create<TvBlocks>(160, 0, blocks_depth, TvBlocks::Side::left);
                              runtime.create<Splash>(400, 190, splash_depth);
                              runtime.create<TolvaryLogo>(400, 404, logo_depth);
                              runtime.create<SplashLoading>(400, 456, loading_depth);
                          }};
}

}  // namespace velune
