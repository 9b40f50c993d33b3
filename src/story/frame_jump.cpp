/*
 * Brings a running chapter to a chosen frame by feeding it presses. Before each one, the loop
 * reads the story frame from the store and collects the standing answer buttons, which together
 * decide whether to stop, press at `nowhere` or press a button. Both public forms supply only the
 * rule that picks each answer.
 */
#include "story/frame_jump.h"

#include <algorithm>

#include "core/store.h"
#include "engine/input_event.h"
#include "engine/runtime.h"
#include "story/answer_button.h"
#include "story/chapter_object.h"

namespace velune {

namespace {

void tap_now(Runtime& runtime, double x, double y) {
    runtime.handle_input_now(InputEvent::press(x, y));
    runtime.handle_input_now(InputEvent::release(x, y));
}

// Plays to the frame, answering the n-th choice on the way (from 0) with answer(n).
std::optional<std::string> play_answering(Runtime& runtime, Store& store, int frame,
                                          const std::function<int(std::size_t)>& answer_for) {
    const std::vector<ChapterObject*> chapters = runtime.all<ChapterObject>();
    if (chapters.empty()) {
        return "no chapter is playing";
    }
    const ChapterScript& script = chapters.front()->script();
    if (frame < 0 || frame >= script.end_frame) {
        return "chapter " + std::to_string(script.number) + " shows frames 0 to " +
               std::to_string(script.end_frame - 1) + " before its end frame " +
               std::to_string(script.end_frame);
    }
    // Each press runs one frame, or answers a choice and runs the frame after it.
    std::size_t choices = 0;
    // The bound, one pass more than the script has entries, ends the loop if presses stop moving
    // the story on.
    for (std::size_t press = 0; press <= script.entries.size(); ++press) {
        const std::vector<AnswerButton*> buttons = runtime.all<AnswerButton>();
        // A line is on show once the story frame has passed it: for frame 0, when the count goes
        // from 0 to 1. A choice is on show while the count still equals its frame and its buttons
        // stand.
        if (store.story_frame > frame || (store.story_frame == frame && !buttons.empty())) {
            return std::nullopt;
        }
        if (buttons.empty()) {
            tap_now(runtime, nowhere, nowhere);
            continue;
        }
        const int answer = answer_for(choices++);
        // With answers 0, 1 and 2 on offer, answer 1 rules out 2 and picks 1; answer 5 picks 2.
        const auto chosen =
            std::max_element(buttons.begin(), buttons.end(), [&](const auto* a, const auto* b) {
                // The button of the answer, else the highest answer below it.
                const bool a_fits = a->answer() <= answer;
                const bool b_fits = b->answer() <= answer;
                return a_fits != b_fits ? b_fits : a->answer() < b->answer();
            });
        tap_now(runtime, (*chosen)->x, (*chosen)->y);
    }
    return "frame " + std::to_string(frame) + " was not reached";
}

}  // namespace

std::optional<std::string> play_to_frame(Runtime& runtime, Store& store, int frame, int answer) {
    return play_answering(runtime, store, frame, [answer](std::size_t) { return answer; });
}

std::optional<std::string> play_to_frame(Runtime& runtime, Store& store, int frame,
                                         const std::vector<int>& answers) {
    return play_answering(runtime, store, frame, [&answers](std::size_t choice) {
        // The empty case comes first because `size() - 1` would wrap round. With answers {2, 0},
        // the choice at position 5 takes index 1, so answer 0.
        return answers.empty() ? 0 : answers[std::min(choice, answers.size() - 1)];
    });
}

}  // namespace velune
