// The look picker `player_look_choose`, which cycles through the looks of its
// sprite on each press, and its confirm button `button_confirm_look`, which
// stores the chosen look in `player_look` and moves the story on by one frame
// like an answer. The confirm button belongs to the choice group.
#pragma once

#include "story/choice_group.h"

namespace velune {

class Store;

class LookPicker final : public Object {
  public:
    LookPicker(Store& store);
    void on_create() override;
    void on_press(double x, double y) override;
    bool is_control() const override { return true; }

  private:
    Store& store_;
};

class ConfirmLookButton final : public ChoiceGroupMember {
  public:
    ConfirmLookButton(Store& store);
    void on_create() override;
    void on_press(double x, double y) override;
    void on_draw(Canvas& canvas) override;

  private:
    Store& store_;
};

}  // namespace velune
