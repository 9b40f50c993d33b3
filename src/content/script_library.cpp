/*
 * Loads the chapters one by one into an array of optional slots, where chapter n sits at index n -
 * 1. A chapter that can't be read or has faults leaves its slot empty and doesn't stop the others,
 * so chapter returns null for it.
 */
#include "content/script_library.h"

#include <cstdio>

#include "engine/outside_file.h"

namespace velune {

std::string ScriptLibrary::file_name(int number) {
    char name[32];
    // Pads to two digits: 7 gives chapter_07.txt.
    std::snprintf(name, sizeof name, "chapter_%02d.txt", number);
    return name;
}

ScriptLibrary ScriptLibrary::load(const std::filesystem::path& chapters_folder,
                                  const ScriptVocabulary& vocabulary, std::vector<ScriptFault>& faults) {
    ScriptLibrary library;
    for (int number = 1; number <= chapter_count; ++number) {
        const std::filesystem::path file = chapters_folder / file_name(number);
        const std::optional<std::string> text =
            read_data_file(file, "the chapter script", faults, largest_script_file);
        if (!text) {
            continue;
        }
        // The expected number matters because add picks the slot by the script's own number.
        ReadResult result = read_chapter_script(*text, file.string(), vocabulary, number);
        if (result.ok()) {
            library.add(std::move(result.script));
        } else {
            faults.insert(faults.end(), result.faults.begin(), result.faults.end());
        }
    }
    return library;
}

void ScriptLibrary::add(ChapterScript script) {
    if (script.number >= 1 && script.number <= chapter_count) {
        chapters_[script.number - 1] = std::move(script);
    }
}

const ChapterScript* ScriptLibrary::chapter(int number) const {
    if (number < 1 || number > chapter_count || !chapters_[number - 1]) {
        return nullptr;
    }
    // Points into this library, so it must not outlive the library or a later add to the same
    // slot.
    return &*chapters_[number - 1];
}

}  // namespace velune
