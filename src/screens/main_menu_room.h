// The main menu `myroom_mainmenu`: the pulsing title art, which keeps the
// menu theme playing and reloads the save file on entry, the four fading
// buttons New game, Continue, Credits and Quit, the sound toggle and the
// player's head portrait with the player's name.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/room.h"
#include "screens/exact_decimal.h"
#include "screens/pulse.h"

namespace velune {

class Store;

// `menu_title`: the title art of the menu.
class MenuTitle final : public Object {
  public:
    explicit MenuTitle(Store& store);
    void on_create() override;
    void on_update() override;

    Pulse pulse;

    static constexpr PulseShape pulse_shape{ExactDecimal(0.001), ExactDecimal(0.001), ExactDecimal(0.75),
                                            ExactDecimal(0.65)};
    static constexpr double starting_scale = 0.7;

  private:
    void show_pulse();

    Store& store_;
};

// What the four menu buttons share: each fades in from transparent after it
// is made, and takes presses from the start, however faint it still is.
class FadingMenuButton : public Object {
  public:
    FadingMenuButton(std::string name, std::string button_sprite);
    void on_create() override;
    void on_update() override;
    bool is_control() const override { return true; }

    ExactDecimal opacity;

    static constexpr ExactDecimal fade_step{0.02};
};

// `button_newgame`: starts the story over from chapter 1.
class NewGameButton final : public FadingMenuButton {
  public:
    explicit NewGameButton(Store& store);
    void on_press(double x, double y) override;
    std::string spoken_name() const override { return "New game"; }

  private:
    Store& store_;
};

// `button_continue`: resumes at the chapter in the save file.
class ContinueButton final : public FadingMenuButton {
  public:
    explicit ContinueButton(Store& store);
    void on_press(double x, double y) override;
    std::string spoken_name() const override { return "Continue"; }

  private:
    Store& store_;
};

// `button_credits`: leads to the credits room.
class CreditsButton final : public FadingMenuButton {
  public:
    CreditsButton();
    void on_press(double x, double y) override;
    std::string spoken_name() const override { return "Credits"; }
};

// `button_quit`: ends the program, silently.
class QuitButton final : public FadingMenuButton {
  public:
    QuitButton();
    void on_press(double x, double y) override;
    std::string spoken_name() const override { return "Quit"; }
};

// `button_sound`: turns all sound off and on again; sub-image 0 shows it off,
// sub-image 1 on.
class SoundToggle final : public Object {
  public:
    explicit SoundToggle(Store& store);
    void on_create() override;
    void on_update() override;
    void on_press(double x, double y) override;
    bool is_control() const override { return true; }
    // The toggle is a round plate.
    std::optional<ControlOutline> control_outline() const override;
    std::string spoken_name() const override;

  private:
    void show_setting();

    Store& store_;
};

RoomDefinition main_menu_room(Store& store);

}  // namespace velune
