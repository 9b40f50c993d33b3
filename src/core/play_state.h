// The play state: every value of the game that outlives a room, with the
// value each takes at game start. The store holds it; the rooms, the chapter
// machine and the answer buttons read and write it directly. Four of its
// numbers go into the save file under the keys named beside them.
#pragma once

#include <optional>
#include <string>

namespace velune {

struct PlayState {
    // The story frame the chapter on show runs next; 0 shows the chapter card.
    int story_frame = 0;  // `frame`
    // The answer value (0 to 3) of the answer button pressed last.
    int last_answer = 0;  // `temp_choice`
    // The texts of the answer buttons of the choice on show.
    std::string choice_a;
    std::string choice_b;
    std::string choice_c;
    std::string choice_d;
    // The sound switch of the main menu; the sound is on at every game start.
    bool sound_on = true;  // `master_volume`: 1 on, 0 off

    // The saved numbers, kept as the save file's real numbers so that any
    // value a file holds is carried through exactly. The chapter to play next:
    // 1 to 16, 17 once all are played; Z and X may take it anywhere, and a
    // value that names no chapter shows the empty-chapter hint.
    double current_chapter = 1;  // save key current_chapter
    double cash = 148;           // save key cash; no use in play
    // A whole number; at game start a draw from 0 to 5 is added.
    double followers = 12;          // save key followers; no use in play
    double partner_preference = 2;  // save key sexpref; no use in play

    std::optional<int> player_look;  // the sub-image the look picker confirmed
    std::string player_name;

    // The chapter room was entered by Continue, and its chapter's card has
    // not yet been shown: there the player may resume where they left off.
    bool continuing = false;
};

}  // namespace velune
