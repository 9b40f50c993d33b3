// The controller `store`: the game's one object that lives from game start to
// the end of the run, in every room. It holds the play state, every value that
// outlives a room, as public fields that the rest of the game reads and
// writes directly; it sets them up at game start (`init_game`), resets them
// for a new game (`store_reset`), saves and loads the four saved numbers, and
// handles the keys that act in every room.
#pragma once

#include <optional>
#include <string>

#include "core/play_state.h"
#include "core/player_actions.h"
#include "engine/object.h"
#include "engine/trace.h"

namespace velune {

// The play state is the store's own: `store.current_chapter` and so on.
class Store final : public Object, public PlayState {
  public:
    explicit Store(std::string advertising_identifier);

    void on_create() override;
    void on_game_restart() override;
    void on_key_down(int key) override;
    void on_pad_button(int button) override;

    void init_game();
    void store_reset();
    void save_game();
    void load_game();

  private:
    void take_action(PlayerAction action);
    void press_focused_control_or_nowhere();
    void set_up_play_state();
    Trace::Event& with_saved_values(Trace::Event&& record) const;

    std::string advertising_identifier_;
};

}  // namespace velune
