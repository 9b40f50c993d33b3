// A chapter object, `chapter_01` to `chapter_16`: the chapter step machine.
// Every press anywhere runs one story frame of its script (the advance step);
// every tick it draws the chapter card while the story frame is 0, and afterwards the
// dialogue box with the speaker's portrait and name label; the answer keys
// press its answer buttons. All sixteen chapters are this one class over
// sixteen scripts.
#pragma once

#include <string>

#include "content/chapter_script.h"
#include "core/player_actions.h"
#include "engine/game_session.h"
#include "engine/object.h"
#include "engine/room.h"
#include "story/dialogue_box_look.h"

namespace velune {

class CastTable;
class Store;
class StoryListener;

class ChapterObject final : public Object, public ActionTaker {
  public:
    // The listener, if any, hears the card, every line, question, answer and
    // the end picture as they appear. The box is drawn as `box_look` says
    // at each draw, if it is given, and at the standard look if not.
    ChapterObject(const ChapterScript& script, const CastTable& cast, Store& store,
                  StoryListener* listener = nullptr, const DialogueBoxLook* box_look = nullptr);

    void on_create() override;
    void on_press_anywhere(double x, double y) override;
    void take(PlayerAction action) override;
    void on_draw(Canvas& canvas) override;

    // The advance step: one story frame, chosen by the story frame and,
    // inside a branch block, by the last answer.
    void advance();

    const ChapterScript& script() const { return script_; }
    // The next backgrounds of the script, the portraits of its next speakers
    // and the texts of its next lines, which are worth having ready before
    // the press that shows them.
    void add_upcoming_pictures(UpcomingPictures& upcoming) const;
    // Who may speak in this chapter, with their portraits and labels.
    const CastTable& cast() const { return cast_; }
    const DialogueBoxLook& box_look() const { return box_look_ != nullptr ? *box_look_ : standard_look_; }
    // How many characters of the line on show the box draws, as the listener
    // says: -1 for all of them.
    int line_characters_shown() const;
    std::optional<int> background_picture() const;

    // The chapter object's own fields.
    std::string speaker_key;   // `char`: the speaker key of the line on show
    std::string shown_line;    // `dial`: the line on show; empty shows no dialogue box
    bool shown_typed = false;  // the line on show is a message typed on a phone
    int portrait_image = 0;    // `npc_state`: the sub-image of the speaker's portrait
    std::string chapter_title;
    std::string chapter_number;
    // `lay_id`: the room layer "layer_background", whose background element shows the picture.
    Layer* background_layer = nullptr;

    static std::string object_name(int chapter);

  private:
    void run_line(const ScriptEntry& entry);
    void run_choice(const ScriptEntry& entry);
    void run_end();
    void set_picture(int picture_id);
    // The texts of the next lines, the answers of the next choice and its buttons' sprite.
    void add_upcoming_texts(UpcomingPictures& upcoming) const;
    void trace_step();

    const ChapterScript& script_;
    const CastTable& cast_;
    Store& store_;
    StoryListener* listener_;
    const DialogueBoxLook* box_look_;
    static constexpr DialogueBoxLook standard_look_{};
};

}  // namespace velune
