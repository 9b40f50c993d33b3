// Where the running chapter stands, read off the play state and the objects
// of the room: on its card, reading, waiting for an answer, or closed on its
// end picture; or no chapter at all.
#pragma once

namespace velune {

class Runtime;
class Store;

enum class StoryPhase { no_chapter, card, reading, awaiting_answer, closed };

StoryPhase story_phase(const Runtime& runtime, const Store& store);

}  // namespace velune
