/*
 * Looks up a chapter's frames by walking its entries from the front, so their order decides which
 * match wins and which background counts as nearest.
 */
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

std::vector<int> ChapterScript::upcoming_backgrounds(int frame, std::size_t count) const {
    std::vector<int> upcoming;
    for (const ScriptEntry& entry : entries) {
        if (upcoming.size() >= count) {
            break;
        }
        // An id already listed takes no second place: backgrounds 3, 3, 7 with a count of 2 give 3
        // and 7.
        if (entry.frame >= frame && entry.background &&
            std::find(upcoming.begin(), upcoming.end(), *entry.background) == upcoming.end()) {
            upcoming.push_back(*entry.background);
        }
    }
    return upcoming;
}

}  // namespace velune
