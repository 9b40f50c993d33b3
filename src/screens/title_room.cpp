/*
 * Shows the title art over a backdrop and waits for a press to go on to the menu. Creation
 * restarts the music, sets the timer for the title sound and resets the pulse; after that each
 * update steps the pulse and copies it to the image scales, which drawing uses for the art and its
 * shadow alike.
 */
#include "screens/title_room.h"

#include "engine/input_event.h"
#include "engine/runtime.h"
#include "screens/backdrop.h"
#include "screens/front_end_rooms.h"

namespace velune {

namespace {

constexpr double title_x = 400;
constexpr double title_y = 220;
constexpr double title_starting_scale = 1;

}  // namespace

TitleArt::TitleArt() : Object("title") {
    sprite = "spr_title";
}

void TitleArt::on_create() {
    // Must come before the music starts, or it would silence the new theme as well.
    runtime().stop_all_sounds();
    runtime().play_sound("bgm_romance", true);
    set_timer(title_sound_timer, title_sound_delay);
    pulse.grow = 0;
    pulse.x_scale = ExactDecimal(title_starting_scale);
    pulse.y_scale = ExactDecimal(title_starting_scale);
    show_pulse();
}

void TitleArt::on_timer(int timer) {
    if (timer == title_sound_timer) {
        runtime().play_sound("sfx_title_velune", false);
    }
}

void TitleArt::on_update() {
    // The first step takes the horizontal scale from 1 to 1.001, past the upper bound of 1, so the
    // art starts shrinking on the second tick.
    pulse.step(pulse_shape);
    show_pulse();
}

void TitleArt::show_pulse() {
    image_x_scale = pulse.x_scale.value();
    image_y_scale = pulse.y_scale.value();
}

void TitleArt::on_draw(Canvas& canvas) {
    // The shadow goes first so that the art lies over it.
    canvas.sprite(SpriteDraw{sprite, sub_image(), x + shadow_offset, y + shadow_offset, image_x_scale,
                             image_y_scale, image_angle, colours::black, shadow_opacity});
    draw_self(canvas);
}

void TitleArt::on_press_anywhere(double, double) {
    runtime().play_sound("sfx_girl_laugh", false);
    runtime().goto_room(menu_room_name);
}

void TitleArt::on_key_down(int key) {
    if (key == keys::backspace) {
        // Leaving from the title ends the program, whatever else the key does.
        runtime().end_program();
    }
}

RoomDefinition title_room() {
    return RoomDefinition{std::string(title_room_name), {}, [](Runtime& runtime) {
                              runtime.create<Backdrop>(0, 0, backdrop_depth, "spr_backdrop_title");
                              runtime.create<TitleArt>(title_x, title_y, 0);
                          }};
}

}  // namespace velune
