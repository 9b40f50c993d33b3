// The chapter room `rm_chapter`, where all sixteen chapters play. Each time
// it starts, `set_chapter` creates the chapter that `current_chapter` names,
// or moves on to the closing screen once every chapter has been played;
// `end_chapter` closes a chapter by advancing and saving the progress.
#pragma once

#include <string_view>

#include "core/room_names.h"
#include "engine/room.h"

namespace velune {

class Runtime;
class CastTable;
class Store;
class ScriptLibrary;
class StoryListener;
struct DialogueBoxLook;

inline constexpr std::string_view background_layer_name = "layer_background";

// The listener and the box's look, if any, are handed to every chapter the room creates.
RoomDefinition chapter_room(Store& store, const ScriptLibrary& scripts, const CastTable& cast,
                            StoryListener* listener = nullptr, const DialogueBoxLook* box_look = nullptr);
void set_chapter(Runtime& runtime, Store& store, const ScriptLibrary& scripts, const CastTable& cast,
                 StoryListener* listener = nullptr, const DialogueBoxLook* box_look = nullptr);
void end_chapter(Store& store);

}  // namespace velune
