#include "content/script_library.h"

#include <cstdio>

#include "engine/outside_file.h"

namespace velune {

std::string ScriptLibrary::file_name(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "chapter_%02d.txt", number);
    return name;
}

ScriptLibrary ScriptLibrary::load(const std::filesystem::path& chapters_folder,
                                  const ScriptVocabulary& vocabulary, std::vector<ScriptFault>& faults) {
    ScriptLibrary library;
    for (int number = 1; number <= chapter_count; ++number) {
        const std::filesystem::path file = chapters_folder / file_name(number);
        const OutsideFile script_file = read_outside_file(file, largest_script_file);
        if (script_file.outcome == OutsideFile::Outcome::missing) {
            faults.push_back(ScriptFault{file.string(), 0, "the chapter script is missing"});
            continue;
        }
        if (!script_file.is_read()) {
            faults.push_back(
                ScriptFault{file.string(), 0, "the chapter script cannot be read: " + script_file.reason});
            continue;
        }
        ReadResult result = read_chapter_script(script_file.text, file.string(), vocabulary, number);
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
    return &*chapters_[number - 1];
}

}  // namespace velune
