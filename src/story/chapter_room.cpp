/*
 * Wraps a start callback into the room's definition; each time it runs, the callback decides from
 * the stored chapter number what the room holds. The number is a double, so its range and
 * wholeness are tested before it is cast to a script number. The callback keeps references to the
 * store, scripts and cast, which must outlive the definition.
 */
#include "story/chapter_room.h"

#include <cmath>

#include "content/script_library.h"
#include "core/store.h"
#include "engine/runtime.h"
#include "story/chapter_object.h"
#include "story/empty_chapter_hint.h"

namespace velune {

RoomDefinition chapter_room(Store& store, const ScriptLibrary& scripts, const CastTable& cast,
                            StoryListener* listener, const DialogueBoxLook* box_look) {
    return RoomDefinition{std::string(chapter_room_name),
                          {std::string(background_layer_name)},
                          [&store, &scripts, &cast, listener, box_look](Runtime& runtime) {
                              set_chapter(runtime, store, scripts, cast, listener, box_look);
                          }};
}

void set_chapter(Runtime& runtime, Store& store, const ScriptLibrary& scripts, const CastTable& cast,
                 StoryListener* listener, const DialogueBoxLook* box_look) {
    const double chapter = store.current_chapter;
    // Tested before wholeness: with sixteen chapters, 16.5 leaves for the closing room, while 2.5
    // gets the note.
    if (chapter > ScriptLibrary::chapter_count) {
        runtime.goto_room(staytuned_room_name);
        return;
    }
    // 0, negatives and fractions name no chapter: the room holds no chapter,
    // only a note on how to get back to one.
    if (chapter < 1 || chapter != std::floor(chapter)) {
        runtime.create<EmptyChapterHint>(0, 0, 0, store);
        return;
    }
    // A null script creates nothing.
    if (const ChapterScript* script = scripts.chapter(static_cast<int>(chapter))) {
        runtime.create<ChapterObject>(0, 0, 0, *script, cast, store, listener, box_look);
    }
}

void end_chapter(Store& store) {
    // Added before saving, so the save already names the next chapter.
    store.current_chapter += 1;
    store.save_game();
}

}  // namespace velune
