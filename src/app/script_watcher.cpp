/*
 * Finds edited chapter scripts by comparing each file's time of change and size with those kept
 * from the previous look.
 */
#include "app/script_watcher.h"

#include <system_error>

#include "content/script_library.h"

namespace velune {

ScriptWatcher::ScriptWatcher(std::filesystem::path chapters_folder) : folder_(std::move(chapters_folder)) {
    for (int chapter = 1; chapter <= ScriptLibrary::chapter_count; ++chapter) {
        stamps_[chapter - 1] = stamp_of(chapter);
    }
}

std::optional<ScriptWatcher::Stamp> ScriptWatcher::stamp_of(int chapter) const {
    const std::filesystem::path file = folder_ / ScriptLibrary::file_name(chapter);
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) {
        // A file that cannot be examined has no stamp, so appearing and vanishing both show as a
        // difference.
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    return Stamp{changed, size};
}

std::vector<int> ScriptWatcher::changed_chapters() {
    std::vector<int> changed;
    for (int chapter = 1; chapter <= ScriptLibrary::chapter_count; ++chapter) {
        std::optional<Stamp> now = stamp_of(chapter);
        if (now != stamps_[chapter - 1]) {
            // Keeping the new stamp makes each change reported once. Chapters count from 1 and the
            // array from 0.
            stamps_[chapter - 1] = now;
            changed.push_back(chapter);
        }
    }
    return changed;
}

}  // namespace velune
