/*
 * Puts an edited chapter script into the running game. Reading and parsing come first and touch
 * nothing but the fault list, so a bad file changes nothing; only then is the script replaced, the
 * room restarted and the story played forward.
 */
#include "app/chapter_reload.h"

#include <algorithm>

#include "app/game_data.h"
#include "app/velune_game.h"
#include "engine/outside_file.h"
#include "story/answer_button.h"
#include "story/chapter_object.h"
#include "story/frame_jump.h"

namespace velune {

void reload_chapter(VeluneGame& game, GameData& data, int number, std::vector<ScriptFault>& faults) {
    const std::filesystem::path file =
        data.folder / "content" / "chapters" / ScriptLibrary::file_name(number);
    const std::optional<std::string> text =
        read_data_file(file, "the chapter script", faults, ScriptLibrary::largest_script_file);
    if (!text) {
        return;
    }
    ReadResult result =
        read_chapter_script(*text, file.string(), script_vocabulary(data.cast, data.catalogue), number);
    if (!result.ok()) {
        faults.insert(faults.end(), result.faults.begin(), result.faults.end());
        return;
    }

    Runtime& runtime = game.runtime();
    Store& store = game.store();
    const std::vector<ChapterObject*> chapters = runtime.all<ChapterObject>();
    const bool on_show = !chapters.empty() && chapters.front()->script().number == number;
    // The frame on show: a choice stands at its own frame, a line is the one
    // before the frame the next press runs.
    const int frame = store.story_frame - (runtime.all<AnswerButton>().empty() ? 1 : 0);
    // A negative last answer becomes 0, the first option, so the replay has an answer to give.
    const int answer = std::max(0, store.last_answer);
    data.scripts.add(std::move(result.script));
    if (!on_show) {
        return;
    }
    runtime.restart_room_now();
    // A story frame of 0 with no choice on show gives -1: nothing has run yet, and the restart is
    // enough.
    if (frame >= 0) {
        const ChapterScript& script = *data.scripts.chapter(number);
        // If the edit moves the end to frame 90 while frame 100 was on show, the replay stops at
        // 89.
        play_to_frame(runtime, store, std::min(frame, script.end_frame - 1), answer);
    }
}

}  // namespace velune
