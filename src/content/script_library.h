// The sixteen chapter scripts, read from content/chapters/chapter_01.txt to
// chapter_16.txt. Reading collects the faults of every script (and names
// every missing file) so that a writer sees them all at once. A file that is
// a folder, a FIFO, a device or too large is named as one that cannot be read.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "content/chapter_reader.h"

namespace velune {

class ScriptLibrary {
  public:
    static constexpr int chapter_count = 16;
    // Far more than any chapter needs; a larger file is not a script.
    static constexpr std::size_t largest_script_file = 1 << 20;

    static ScriptLibrary load(const std::filesystem::path& chapters_folder,
                              const ScriptVocabulary& vocabulary, std::vector<ScriptFault>& faults);
    // Puts a script read elsewhere in its chapter's place (tests build
    // libraries of their own this way); numbers outside 1 to 16 are ignored.
    void add(ChapterScript script);

    // The script of chapter `number` (1 to 16), if it was read without faults.
    const ChapterScript* chapter(int number) const;
    static std::string file_name(int number);

  private:
    std::array<std::optional<ChapterScript>, chapter_count> chapters_;
};

}  // namespace velune
