// Every chapter script against the table of chapter figures in
// tests/data/chapter_figures.txt: opening music, end frame, title, every
// background and music cue, every choice point with its branches, and who
// speaks how often. The figures are derived from the script as the game reads
// it: every frame that shows a line counts once, the frames of every branch
// included; a choice counts as narration; the end and restart frames do not
// count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless_game.h"

namespace velune::testing {
namespace {

// ---- The figures of one chapter ----------------------------------------------

// A background or music cue. `answers` is empty for a cue that every path
// passes, and names the answers of its branch for a cue inside a branch.
struct Cue {
    // The story frame at which the cue takes effect.
    int frame = 0;
    std::vector<int> answers;
    std::string value;

    // Compares the answers in order as well. The script's side is sorted, so the table has to list
    // its answers ascending: [2,0] would not equal [0,2].
    friend bool operator==(const Cue&, const Cue&) = default;
};

// The frames `first` to `last`, both included, that are shown after one of `answers` was chosen.
struct Branch {
    std::vector<int> answers;
    int first = 0;
    int last = 0;

    friend bool operator==(const Branch&, const Branch&) = default;
};

// A question and the branches that follow it. Without branches `rejoin` stays 0 on both the
// table's and the script's side, so that such choices compare equal.
struct ChoicePoint {
    int frame = 0;
    int buttons = 0;
    std::vector<Branch> branches;  // empty: no branch block
    int rejoin = 0;                // only with branches

    friend bool operator==(const ChoicePoint&, const ChoicePoint&) = default;
};

// A speaker key and the number of line entries it speaks, branch entries included.
struct SpeakerCount {
    std::string speaker;
    int frames = 0;

    friend bool operator==(const SpeakerCount&, const SpeakerCount&) = default;
};

// One block of the table. A figure that the block does not give keeps its default, 0 or empty.
struct ChapterFigures {
    int chapter = 0;
    // The music of the chapter as a whole, kept apart from `music_cues`, which belong to single
    // frames.
    std::string opening_music;
    int end_frame = 0;
    // Counts characters, not bytes, with the leading blanks included.
    int title_length = 0;
    int title_blanks = 0;
    std::vector<Cue> backgrounds;
    std::vector<Cue> music_cues;
    std::vector<ChoicePoint> choices;
    // Most frames first; the order is part of the comparison.
    std::vector<SpeakerCount> speakers;
    int narration = 0;
    int speaker_frames = 0;
};

// Writes {0, 2} as "0,2", and an empty list as an empty text.
std::string answers_text(const std::vector<int>& answers) {
    std::string text;
    for (const int answer : answers) {
        text += (text.empty() ? "" : ",") + std::to_string(answer);
    }
    return text;
}

// Writes a cue as the table does, such as "40[1]->bgm_romance", so a failure can be held against
// the table's own line. The table's test also compares this text, so its form matters beyond
// messages.
std::string to_text(const Cue& cue) {
    std::string text = std::to_string(cue.frame);
    if (!cue.answers.empty()) {
        text += "[" + answers_text(cue.answers) + "]";
    }
    return text + "->" + cue.value;
}

std::string to_text(const ChoicePoint& choice) {
    std::string text =
        "frame " + std::to_string(choice.frame) + ", " + std::to_string(choice.buttons) + " buttons";
    // Leaves out the rejoin frame, which has no meaning without branches.
    if (choice.branches.empty()) {
        return text + "; no branch";
    }
    for (const Branch& branch : choice.branches) {
        text += "; {" + answers_text(branch.answers) + "}: " + std::to_string(branch.first) + "-" +
                std::to_string(branch.last);
    }
    return text + "; rejoin " + std::to_string(choice.rejoin);
}

std::string to_text(const SpeakerCount& count) {
    return count.speaker + " " + std::to_string(count.frames);
}

// Joins the items with two blanks, picking the to_text overload for their type. An empty list
// reads "none", the word the table uses for no cues.
template <typename Item>
std::string list_text(const std::vector<Item>& items) {
    if (items.empty()) {
        return "none";
    }
    std::string text;
    for (const Item& item : items) {
        text += (text.empty() ? "" : "  ") + to_text(item);
    }
    return text;
}

// ---- Reading the table -------------------------------------------------------

std::string trimmed(const std::string& text) {
    // Strips '\r' as well, so a table with Windows line ends reads the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Trims each piece and drops blank ones, so two blanks between cues or a separator at the end add
// no empty item.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) {
        if (!trimmed(part).empty()) {
            parts.push_back(trimmed(part));
        }
    }
    return parts;
}

int whole_number(const std::string& text) {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    // std::stoi stops at the first character that does not fit and would take "12x" as 12; the
    // count of characters used turns that into an error. Like stoi's own exceptions, it is caught
    // per line in read_figure_table.
    if (used != text.size()) {
        throw std::invalid_argument("not a whole number: '" + text + "'");
    }
    return value;
}

// Keeps the order and any repeats as written; the consistency test relies on seeing a repeated
// answer.
std::vector<int> answer_list(const std::string& text) {
    std::vector<int> answers;
    for (const std::string& answer : split(text, ',')) {
        answers.push_back(whole_number(answer));
    }
    return answers;
}

// "15->bgm_possible" or "40[1]->bgm_romance"
Cue cue_from(const std::string& text) {
    const auto arrow = text.find("->");
    if (arrow == std::string::npos) {
        throw std::invalid_argument("a cue is FRAME->VALUE: '" + text + "'");
    }
    Cue cue;
    std::string where = text.substr(0, arrow);
    cue.value = text.substr(arrow + 2);
    // For "40[1]->bgm_romance", `where` is "40[1]" with the bracket at 2: the answers are the one
    // character from position 3, and "40" is left for the frame. Without a bracket the answers
    // stay empty, which means a cue of every path.
    if (const auto bracket = where.find('['); bracket != std::string::npos) {
        if (where.back() != ']') {
            throw std::invalid_argument("unclosed answers in cue '" + text + "'");
        }
        cue.answers = answer_list(where.substr(bracket + 1, where.size() - bracket - 2));
        where = where.substr(0, bracket);
    }
    cue.frame = whole_number(where);
    return cue;
}

// Cues are parted by blanks, so a cue can hold none itself.
std::vector<Cue> cues_from(const std::string& text) {
    std::vector<Cue> cues;
    if (text == "none") {
        return cues;
    }
    for (const std::string& cue : split(text, ' ')) {
        cues.push_back(cue_from(cue));
    }
    return cues;
}

// "frame 8, 3 buttons; {0,2}: 9-11; {1}: 9-11; rejoin 12" or "frame 34, 3 buttons; no branch"
ChoicePoint choice_from(const std::string& text) {
    // The example with two branches splits into four parts: the head, "{0,2}: 9-11", "{1}: 9-11"
    // and "rejoin 12".
    const std::vector<std::string> parts = split(text, ';');
    ChoicePoint choice;
    int buttons = 0;
    char word[16] = {};
    // Three conversions must succeed, and the word after the second number must be "buttons". The
    // width 15 leaves room in `word` for the closing zero.
    if (parts.empty() ||
        std::sscanf(parts[0].c_str(), "frame %d, %d %15s", &choice.frame, &buttons, word) != 3 ||
        std::string(word) != "buttons") {
        throw std::invalid_argument("a choice begins 'frame K, B buttons': '" + text + "'");
    }
    choice.buttons = buttons;
    // "no branch" is taken just as the sole part after the head; beside other parts it falls
    // through and is refused as a malformed branch.
    if (parts.size() == 2 && parts[1] == "no branch") {
        return choice;
    }
    for (std::size_t index = 1; index < parts.size(); ++index) {
        const std::string& part = parts[index];
        // The rejoin part is the way out of the loop for a choice with branches, so a list that
        // ends without one reaches the throw at the bottom.
        if (part.rfind("rejoin ", 0) == 0) {
            if (index + 1 != parts.size()) {
                throw std::invalid_argument("rejoin must close the choice: '" + text + "'");
            }
            choice.rejoin = whole_number(part.substr(7));
            return choice;
        }
        // If "}:" is not found, the search for '-' starts at npos and finds nothing either, so the
        // test below covers both.
        const auto close = part.find("}:");
        const auto dash = part.find('-', close);
        if (part.front() != '{' || close == std::string::npos || dash == std::string::npos) {
            throw std::invalid_argument("a branch is {A,...}: FIRST-LAST: '" + part + "'");
        }
        Branch branch;
        // In "{0,2}: 9-11" the brace closes at 4 and the dash is at 8: the answers are the three
        // characters from 1, the first frame is " 9" before trimming, and the last is "11".
        branch.answers = answer_list(part.substr(1, close - 1));
        branch.first = whole_number(trimmed(part.substr(close + 2, dash - close - 2)));
        branch.last = whole_number(trimmed(part.substr(dash + 1)));
        choice.branches.push_back(branch);
    }
    // Also reached when the head stands alone, with neither branches nor "no branch".
    throw std::invalid_argument("a choice with branches ends with 'rejoin R': '" + text + "'");
}

std::vector<SpeakerCount> speakers_from(const std::string& text) {
    std::vector<SpeakerCount> speakers;
    for (const std::string& entry : split(text, ',')) {
        // Splits at the last blank, so a key may contain blanks while the count is still the final
        // word.
        const auto blank = entry.rfind(' ');
        if (blank == std::string::npos) {
            throw std::invalid_argument("a speaker is KEY COUNT: '" + entry + "'");
        }
        speakers.push_back({entry.substr(0, blank), whole_number(entry.substr(blank + 1))});
    }
    return speakers;
}

// Faults are collected rather than thrown, so that one run can report several; the table's own
// test turns each into a failure.
struct FigureTable {
    std::map<int, ChapterFigures> chapters;
    std::vector<std::string> faults;
};

// Goes line by line: "chapter K" opens a block, and each "figure: value" line after it fills the
// block that `current` points to. Blank lines and '#' lines are skipped but still counted.
FigureTable read_figure_table(const std::string& text) {
    FigureTable table;
    // Points into the map. A std::map does not move its elements when others are added, so the
    // pointer stays good while the table grows.
    ChapterFigures* current = nullptr;
    // The figures met so far in the current block; emptied at each chapter line.
    std::set<std::string> seen;
    std::istringstream stream(text);
    std::string raw;
    int line_number = 0;
    // Captures the line number by reference, so a message names the line being read at the time of
    // the call.
    const auto fault = [&](const std::string& message) {
        table.faults.push_back("chapter_figures.txt:" + std::to_string(line_number) + ": " + message);
    };
    while (std::getline(stream, raw)) {
        ++line_number;
        const std::string line = trimmed(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The try covers a single line: a value that does not parse becomes a fault and reading
        // goes on with the next line.
        try {
            if (line.rfind("chapter ", 0) == 0) {
                const int chapter = whole_number(line.substr(8));
                // A second block is reported, and its lines then go into the figures already held
                // for that chapter.
                if (table.chapters.contains(chapter)) {
                    fault("chapter " + std::to_string(chapter) + " has a second block");
                }
                current = &table.chapters[chapter];
                current->chapter = chapter;
                seen.clear();
                continue;
            }
            // The first ": " ends the figure's name, so a choice's value may hold more of them, as
            // in "{0,2}: 9-11". A name with nothing after its colon has lost its blank to trimming
            // and is refused here.
            const auto colon = line.find(": ");
            if (current == nullptr || colon == std::string::npos) {
                fault("expected 'chapter K' or 'figure: value', found '" + line + "'");
                continue;
            }
            const std::string figure = line.substr(0, colon);
            const std::string value = trimmed(line.substr(colon + 2));
            // A block has one "choice" line for each choice point, so that name may repeat; the
            // others may not.
            if (figure != "choice" && !seen.insert(figure).second) {
                fault("'" + figure + "' is given twice");
            }
            if (figure == "opening music") {
                current->opening_music = value;
            } else if (figure == "end frame") {
                current->end_frame = whole_number(value);
            } else if (figure == "title") {
                char characters[16] = {};
                char blanks[16] = {};
                // The set [a-z] stops at the comma, which the format then matches itself: "24
                // characters, 3 leading blanks" gives 24 and 3. Both widths are one less than
                // their arrays.
                if (std::sscanf(value.c_str(), "%d %15[a-z], %d leading %15s", &current->title_length,
                                characters, &current->title_blanks, blanks) != 4 ||
                    std::string(characters) != "characters" || std::string(blanks) != "blanks") {
                    fault("a title is 'L characters, B leading blanks': '" + value + "'");
                }
            } else if (figure == "backgrounds") {
                current->backgrounds = cues_from(value);
            } else if (figure == "music cues") {
                current->music_cues = cues_from(value);
            } else if (figure == "choice") {
                current->choices.push_back(choice_from(value));
            } else if (figure == "choices") {
                // "choices: none" says in so many words that the chapter asks nothing. It stores
                // nothing, as the list is empty already.
                if (value != "none") {
                    fault("'choices:' can only be 'none'");
                }
            } else if (figure == "speakers") {
                current->speakers = speakers_from(value);
            } else if (figure == "narration") {
                current->narration = whole_number(value);
            } else if (figure == "speaker frames") {
                current->speaker_frames = whole_number(value);
            } else {
                fault("unknown figure '" + figure + "'");
            }
        } catch (const std::exception& error) {
            // Receives the messages thrown by whole_number, cue_from, choice_from and
            // speakers_from, and adds the line to them.
            fault(error.what());
        }
    }
    return table;
}

const FigureTable& figure_table() {
    // Read at the first call and then shared by the tests of the same run; it is const, so no test
    // can change it for another.
    static const FigureTable table =
        read_figure_table(read_text(source_path("tests/data/chapter_figures.txt")));
    return table;
}

// ---- Deriving the figures from a script ------------------------------------

int characters_in(const std::string& text) {
    // Counts the bytes that do not continue a UTF-8 character. Continuation bytes have the top
    // bits 10, so "é", stored as C3 A9, counts once.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

// Works on its own copy. The sort must come first, since std::unique drops just neighbouring
// repeats: {2,0,2} becomes {0,2}.
std::vector<int> sorted(std::vector<int> answers) {
    std::sort(answers.begin(), answers.end());
    answers.erase(std::unique(answers.begin(), answers.end()), answers.end());
    return answers;
}

// The answers that the branch block around entry `index` accepts, all
// branches together; empty outside a block.
std::vector<int> answers_of_block(const ChapterScript& script, std::size_t index) {
    if (!script.entries[index].in_branch()) {
        return {};
    }
    // A block is a run of neighbouring entries inside branches. This walks back to its first
    // entry, and the loop below gathers answers up to the first entry outside.
    std::size_t first = index;
    while (first > 0 && script.entries[first - 1].in_branch()) {
        --first;
    }
    std::vector<int> answers;
    for (std::size_t at = first; at < script.entries.size() && script.entries[at].in_branch(); ++at) {
        answers.insert(answers.end(), script.entries[at].answers.begin(), script.entries[at].answers.end());
    }
    return sorted(answers);
}

// The cues of one kind in frame order. A cue that every branch of a block
// carries alike is one cue of every path; otherwise it names the answers of
// the branches that carry it.
template <typename Read>
std::vector<Cue> cues_of(const ChapterScript& script, Read read) {
    // `read` picks the kind of cue: it returns the entry's value as text, or nothing if the entry
    // has none.
    std::vector<Cue> cues;
    for (std::size_t index = 0; index < script.entries.size(); ++index) {
        const ScriptEntry& entry = script.entries[index];
        const std::optional<std::string> value = read(entry);
        if (!value) {
            continue;
        }
        Cue cue{entry.frame, sorted(entry.answers), *value};
        // Looks for the same value at the same frame from another branch. A cue with no answers
        // already belongs to every path and has nothing to join.
        const auto same_place = std::find_if(cues.begin(), cues.end(), [&](const Cue& other) {
            return other.frame == cue.frame && other.value == cue.value && !other.answers.empty();
        });
        if (entry.in_branch() && same_place != cues.end()) {
            // With branches {0,2} and {1} both showing 61 at frame 9, the first gives 9[0,2]->61.
            // The second joins it to {0,1,2}, which is the whole block, so the answers are cleared
            // and the cue reads 9->61. Had just {1} shown it, it would stay 9[1]->61.
            std::vector<int> joined = same_place->answers;
            joined.insert(joined.end(), cue.answers.begin(), cue.answers.end());
            same_place->answers = sorted(joined);
            if (same_place->answers == answers_of_block(script, index)) {
                same_place->answers.clear();
            }
            continue;
        }
        // A block with a single branch is covered by its first cue, with no second one to join.
        if (entry.in_branch() && cue.answers == answers_of_block(script, index)) {
            cue.answers.clear();
        }
        cues.push_back(cue);
    }
    // Branches use the same frame numbers, so entries listed branch by branch step back in frame.
    // The stable sort restores frame order and leaves cues of one frame in script order.
    std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.frame < b.frame; });
    return cues;
}

std::vector<ChoicePoint> choices_of(const ChapterScript& script) {
    std::vector<ChoicePoint> choices;
    for (std::size_t index = 0; index < script.entries.size(); ++index) {
        const ScriptEntry& entry = script.entries[index];
        if (entry.kind != EntryKind::choice) {
            continue;
        }
        // The number of buttons is the number of options; the branches and the rejoin frame are
        // filled in below.
        ChoicePoint choice{entry.frame, static_cast<int>(entry.options.size()), {}, 0};
        std::size_t at = index + 1;
        // The entries inside branches that directly follow the choice are its block; the loop
        // leaves `at` on the first entry after it.
        for (; at < script.entries.size() && script.entries[at].in_branch(); ++at) {
            const ScriptEntry& frame = script.entries[at];
            // Entries with the same set of answers form one branch, in whatever order the script
            // names the answers.
            const auto branch =
                std::find_if(choice.branches.begin(), choice.branches.end(),
                             [&](const Branch& known) { return known.answers == sorted(frame.answers); });
            if (branch == choice.branches.end()) {
                choice.branches.push_back({sorted(frame.answers), frame.frame, frame.frame});
            } else {
                // Widens the branch to take in this frame: entries 9, 10 and 11 end as 9-11.
                branch->first = std::min(branch->first, frame.frame);
                branch->last = std::max(branch->last, frame.frame);
            }
        }
        // The first entry after the block is where the branches meet again. The bound matters for
        // a block that runs to the end of the script.
        if (!choice.branches.empty() && at < script.entries.size()) {
            choice.rejoin = script.entries[at].frame;
        }
        choices.push_back(choice);
    }
    return choices;
}

struct SpeakerFigures {
    std::vector<SpeakerCount> speakers;
    int narration = 0;
    int speaker_frames = 0;
};

// Goes through the entries, not the frame numbers, which is why a frame number used by two
// branches counts twice. End and restart entries match neither condition and are passed over.
SpeakerFigures speakers_of(const ChapterScript& script) {
    SpeakerFigures figures;
    for (const ScriptEntry& entry : script.entries) {
        if (entry.kind == EntryKind::choice ||
            (entry.kind == EntryKind::line && entry.speaker == narration_speaker)) {
            ++figures.narration;
        } else if (entry.kind == EntryKind::line) {
            ++figures.speaker_frames;
            auto known =
                std::find_if(figures.speakers.begin(), figures.speakers.end(),
                             [&](const SpeakerCount& count) { return count.speaker == entry.speaker; });
            // A new speaker is appended at its first line, which gives the order that the sort
            // below keeps for ties.
            if (known == figures.speakers.end()) {
                figures.speakers.push_back({entry.speaker, 1});
            } else {
                ++known->frames;
            }
        }
    }
    // Most first; a stable sort keeps ties in order of first appearance.
    std::stable_sort(figures.speakers.begin(), figures.speakers.end(),
                     [](const SpeakerCount& a, const SpeakerCount& b) { return a.frames > b.frames; });
    return figures;
}

// ---- Comparing ---------------------------------------------------------------

template <typename Item>
std::string differences(const std::vector<Item>& table, const std::vector<Item>& script) {
    std::string text = "\n  table:  " + list_text(table) + "\n  script: " + list_text(script);
    // An item counts as found if an equal one stands anywhere in the other list. A cue whose value
    // changed therefore shows up twice: the table's form as missing, the script's form as extra.
    std::vector<Item> missing;
    std::vector<Item> extra;
    for (const Item& item : table) {
        if (std::find(script.begin(), script.end(), item) == script.end()) {
            missing.push_back(item);
        }
    }
    for (const Item& item : script) {
        if (std::find(table.begin(), table.end(), item) == table.end()) {
            extra.push_back(item);
        }
    }
    if (!missing.empty()) {
        text += "\n  in the table, not in the script: " + list_text(missing);
    }
    if (!extra.empty()) {
        text += "\n  in the script, not in the table: " + list_text(extra);
    }
    if (missing.empty() && extra.empty()) {
        text += "\n  the same items in another order";
    }
    return text;
}

std::string speaker_differences(const std::vector<SpeakerCount>& table,
                                const std::vector<SpeakerCount>& script) {
    std::string text = "\n  table:  " + list_text(table) + "\n  script: " + list_text(script);
    // Pairs the table's count with the script's. A speaker known to one side has 0 on the other,
    // because the map starts a new pair at zeros.
    std::map<std::string, std::pair<int, int>> counts;
    for (const SpeakerCount& count : table) {
        counts[count.speaker].first = count.frames;
    }
    for (const SpeakerCount& count : script) {
        counts[count.speaker].second = count.frames;
    }
    bool any = false;
    for (const auto& [speaker, pair] : counts) {
        if (pair.first != pair.second) {
            text += "\n  " + speaker + ": table " + std::to_string(pair.first) + " frames, script " +
                    std::to_string(pair.second);
            any = true;
        }
    }
    // Reached when each speaker has equal counts on both sides, so the lists can differ in order
    // alone.
    if (!any) {
        text += "\n  the same counts, but ties stand in another order of first appearance";
    }
    return text;
}

// Relative to the source tree; source_path is applied where the file's existence is tested.
std::string script_file(int chapter) {
    return "content/chapters/" + ScriptLibrary::file_name(chapter);
}

// The parameter is the chapter number; the tests share no state through the fixture.
class ChapterConformance : public ::testing::TestWithParam<int> {};

// Derives the figures from the script and holds each against the table. Most checks are EXPECT, so
// one run shows the differences together; ASSERT stands where later lines would read something
// absent.
TEST_P(ChapterConformance, ScriptKeepsEveryFigureOfItsChapter) {
    const int chapter = GetParam();
    const std::string file = script_file(chapter);
    // A chapter without a script file is skipped, not failed.
    if (!std::filesystem::exists(source_path(file))) {
        GTEST_SKIP() << file << " is not written yet";
    }
    const FigureTable& table = figure_table();
    ASSERT_TRUE(table.chapters.contains(chapter)) << "the figure table has no block for chapter " << chapter;
    const ChapterFigures& figures = table.chapters.at(chapter);
    const ChapterScript script = script_from_file(file);
    // Ends the test if reading the script recorded a failure, as figures from a half-read script
    // would bury the real cause under follow-on differences.
    if (HasFailure()) {
        GTEST_FAIL() << file << " does not read without faults, so its figures are not checked";
    }
    SCOPED_TRACE(file);

    // Two digits at least, padded with a zero: chapter 3 expects the label "Chapter 03".
    char label[16];
    std::snprintf(label, sizeof label, "Chapter %02d", chapter);
    EXPECT_EQ(script.number, chapter) << "chapter number";
    EXPECT_EQ(script.label, label) << "number label";
    EXPECT_EQ(script.music, figures.opening_music) << "opening music differs";

    EXPECT_EQ(script.end_frame, figures.end_frame) << "end frame differs";
    // The next lines take the last two entries, and size() - 2 would wrap around on a shorter
    // list.
    ASSERT_GE(script.entries.size(), 2u);
    const ScriptEntry& end = script.entries[script.entries.size() - 2];
    const ScriptEntry& restart = script.entries.back();
    EXPECT_EQ(end.kind, EntryKind::end) << "the second-last entry is not the end frame";
    EXPECT_EQ(end.frame, figures.end_frame) << "the end frame stands at " << end.frame;
    EXPECT_EQ(restart.kind, EntryKind::restart) << "the last entry is not the restart frame";
    EXPECT_EQ(restart.frame, figures.end_frame + 1) << "the restart frame stands at " << restart.frame;
    // A set, so a frame number shared by several branches counts once.
    std::set<int> numbers;
    for (const ScriptEntry& entry : script.entries) {
        numbers.insert(entry.frame);
    }
    // The count and the two bounds together rule out gaps: with end frame 20 there must be 22
    // different numbers, the smallest 0 and the largest 21.
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(figures.end_frame + 2))
        << "story frames should be 0 to " << figures.end_frame + 1 << " without gaps";
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), figures.end_frame + 1);

    // The position of the first non-blank is the number of leading blanks. For a title of blanks
    // alone it is npos, and the minimum turns that into the title's length.
    const int blanks = static_cast<int>(std::min(script.title.find_first_not_of(' '), script.title.size()));
    EXPECT_EQ(characters_in(script.title), figures.title_length)
        << "title length differs for \"" << script.title << "\"";
    EXPECT_EQ(blanks, figures.title_blanks)
        << "leading blanks of the title differ for \"" << script.title << "\"";

    // Background ids become text so that both kinds of cue fit the same Cue type and comparison.
    const std::vector<Cue> backgrounds = cues_of(script, [](const ScriptEntry& entry) {
        return entry.background ? std::optional<std::string>(std::to_string(*entry.background))
                                : std::nullopt;
    });
    EXPECT_TRUE(backgrounds == figures.backgrounds)
        << "background cues differ:" << differences(figures.backgrounds, backgrounds);

    const std::vector<Cue> music_cues = cues_of(script, [](const ScriptEntry& entry) { return entry.music; });
    EXPECT_TRUE(music_cues == figures.music_cues)
        << "music cues differ:" << differences(figures.music_cues, music_cues);

    // Compared in script order, branches included, so the table must list them in the order in
    // which the script first names them.
    const std::vector<ChoicePoint> choices = choices_of(script);
    EXPECT_TRUE(choices == figures.choices)
        << "choice points differ:" << differences(figures.choices, choices);

    const SpeakerFigures speakers = speakers_of(script);
    // Equal counts in another order fail as well, since ties have to stand by first appearance.
    EXPECT_TRUE(speakers.speakers == figures.speakers)
        << "speakers differ:" << speaker_differences(figures.speakers, speakers.speakers);
    EXPECT_EQ(speakers.narration, figures.narration) << "narration frames differ";
    EXPECT_EQ(speakers.speaker_frames, figures.speaker_frames) << "speaker frames differ";
}

// Range leaves out its upper end, hence the + 1 to reach the last chapter.
INSTANTIATE_TEST_SUITE_P(EveryChapter, ChapterConformance,
                         ::testing::Range(1, ScriptLibrary::chapter_count + 1), [](const auto& instance) {
                             char name[16];
                             // Gives names such as chapter_03, which sort in chapter order and can
                             // be used in a test filter.
                             std::snprintf(name, sizeof name, "chapter_%02d", instance.param);
                             return std::string(name);
                         });

// The table itself: one block a chapter, every figure given, and totals that
// agree with the frames and branches it lists.
TEST(ChapterFigureTable, HoldsAConsistentBlockForEveryChapter) {
    const FigureTable& table = figure_table();
    // Reports each reading fault without stopping, so the checks below still run on what was read.
    for (const std::string& fault : table.faults) {
        ADD_FAILURE() << fault;
    }
    for (int chapter = 1; chapter <= ScriptLibrary::chapter_count; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        ASSERT_TRUE(table.chapters.contains(chapter));
        const ChapterFigures& figures = table.chapters.at(chapter);
        EXPECT_FALSE(figures.opening_music.empty());
        // Stops here on an empty list, because front() and back() are taken next.
        ASSERT_FALSE(figures.backgrounds.empty());
        EXPECT_EQ(figures.backgrounds.front().frame, 0) << "frame 0 carries a background cue";
        // Compares the written form, which also requires the cue to belong to every path: with end
        // frame 120 it must read "120->51", with no answers in brackets.
        EXPECT_EQ(to_text(figures.backgrounds.back()), std::to_string(figures.end_frame) + "->51")
            << "the end frame shows the end picture";
        // The entries that branches add to a single way through the chapter.
        int branch_frames_beyond_one_path = 0;
        for (const ChoicePoint& choice : figures.choices) {
            std::vector<int> answers;
            for (const Branch& branch : choice.branches) {
                answers.insert(answers.end(), branch.answers.begin(), branch.answers.end());
                // Each branch starts right after the choice and ends right before the rejoin
                // frame, so the branches of a choice are equally long. The product below depends
                // on that.
                EXPECT_EQ(branch.first, choice.frame + 1) << to_text(choice);
                EXPECT_EQ(branch.last + 1, choice.rejoin) << to_text(choice);
            }
            if (!choice.branches.empty()) {
                // The answers 0 to buttons - 1, for comparison with what the branches accept
                // together.
                std::vector<int> every_answer(static_cast<std::size_t>(choice.buttons));
                std::iota(every_answer.begin(), every_answer.end(), 0);
                EXPECT_EQ(sorted(answers), every_answer)
                    << "each answer selects one branch: " << to_text(choice);
                // sorted() drops repeats, so an answer listed in two branches passes the check
                // above and is caught by this count.
                EXPECT_EQ(answers.size(), every_answer.size()) << to_text(choice);
                // One branch already lies on the single path, so the others are the extra ones: a
                // choice at 8 with two branches and rejoin 12 adds (2 - 1) * (12 - 8 - 1) = 3.
                branch_frames_beyond_one_path +=
                    (static_cast<int>(choice.branches.size()) - 1) * (choice.rejoin - choice.frame - 1);
            }
        }
        // Frames 0 to end_frame - 1 are end_frame in number. With end frame 20 and 3 extra branch
        // entries, narration and speaker frames must come to 23.
        EXPECT_EQ(figures.narration + figures.speaker_frames,
                  figures.end_frame + branch_frames_beyond_one_path)
            << "every frame before the end frame shows one line, each branch's frames once more";
        int spoken = 0;
        for (const SpeakerCount& count : figures.speakers) {
            spoken += count.frames;
        }
        EXPECT_EQ(spoken, figures.speaker_frames) << "the speakers' counts add up to the speaker frames";
        // The strict comparison lets equal counts stand side by side; their order is checked
        // against the script in the chapter's own test.
        EXPECT_TRUE(
            std::is_sorted(figures.speakers.begin(), figures.speakers.end(),
                           [](const SpeakerCount& a, const SpeakerCount& b) { return a.frames > b.frames; }))
            << "speakers stand most first";
    }
}

}  // namespace
}  // namespace velune::testing
