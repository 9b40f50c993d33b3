// A jump into a chapter: the running chapter played from its card up to a
// chosen story frame at once, between two ticks, with the presses a player
// would make: a writer's, every choice on the way answered alike, and a
// player's resuming where they left off, each choice answered as they did.
// The frame is then on show with the picture and the music its cues give it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velune {

class Runtime;
class Store;

// Plays the running chapter until frame `frame` is on show (0 is its first
// line; a choice frame stands with its buttons up), answering each choice
// with `answer`, or its last answer when it offers fewer. The end frame and
// what follows it are never reached, so the jump saves nothing. Returns why
// the frame cannot be shown, or nothing once it is.
std::optional<std::string> play_to_frame(Runtime& runtime, Store& store, int frame, int answer);
// The same, the first choice on the way answered with answers[0], the second
// with answers[1], and so on (a choice beyond them with the last, or the first
// answer when there are none).
std::optional<std::string> play_to_frame(Runtime& runtime, Store& store, int frame,
                                         const std::vector<int>& answers);

}  // namespace velune
