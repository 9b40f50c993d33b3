// The head portraits `head_player`, `head_player_menu` and `head_pj`. Only
// `head_player` draws a name under its head, the player's, and only in the
// main menu.
#pragma once

#include "engine/object.h"

namespace velune {

class Store;

class HeadPortrait final : public Object {
  public:
    enum class Kind { player, player_menu, pj };

    HeadPortrait(Kind kind, Store& store);
    void on_create() override;
    void on_draw(Canvas& canvas) override;

  private:
    Kind kind_;
    Store& store_;
};

}  // namespace velune
