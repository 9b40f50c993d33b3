#include "comforts/story_pacing.h"

#include <algorithm>

namespace velune {

StoryPacing::StoryPacing(Runtime& runtime, const SelfVoicing& voice, KeptPreferences& kept)
    : runtime_(runtime), voice_(voice), kept_(kept) {}

void StoryPacing::take_kept_pause() {
    auto_.set_pause_factor(kept_.values().value(Setting::auto_pause));
}

void StoryPacing::trace_auto() {
    runtime_.trace().event("auto").with("on", auto_.on()).with("speed", auto_.pause_factor());
}

void StoryPacing::trace_skip(bool on) {
    runtime_.trace().event("skip").with("on", on);
}

void StoryPacing::toggle_auto() {
    auto_.set_on(!auto_.on(), now());
    trace_auto();
}

void StoryPacing::step_pause(int steps) {
    set_pause(row_of(Setting::auto_pause).stepped(auto_.pause_factor(), steps));
}

void StoryPacing::set_pause(double factor) {
    if (factor != auto_.pause_factor()) {
        auto_.set_pause_factor(factor);
        trace_auto();
        kept_.set(Setting::auto_pause, auto_.pause_factor());
    }
}

void StoryPacing::toggle_skip() {
    if (skip_.toggle_latch(now())) {
        trace_skip(skip_.on());
    }
}

void StoryPacing::hold_skip_key(int key) {
    if (skip_.key_down(key, now())) {
        trace_skip(true);
    }
}

void StoryPacing::release_skip_key(int key) {
    if (skip_.key_up(key)) {
        trace_skip(false);
    }
}

void StoryPacing::shown(std::size_t characters, std::optional<std::int64_t> whole_from) {
    auto_.shown(whole_from.value_or(now()), characters);
}

void StoryPacing::unread_shown() {
    if (skip_.on() && !kept_.values().on(Setting::skip_unread) && skip_.stopped_at_unread()) {
        trace_skip(false);
    }
}

void StoryPacing::read_afresh() {
    auto_.restart_pause(now());
}

bool StoryPacing::moves_on(StoryPhase phase) {
    bool move = false;
    if (skip_.on()) {
        if (phase == StoryPhase::awaiting_answer || phase == StoryPhase::closed) {
            if (skip_.stopped()) {
                trace_skip(false);
            }
        } else if (phase != StoryPhase::no_chapter && skip_.due(now())) {
            skip_.moved_on(now());
            move = true;
        }
    } else {
        move = phase != StoryPhase::no_chapter && phase != StoryPhase::awaiting_answer && auto_.due(now()) &&
               !voice_.speaking();
    }
    if (move) {
        auto_.moved_on();
    }
    return move;
}

std::int64_t StoryPacing::quiet_ticks_ahead() const {
    if (skip_.on()) {
        return 0;
    }
    const std::optional<std::int64_t> due = auto_.due_tick();
    if (!due) {
        return quiet_for_ever;
    }
    // Once the pause is over, each tick looks whether the voice has finished.
    return std::max<std::int64_t>(*due - (now() + 1), 0);
}

}  // namespace velune
