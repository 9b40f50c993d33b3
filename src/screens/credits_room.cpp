/*
 * Builds the credits room: a backdrop, a heading, a text panel, three links and a back button,
 * created when the room's setup function runs. A link only opens its address; the heading, which
 * hears presses anywhere, does the going back. The credits text is borrowed all the way from the
 * caller to the object that draws it.
 */
#include "screens/credits_room.h"

#include "core/game_settings.h"
#include "engine/runtime.h"
#include "screens/backdrop.h"
#include "screens/front_end_rooms.h"

namespace velune {

namespace {

constexpr double heading_y = 62;
constexpr double links_y = 416;
constexpr double link_spacing = 84;
constexpr double back_x = 104;
constexpr double back_y = 440;

// The panel the credits are written on, and the text's top-left inside it.
constexpr double panel_left = 116;
constexpr double panel_top = 114;
constexpr double panel_right = 684;
constexpr double panel_bottom = 378;
constexpr double panel_opacity = 0.45;
constexpr double text_x = 146;
constexpr double text_y = 126;
// Lines wrap at 146 + 530 = 676, 8 units short of the panel's right edge.
constexpr double text_wrap_width = 530;
// Nine lines down from 126 reach 369, inside the panel's bottom at 378; a tenth would reach 396.
constexpr double text_line_spacing = 27;

}  // namespace

// ---- menu_title_credits --------------------------------------------------------

CreditsTitle::CreditsTitle() : Object("menu_title_credits") {
    sprite = "spr_menu_title_credits";
}

// The links depend on this handler for the way back to the menu, since LinkButton never changes
// the room itself.
void CreditsTitle::on_press_anywhere(double, double) {
    runtime().goto_room(menu_room_name);
}

// ---- button_back ---------------------------------------------------------------

BackButton::BackButton() : Object("button_back") {
    sprite = "spr_button_back";
}

void BackButton::on_press(double, double) {
    runtime().play_sound("sfx_girl_laugh", false);
    runtime().goto_room(menu_room_name);
}

// ---- the three links -----------------------------------------------------------

std::string LinkButton::spoken_name() const {
    if (name() == "button_credits_twitter") {
        return "Our page on the microblog";
    }
    if (name() == "button_credits_facebook") {
        return "Our page on the social network";
    }
    return "More of our games";
}

LinkButton::LinkButton(std::string name, std::string button_sprite, std::string link_address)
    : Object(std::move(name)), address(std::move(link_address)) {
    sprite = std::move(button_sprite);
}

void LinkButton::on_press(double, double) {
    runtime().open_url(address);
}

std::optional<ControlOutline> LinkButton::control_outline() const {
    return round_outline(sprite_area());
}

// ---- credits_text --------------------------------------------------------------

CreditsText::CreditsText(const std::string& text) : Object("credits_text"), text_(text) {}

void CreditsText::on_draw(Canvas& canvas) {
    canvas.set_draw_opacity(panel_opacity);
    canvas.round_rectangle(panel_left, panel_top, panel_right, panel_bottom, colours::black, false);
    // Back to full opacity before the text, which would otherwise be drawn as faint as the panel.
    canvas.set_draw_opacity(1);
    // A black copy one unit right and down goes first, as a shadow that keeps the letters
    // readable. Both copies need the same wrap width and spacing, or their lines would break
    // apart.
    canvas.text(text_x + 1, text_y + 1, text(),
                TextStyle{CornerColours::flat(colours::black), 1, text_wrap_width, text_line_spacing});
    canvas.text(text_x, text_y, text(),
                TextStyle{CornerColours::standard(), 1, text_wrap_width, text_line_spacing});
}

// ---- the room ------------------------------------------------------------------

RoomDefinition credits_room(const GameSettings& settings, const std::string& credits) {
    // Settings and credits are captured by reference, so both must live as long as this definition
    // can still be run.
    return RoomDefinition{std::string(credits_room_name), {}, [&settings, &credits](Runtime& runtime) {
                              runtime.create<Backdrop>(0, 0, backdrop_depth, "spr_backdrop_credits");
                              runtime.create<CreditsTitle>(400, heading_y, 0);
                              // Placed at 0, 0 because the panel and text are drawn at fixed room
                              // coordinates, not relative to the object.
                              runtime.create<CreditsText>(0, 0, 0, credits);
                              // The three links stand at x 316, 400 and 484, centred on the
                              // heading.
                              runtime.create<LinkButton>(
                                  400 - link_spacing, links_y, 0, "button_credits_twitter",
                                  "spr_button_credits_twitter", settings.microblog_link);
                              runtime.create<LinkButton>(400, links_y, 0, "button_credits_facebook",
                                                         "spr_button_credits_facebook", settings.social_link);
                              runtime.create<LinkButton>(400 + link_spacing, links_y, 0, "button_moregames",
                                                         "spr_button_moregames", settings.store_link);
                              runtime.create<BackButton>(back_x, back_y, 0);
                          }};
}

}  // namespace velune
