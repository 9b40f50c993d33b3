/*
 * Derives the phase from a chain of tests where the first match wins, so their order matters:
 * buttons on show outrank the frame number, and the chapter list must be known non-empty before
 * its front is read.
 */
#include "story/story_phase.h"

#include "core/store.h"
#include "engine/runtime.h"
#include "story/answer_button.h"
#include "story/chapter_object.h"

namespace velune {

StoryPhase story_phase(const Runtime& runtime, const Store& store) {
    const std::vector<ChapterObject*> chapters = runtime.all<ChapterObject>();
    if (chapters.empty()) {
        return StoryPhase::no_chapter;
    }
    if (store.story_frame == 0) {
        return StoryPhase::card;
    }
    if (!runtime.all<AnswerButton>().empty()) {
        return StoryPhase::awaiting_answer;
    }
    // A frame equal to `end_frame` still counts as reading.
    if (store.story_frame > chapters.front()->script().end_frame) {
        return StoryPhase::closed;
    }
    return StoryPhase::reading;
}

}  // namespace velune
