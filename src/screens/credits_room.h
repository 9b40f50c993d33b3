// The credits room `myroom_credits`: who made the game and with what, three
// links to the maker's pages on the web, and the ways back to the main menu.
// Every press here returns to the menu, a press on a link included: the page
// opens and the game goes back.
#pragma once

#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/room.h"

namespace velune {

struct GameSettings;

// `menu_title_credits`: the heading; a press anywhere returns to the menu.
class CreditsTitle final : public Object {
  public:
    CreditsTitle();
    void on_press_anywhere(double x, double y) override;
};

// `button_back`: returns to the menu with a laugh.
class BackButton final : public Object {
  public:
    BackButton();
    void on_press(double x, double y) override;
    bool is_control() const override { return true; }
    std::string spoken_name() const override { return "Back"; }
};

// `button_credits_twitter`, `button_credits_facebook` and `button_moregames`:
// each opens its own address in the web browser.
class LinkButton final : public Object {
  public:
    LinkButton(std::string name, std::string button_sprite, std::string address);
    void on_press(double x, double y) override;
    bool is_control() const override { return true; }
    // The links are round plates.
    std::optional<ControlOutline> control_outline() const override;
    std::string spoken_name() const override;

    std::string address;
};

// `credits_text`: the credits themselves, in the current font.
class CreditsText final : public Object {
  public:
    explicit CreditsText(const std::string& text);
    void on_draw(Canvas& canvas) override;

    const std::string& text() const { return text_; }

  private:
    const std::string& text_;
};

// `credits` is the text of the panel, lines split by '\n'.
RoomDefinition credits_room(const GameSettings& settings, const std::string& credits);

}  // namespace velune
