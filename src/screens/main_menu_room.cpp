/*
 * Fills the main menu and carries out its buttons, with one Store shared by the objects that read
 * or change the game's state. New game and Continue both lead to the chapter room and differ in
 * how they prepare the store first: one resets it, the other loads it, and each sets `continuing`
 * to match. The title and the fading buttons advance an exact decimal on each update and copy it
 * into the value that is drawn.
 */
#include "screens/main_menu_room.h"

#include "core/sound_switch.h"
#include "core/store.h"
#include "engine/runtime.h"
#include "screens/backdrop.h"
#include "screens/front_end_rooms.h"
#include "story/chapter_room.h"
#include "story/head_portrait.h"

namespace velune {

namespace {

constexpr double menu_x = 400;
constexpr double menu_title_y = 92;
constexpr double first_button_y = 212;
// The four buttons stand at y 212, 276, 340 and 404.
constexpr double button_spacing = 64;
constexpr double sound_toggle_x = 750;
constexpr double sound_toggle_y = 430;
constexpr double head_x = 56;
constexpr double head_y = 404;

}  // namespace

// ---- menu_title -----------------------------------------------------------------

MenuTitle::MenuTitle(Store& store) : Object("menu_title"), store_(store) {
    sprite = "spr_menu_title";
}

void MenuTitle::on_create() {
    // Coming from the title or the credits the theme is already playing and
    // goes on where it is.
    if (!runtime().is_sound_playing("bgm_romance")) {
        // Whatever else is sounding stops first, so the theme does not start on top of it.
        runtime().stop_all_sounds();
        runtime().play_sound("bgm_romance", true);
    }
    pulse.grow = 0;
    pulse.x_scale = ExactDecimal(starting_scale);
    pulse.y_scale = ExactDecimal(starting_scale);
    // Puts the starting scale of 0.7 on the sprite now, without waiting for the first update.
    show_pulse();
    store_.load_game();
}

void MenuTitle::on_update() {
    pulse.step(pulse_shape);
    show_pulse();
}

// The drawn scales are only derived from the pulse and never read back, so rounding in them cannot
// build up in the animation.
void MenuTitle::show_pulse() {
    image_x_scale = pulse.x_scale.value();
    image_y_scale = pulse.y_scale.value();
}

// ---- the fading buttons -----------------------------------------------------------

FadingMenuButton::FadingMenuButton(std::string name, std::string button_sprite) : Object(std::move(name)) {
    sprite = std::move(button_sprite);
}

void FadingMenuButton::on_create() {
    opacity = ExactDecimal(0);
    // Set here too, so the button is already transparent before its first update.
    image_alpha = opacity.value();
}

void FadingMenuButton::on_update() {
    // A step of 0.02 is 200 ten-thousandths, so 50 updates reach 10000, exactly 1, and the fade
    // stops there without overshooting.
    if (opacity < ExactDecimal(1)) {
        opacity += fade_step;
    }
    image_alpha = opacity.value();
}

NewGameButton::NewGameButton(Store& store)
    : FadingMenuButton("button_newgame", "spr_button_newgame"), store_(store) {}

void NewGameButton::on_press(double, double) {
    runtime().play_sound("sfx_button", false);
    runtime().remove_ad_banner();
    // The reset and the flag come before the change of room, so the store is ready when the
    // chapter room starts.
    store_.store_reset();
    store_.continuing = false;
    runtime().goto_room(chapter_room_name);
}

ContinueButton::ContinueButton(Store& store)
    : FadingMenuButton("button_continue", "spr_button_continue"), store_(store) {}

void ContinueButton::on_press(double, double) {
    runtime().play_sound("sfx_button", false);
    // The title loaded the save on entry; loading again here makes the chapter room follow a fresh
    // read of it.
    store_.load_game();
    store_.continuing = true;
    runtime().goto_room(chapter_room_name);
}

CreditsButton::CreditsButton() : FadingMenuButton("button_credits", "spr_button_credits") {}

void CreditsButton::on_press(double, double) {
    runtime().play_sound("sfx_button", false);
    runtime().goto_room(credits_room_name);
}

QuitButton::QuitButton() : FadingMenuButton("button_quit", "spr_button_quit") {}

void QuitButton::on_press(double, double) {
    runtime().end_program();
}

// ---- button_sound ---------------------------------------------------------------

std::string SoundToggle::spoken_name() const {
    return store_.sound_on ? "Sound, on" : "Sound, off";
}

SoundToggle::SoundToggle(Store& store) : Object("button_sound"), store_(store) {
    sprite = "spr_button_sound";
}

void SoundToggle::on_create() {
    show_setting();
}

// Read from the store on every update, so the picture also follows a change of the setting made
// elsewhere.
void SoundToggle::on_update() {
    show_setting();
}

void SoundToggle::show_setting() {
    image_index = store_.sound_on ? 1 : 0;
}

void SoundToggle::on_press(double, double) {
    toggle_sound(store_, runtime());
    // Shows the new state at once rather than on the next update.
    show_setting();
}

std::optional<ControlOutline> SoundToggle::control_outline() const {
    return round_outline(sprite_area());
}

// ---- the room ---------------------------------------------------------------------

RoomDefinition main_menu_room(Store& store) {
    // The store is captured by reference and handed on to objects that keep that reference, so it
    // must outlive both the definition and the room's objects.
    return RoomDefinition{
        std::string(menu_room_name), {}, [&store](Runtime& runtime) {
            runtime.create<Backdrop>(0, 0, backdrop_depth, "spr_backdrop_menu");
            runtime.create<MenuTitle>(menu_x, menu_title_y, 0, store);
            runtime.create<NewGameButton>(menu_x, first_button_y, 0, store);
            runtime.create<ContinueButton>(menu_x, first_button_y + button_spacing, 0, store);
            runtime.create<CreditsButton>(menu_x, first_button_y + 2 * button_spacing, 0);
            runtime.create<QuitButton>(menu_x, first_button_y + 3 * button_spacing, 0);
            runtime.create<SoundToggle>(sound_toggle_x, sound_toggle_y, 0, store);
            runtime.create<HeadPortrait>(head_x, head_y, 0, HeadPortrait::Kind::player, store);
        }};
}

}  // namespace velune
