// One chapter of the story as data: its header (number, label, title, opening
// music) and its story frames in order. Frames of a branch block appear once
// per branch, each with the answers that select its branch; every other
// frame has no answers and is run whatever the last answer was.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velune {

enum class EntryKind { line, choice, end, restart };

struct ScriptEntry {
    int frame = 0;
    EntryKind kind = EntryKind::line;
    std::string speaker;  // "story" for narration and for choices
    std::string line;     // the line on show; a choice's question
    std::optional<int> background;
    std::optional<std::string> music;
    bool typed = false;                // a speaker's line that is a message typed on a phone
    std::vector<std::string> options;  // a choice's answer texts, in button order
    std::vector<int> option_lines;     // where the writer wrote each answer
    std::vector<int> answers;          // the answer values of this frame's branch, if in one
    int source_line = 0;               // where the writer wrote it

    bool in_branch() const { return !answers.empty(); }
};

struct ChapterScript {
    std::string file;
    int number = 0;
    std::string label;
    std::string title;
    int title_line = 0;  // where the writer wrote the title
    std::string music;
    std::vector<ScriptEntry> entries;
    int end_frame = 0;

    // The entry that a press runs while the story frame is `frame` and the last answer
    // was `answer`; nothing when no entry matches.
    const ScriptEntry* entry_for(int frame, int answer) const;

    // The background ids that the next cues from `frame` on will show, the
    // nearest first, at most `count` of them; a branch not yet chosen counts
    // with every one of its branches.
    std::vector<int> upcoming_backgrounds(int frame, std::size_t count) const;
};

// The one background id that every end frame shows.
inline constexpr int end_picture = 51;
// The background behind the chapter card.
inline constexpr int card_background = 52;
inline constexpr std::string_view narration_speaker = "story";

}  // namespace velune
