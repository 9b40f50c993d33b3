#include "content/chapter_script.h"

#include <algorithm>

namespace velune {

const ScriptEntry* ChapterScript::entry_for(int frame, int answer) const {
    for (const ScriptEntry& entry : entries) {
        if (entry.frame != frame) {
            continue;
        }
        if (!entry.in_branch() ||
            std::find(entry.answers.begin(), entry.answers.end(), answer) != entry.answers.end()) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace velune
