// The controller `store`: the game's one object that lives from game start to
// the end of the run, in every room. It holds the play state, every value that
// outlives a room, as public fields that the rest of the game reads and
// writes directly; it sets them up at game start (`init_game`), resets them
// for a new game (`store_reset`), saves and loads the four saved numbers, and
// handles the keys that act in every room.
#pragma once

#include <optional>
#include <string>

#include "core/player_actions.h"
#include "engine/object.h"
#include "engine/trace.h"

namespace velune {

class Store final : public Object {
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

    // The play state.
    double frame = 0;
    double temp_choice = 0;
    std::string choice_a;
    std::string choice_b;
    std::string choice_c;
    std::string choice_d;
    double master_volume = 1;
    double current_chapter = 1;
    double cash = 148;
    double followers = 12;
    double sexpref = 2;
    std::optional<int> player_look;
    std::string player_name;

  private:
    void take_action(PlayerAction action);
    void press_focused_control_or_nowhere();
    void set_up_play_state();
    Trace::Event& with_saved_values(Trace::Event&& record) const;

    std::string advertising_identifier_;
};

}  // namespace velune
