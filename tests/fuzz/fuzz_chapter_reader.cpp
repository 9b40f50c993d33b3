// Feeds the chapter script reader arbitrary text. Whatever the text, reading
// must finish without a crash or undefined behaviour; and a script it accepts
// must be one the chapter machine can play: along every path of answers a
// press always finds its frame, from the first frame to the restart frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "content/chapter_reader.h"
#include "engine/text_layout.h"

namespace {

using velune::ChapterScript;
using velune::EntryKind;
using velune::ScriptEntry;

const velune::ScriptVocabulary& vocabulary() {
    static const velune::ScriptVocabulary words = [] {
        velune::ScriptVocabulary made;
        made.speakers = {"Marelle", "Chris", "Chandra", "Sid",  "Lily",  "Isaac",
                         "Cory",    "Anna",  "Peter",   "Beth", "Malik", "William"};
        made.backgrounds = {51, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};
        made.tracks = {"bgm_calm",     "bgm_calm_beauty", "bgm_drama",
                       "bgm_possible", "bgm_rapbeat",     "bgm_romance"};
        return made;
    }();
    return words;
}

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Plays the script as the chapter machine does, answering the choices in
// turn with `answers`; every frame up to the restart frame must be found.
void play_one_path(const ChapterScript& script, const std::vector<int>& answers) {
    int frame = 0;
    int answer = 0;
    std::size_t choices_made = 0;
    for (std::size_t step = 0; step <= script.entries.size() + 1; ++step) {
        const ScriptEntry* entry = script.entry_for(frame, answer);
        require(entry != nullptr && entry->frame == frame);
        switch (entry->kind) {
            case EntryKind::line:
                require(velune::character_count(entry->line) >= velune::shortest_line);
                require(velune::character_count(entry->line) <= velune::longest_script_line);
                require(frame != 0 || entry->background.has_value());
                break;
            case EntryKind::choice:
                require(entry->options.size() >= 2 && entry->options.size() <= 3);
                require(choices_made < answers.size());
                answer = answers[choices_made++];
                require(answer < static_cast<int>(entry->options.size()));
                break;
            case EntryKind::end:
                require(frame == script.end_frame);
                break;
            case EntryKind::restart:
                require(frame == script.end_frame + 1);
                require(choices_made == answers.size());
                return;
        }
        ++frame;
    }
    std::abort();  // the walk never reached the restart frame
}

void play_every_path(const ChapterScript& script) {
    std::vector<int> option_counts;
    for (const ScriptEntry& entry : script.entries) {
        if (entry.kind == EntryKind::choice) {
            option_counts.push_back(static_cast<int>(entry.options.size()));
        }
    }
    require(option_counts.size() <= static_cast<std::size_t>(velune::most_choices));
    std::vector<int> answers(option_counts.size(), 0);
    while (true) {
        play_one_path(script, answers);
        std::size_t digit = 0;
        while (digit < answers.size() && ++answers[digit] == option_counts[digit]) {
            answers[digit++] = 0;
        }
        if (digit == answers.size()) {
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte, when it is a digit, names the chapter the file name says.
    const int expected_number = size > 0 && data[0] >= '1' && data[0] <= '9' ? data[0] - '0' : 0;
    const velune::ReadResult result =
        velune::read_chapter_script(text, "fuzz.txt", vocabulary(), expected_number);
    for (const velune::ScriptFault& fault : result.faults) {
        require(fault.line >= 1);
        require(!fault.message.empty());
    }
    if (result.ok()) {
        require(result.script.number >= 1 && result.script.number <= 16);
        require(!result.script.entries.empty());
        require(result.script.entries.back().kind == EntryKind::restart);
        play_every_path(result.script);
    }
    return 0;
}
