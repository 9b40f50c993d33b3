// Auto-forward and skip: when the story moves on by itself. Auto-forward
// waits out each line's pause, and the voice if it is still speaking; skip
// moves on every few ticks while a skip key is held or the bar's control is
// on, and stops at a choice, at an end picture and (unless the player lets
// it run through) at a line not read before. Neither moves while a panel
// stands open or the box is out of sight, nor in a tick the player pressed
// in. Their changes are traced as `auto` and `skip`; the pause is kept in
// preferences.ini.
#pragma once

#include <cstdint>
#include <optional>

#include "comforts/auto_forward.h"
#include "comforts/kept_preferences.h"
#include "comforts/self_voicing.h"
#include "comforts/skip_mode.h"
#include "engine/runtime.h"
#include "story/story_phase.h"

namespace velune {

class StoryPacing {
  public:
    StoryPacing(Runtime& runtime, const SelfVoicing& voice, KeptPreferences& kept);

    const AutoForward& auto_forward() const { return auto_; }
    const SkipMode& skip() const { return skip_; }

    // The pause kept from an earlier run.
    void take_kept_pause();
    void toggle_auto();
    // The pause one step shorter (-1) or longer (+1), or at this factor.
    void step_pause(int steps);
    void set_pause(double factor);
    // The bar's control, and the pad's button: on until pressed again.
    void toggle_skip();
    // A skip key held down and let go.
    void hold_skip_key(int key);
    void release_skip_key(int key);

    // Something to read came on show, with this many characters (whole from
    // `whole_from` on, where it is being typed out); a question came on show;
    // a line not read before came on show.
    void shown(std::size_t characters, std::optional<std::int64_t> whole_from = std::nullopt);
    void question_shown() { auto_.wait_for_answer(); }
    void unread_shown();
    // What is on show is to be read afresh from now: it was out of sight.
    void read_afresh();

    // Whether the story moves on by itself in this tick, in this phase; when
    // it does, the pause or the steps of skip start again from it.
    bool moves_on(StoryPhase phase);
    // How many coming ticks are sure to move nothing, with no input.
    std::int64_t quiet_ticks_ahead() const;

  private:
    std::int64_t now() const { return runtime_.tick_count(); }
    void trace_auto();
    void trace_skip(bool on);

    Runtime& runtime_;
    const SelfVoicing& voice_;
    KeptPreferences& kept_;
    AutoForward auto_;
    SkipMode skip_;
};

}  // namespace velune
