#include "content/chapter_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "content/script_library.h"
#include "engine/parse_number.h"
#include "engine/text_layout.h"
#include "engine/text_lines.h"
#include "engine/utf8.h"

namespace velune {

namespace {

// Every control character but the tab, which counts as a blank.
bool is_control_character(char c) {
    // The cast keeps bytes of 0x80 and above, which are parts of UTF-8 characters, from counting
    // as negative and so below 0x20 where char is signed.
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
}

// Gives 0 for a up to 3 for d. No choice may have a fourth answer, but d is known here so that
// add_answer can say so, instead of the line passing for a speaker called d.
std::optional<int> answer_value_of_letter(std::string_view letter) {
    if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'd') {
        return letter[0] - 'a';
    }
    return std::nullopt;
}

// The card draws a title left-aligned at a fixed point, so a short title
// carries leading blanks to move it towards the middle: one that is long
// enough to fill its line carries none, a shorter one at least one.
bool leading_blanks_fit(std::size_t visible, std::size_t blanks) {
    if (visible >= title_filling_its_line) {
        return blanks == 0;
    }
    return blanks >= 1 && blanks <= most_title_blanks;
}

// The reader's state while it walks through the file.
class Reader {
  public:
    // Holds a reference to the vocabulary, which must outlive the reader. An expected number of 0
    // means that any chapter from 1 to 16 will do.
    Reader(std::string_view file, const ScriptVocabulary& vocabulary, int expected_number)
        : vocabulary_(vocabulary), expected_number_(expected_number) {
        result_.script.file = file;
    }

    ReadResult finish(int last_line);
    void read_line(int line_number, std::string_view line);

  private:
    // Moves forward from header to after_restart, except that body and choice_answers alternate,
    // once for each choice.
    enum class Place { header, body, choice_answers, after_end, after_restart };

    void fault(int line, std::string message) {
        result_.faults.push_back(ScriptFault{result_.script.file, line, std::move(message)});
    }
    void read_header(int line_number, std::string_view line);
    void read_body(int line_number, std::string_view line);
    void read_line_frame(int line_number, std::string_view head, std::string_view text);
    void start_choice(int line_number, std::string_view question);
    void add_answer(int line_number, std::string_view letter, std::string_view text);
    void start_branch(int line_number, std::string_view letters);
    void close_branch_block(int line_number);
    void close_choice_answers();
    void check_line_text(int line_number, std::string_view text);

    const ScriptVocabulary& vocabulary_;
    int expected_number_;
    ReadResult result_;
    Place place_ = Place::header;
    int header_fields_ = 0;
    int frame_ = 0;  // the number of the next frame outside any branch block
    int choices_ = 0;

    // The choice being read, and its branch block.
    bool choice_open_ = false;  // a choice whose branch block may still follow
    // An index and not a pointer, since entries may move in memory as the vector grows.
    std::size_t choice_index_ = 0;
    int choice_line_ = 0;
    // The answers that select the branch being read, sorted and without repeats; each of its lines
    // gets a copy.
    std::vector<int> branch_answers_;
    // One count of line frames for each branch of the block, the last for the branch being read.
    std::vector<int> branch_lengths_;
    std::vector<int> answers_taken_;
    int branch_frame_ = 0;
    bool block_open_ = false;
    int block_line_ = 0;
    // Set when a block closes and cleared by the next line or choice; 'end' before that is a
    // fault.
    bool awaiting_rejoin_frame_ = false;
};

void Reader::read_line(int line_number, std::string_view raw) {
    const std::string_view line = trim_blanks(without_carriage_return(raw));
    if (!is_valid_utf8(line)) {
        fault(line_number, "the line is not valid UTF-8");
    } else if (const auto control = std::find_if(line.begin(), line.end(), is_control_character);
               control != line.end()) {
        fault(line_number, "the line holds the control character " + std::string(1, *control));
    }
    if (line.empty() || line.front() == '#') {
        return;
    }
    if (place_ == Place::header) {
        read_header(line_number, line);
    } else {
        read_body(line_number, line);
    }
}

void Reader::read_header(int line_number, std::string_view line) {
    static constexpr std::string_view fields[] = {"chapter", "label", "title", "music"};
    const std::string_view expected = fields[header_fields_];
    const std::size_t colon = line.find(':');
    const std::string_view key = colon == std::string_view::npos ? line : trim_blanks(line.substr(0, colon));
    if (key != expected) {
        fault(line_number, "expected the header field '" + std::string(expected) + ":' here");
        // Take the line as a frame if the header simply ended early.
        if (key != "chapter" && key != "label" && key != "title" && key != "music") {
            place_ = Place::body;
            read_body(line_number, line);
            return;
        }
    }
    const std::string_view value = colon == std::string_view::npos ? "" : line.substr(colon + 1);
    ChapterScript& script = result_.script;
    if (key == "chapter") {
        const auto number = parse_number<int>(trim_blanks(value));
        if (!number || *number < 1 || *number > ScriptLibrary::chapter_count) {
            fault(line_number, "the chapter number must be a whole number from 1 to " +
                                   std::to_string(ScriptLibrary::chapter_count));
        } else {
            script.number = *number;
            if (expected_number_ != 0 && *number != expected_number_) {
                fault(line_number, "the file is chapter " + std::to_string(expected_number_) +
                                       " but its header says chapter " + std::to_string(*number));
            }
        }
    } else if (key == "label") {
        script.label = trim_blanks(value);
        char expected_label[16];
        std::snprintf(expected_label, sizeof expected_label, "Chapter %02d", script.number);
        if (script.label != expected_label) {
            fault(line_number, "the label must read '" + std::string(expected_label) + "'");
        }
    } else if (key == "title") {
        const std::string_view quoted = trim_blanks(value);
        if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
            fault(line_number, "the title must stand in double quotes");
        } else {
            script.title = quoted.substr(1, quoted.size() - 2);
            script.title_line = line_number;
            const std::size_t length = character_count(script.title);
            const std::size_t blanks = script.title.find_first_not_of(' ');
            if (length < shortest_title || length > longest_title) {
                fault(line_number, "the title has " + std::to_string(length) + " characters; it needs " +
                                       std::to_string(shortest_title) + " to " +
                                       std::to_string(longest_title));
            } else if (script.title.back() == ' ') {
                fault(line_number, "the title must not end in a blank");
            } else if (!leading_blanks_fit(length - blanks, blanks)) {
                fault(line_number,
                      "a title of " + std::to_string(length - blanks) + " visible characters carries " +
                          (length - blanks >= title_filling_its_line
                               ? std::string("no leading blanks")
                               : "1 to " + std::to_string(most_title_blanks) + " leading blanks") +
                          ", not " + std::to_string(blanks));
            }
        }
    } else if (key == "music") {
        script.music = trim_blanks(value);
        if (vocabulary_.assets_known && !vocabulary_.tracks.contains(script.music)) {
            fault(line_number, "unknown track '" + script.music + "'");
        }
    }
    if (++header_fields_ == 4) {
        place_ = Place::body;
    }
}

void Reader::check_line_text(int line_number, std::string_view text) {
    const std::size_t length = character_count(text);
    if (length < shortest_line || length > longest_script_line) {
        fault(line_number, "a line has " + std::to_string(length) + " characters; it needs " +
                               std::to_string(shortest_line) + " to " + std::to_string(longest_script_line));
    }
}

void Reader::read_body(int line_number, std::string_view line) {
    if (place_ == Place::after_restart) {
        fault(line_number, "nothing may follow the restart frame");
        return;
    }
    if (line == "end" || line == "restart" || line == "rejoin") {
        if (place_ == Place::choice_answers) {
            close_choice_answers();
        }
        if (line == "rejoin") {
            close_branch_block(line_number);
            return;
        }
        if (block_open_) {
            fault(line_number,
                  "the branch block that starts on line " + std::to_string(block_line_) + " has no 'rejoin'");
            close_branch_block(line_number);
        }
        if (awaiting_rejoin_frame_) {
            fault(line_number, "a branch block must be followed by its rejoin frame, not by the end");
            awaiting_rejoin_frame_ = false;
        }
        if (line == "end") {
            if (place_ == Place::after_end) {
                fault(line_number, "a chapter has one end frame");
                return;
            }
            if (frame_ == 0) {
                fault(line_number, "the chapter has no story frames before its end");
            }
            ScriptEntry entry;
            entry.frame = frame_++;
            entry.kind = EntryKind::end;
            entry.speaker = narration_speaker;
            entry.background = end_picture;
            entry.source_line = line_number;
            result_.script.end_frame = entry.frame;
            result_.script.entries.push_back(entry);
            place_ = Place::after_end;
        } else {
            if (place_ != Place::after_end) {
                fault(line_number, "the restart frame must follow the end frame");
            }
            ScriptEntry entry;
            entry.frame = frame_++;
            entry.kind = EntryKind::restart;
            entry.source_line = line_number;
            result_.script.entries.push_back(entry);
            place_ = Place::after_restart;
        }
        return;
    }
    if (place_ == Place::after_end) {
        fault(line_number, "only the restart frame may follow the end frame");
        return;
    }

    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        fault(line_number,
              "expected 'SPEAKER: line', 'choice:', 'branch ...:', 'rejoin', 'end' or 'restart'");
        return;
    }
    const std::string_view head = trim_blanks(line.substr(0, colon));
    const std::string_view text = trim_blanks(line.substr(colon + 1));
    const std::vector<std::string_view> words = split_words(head);

    if (place_ == Place::choice_answers) {
        if (words.size() == 1 && answer_value_of_letter(words[0])) {
            add_answer(line_number, words[0], text);
            return;
        }
        close_choice_answers();
    }
    if (!words.empty() && words[0] == "branch") {
        start_branch(line_number, head.substr(6));
        return;
    }
    if (head == "choice") {
        start_choice(line_number, text);
        return;
    }
    read_line_frame(line_number, head, text);
}

void Reader::read_line_frame(int line_number, std::string_view head, std::string_view text) {
    awaiting_rejoin_frame_ = false;
    const std::vector<std::string_view> words = split_words(head);
    ScriptEntry entry;
    entry.kind = EntryKind::line;
    entry.source_line = line_number;
    if (words.empty()) {
        fault(line_number, "a line frame needs a speaker before its ':'");
        return;
    }
    entry.speaker = words[0];
    if (entry.speaker != narration_speaker && !vocabulary_.speakers.contains(entry.speaker)) {
        fault(line_number, "unknown speaker '" + entry.speaker + "'");
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view cue = words[i];
        if (cue.starts_with("bg=")) {
            const auto id = parse_number<int>(cue.substr(3));
            if (!id || (vocabulary_.assets_known && !vocabulary_.backgrounds.contains(*id))) {
                fault(line_number, "unknown background id '" + std::string(cue.substr(3)) + "'");
            } else if (entry.background) {
                fault(line_number, "a frame has at most one background cue");
            } else {
                entry.background = *id;
            }
        } else if (cue.starts_with("music=")) {
            const std::string track(cue.substr(6));
            if (vocabulary_.assets_known && !vocabulary_.tracks.contains(track)) {
                fault(line_number, "unknown track '" + track + "'");
            } else if (entry.music) {
                fault(line_number, "a frame has at most one music cue");
            } else {
                entry.music = track;
            }
        } else if (cue == "typed") {
            if (entry.speaker == narration_speaker) {
                fault(line_number, "only a speaker's line can be typed; narration is nobody's message");
            } else if (entry.typed) {
                fault(line_number, "a frame is typed once");
            } else {
                entry.typed = true;
            }
        } else {
            fault(line_number,
                  "unknown cue '" + std::string(cue) + "'; cues are bg=ID, music=TRACK and typed");
        }
    }
    entry.line = text;
    check_line_text(line_number, text);
    if (block_open_) {
        entry.frame = branch_frame_++;
        entry.answers = branch_answers_;
        ++branch_lengths_.back();
    } else {
        entry.frame = frame_++;
        if (entry.frame == 0 && !entry.background) {
            fault(line_number, "the first frame of a chapter needs a background cue (bg=ID)");
        }
    }
    result_.script.entries.push_back(std::move(entry));
}

void Reader::start_choice(int line_number, std::string_view question) {
    if (block_open_) {
        fault(line_number, "a branch holds line frames only; close the block with 'rejoin' before a choice");
        // Must come before the resets below: it still needs the old choice's index and branch
        // lengths, and it sets awaiting_rejoin_frame_, which this choice then clears.
        close_branch_block(line_number);
    }
    awaiting_rejoin_frame_ = false;
    if (frame_ == 0) {
        fault(line_number, "the first frame of a chapter must be a line frame with a background cue");
    }
    if (++choices_ > most_choices) {
        fault(line_number, "a chapter has at most " + std::to_string(most_choices) + " choice frames");
    }
    check_line_text(line_number, question);
    ScriptEntry entry;
    entry.frame = frame_++;
    entry.kind = EntryKind::choice;
    entry.speaker = narration_speaker;
    entry.line = question;
    entry.source_line = line_number;
    result_.script.entries.push_back(std::move(entry));
    choice_index_ = result_.script.entries.size() - 1;
    choice_open_ = true;
    choice_line_ = line_number;
    branch_lengths_.clear();
    answers_taken_.clear();
    place_ = Place::choice_answers;
}

void Reader::add_answer(int line_number, std::string_view letter, std::string_view text) {
    ScriptEntry& choice = result_.script.entries[choice_index_];
    const int value = *answer_value_of_letter(letter);
    // The letter must be the next in order: after a alone, c has value 2 where 1 is due. The text
    // is added all the same, in the order written.
    if (value != static_cast<int>(choice.options.size())) {
        fault(line_number, "answers are lettered a, b, c in order; expected '" +
                               std::string(1, static_cast<char>('a' + choice.options.size())) + ":'");
    }
    if (value >= 3) {
        fault(line_number, "a choice offers two or three answers, never four");
        return;
    }
    const std::size_t length = character_count(text);
    if (length < shortest_answer || length > longest_answer) {
        fault(line_number, "an answer has " + std::to_string(length) + " characters; it needs " +
                               std::to_string(shortest_answer) + " to " + std::to_string(longest_answer));
    }
    choice.options.emplace_back(text);
    choice.option_lines.push_back(line_number);
}

void Reader::close_choice_answers() {
    const ScriptEntry& choice = result_.script.entries[choice_index_];
    if (choice.options.size() < 2) {
        fault(choice_line_,
              "a choice offers two or three answers; this one has " + std::to_string(choice.options.size()));
    }
    place_ = Place::body;
}

void Reader::start_branch(int line_number, std::string_view letters) {
    // A 'branch' line either opens a block or, with one open, ends the branch before it and starts
    // the next.
    const bool continues_block = block_open_;
    // No entry may have come after the choice, so it must still be the last one. choice_open_
    // rules out the time before the first choice, when choice_index_ is only 0, and a second block
    // after 'rejoin'.
    const bool follows_choice =
        !block_open_ && choice_open_ && result_.script.entries.size() == choice_index_ + 1;
    if (!continues_block && !follows_choice) {
        fault(line_number, "a branch block must follow its choice frame directly");
        return;
    }
    if (continues_block && branch_lengths_.back() == 0) {
        fault(line_number, "a branch needs at least one line frame");
    }
    const ScriptEntry& choice = result_.script.entries[choice_index_];
    branch_answers_.clear();
    for (const std::string_view letter : split_words(letters)) {
        const auto value = answer_value_of_letter(letter);
        if (!value) {
            fault(line_number,
                  "branch answers are the letters a, b, c; '" + std::string(letter) + "' is none");
            continue;
        }
        // A faulty letter that is one of a to d is still taken, so the branch does not also count
        // as one without answers.
        if (*value >= static_cast<int>(choice.options.size())) {
            fault(line_number, "the choice on line " + std::to_string(choice_line_) + " offers no answer '" +
                                   std::string(letter) + "'");
        }
        if (std::find(answers_taken_.begin(), answers_taken_.end(), *value) != answers_taken_.end()) {
            fault(line_number, "answer '" + std::string(letter) + "' already selects another branch");
        }
        answers_taken_.push_back(*value);
        branch_answers_.push_back(*value);
    }
    std::sort(branch_answers_.begin(), branch_answers_.end());
    branch_answers_.erase(std::unique(branch_answers_.begin(), branch_answers_.end()), branch_answers_.end());
    if (branch_answers_.empty()) {
        fault(line_number, "a branch names the answers that select it, as in 'branch a c:'");
        // No answer has the value -1, so the branch's lines match none, yet they still differ from
        // lines outside a block, which are given no answers.
        branch_answers_.push_back(-1);
    }
    if (!block_open_) {
        block_open_ = true;
        block_line_ = line_number;
    }
    // Each branch starts at the same number. After a choice at frame 5, two branches of two lines
    // both take 6 and 7, and the frame after 'rejoin' is 8.
    branch_frame_ = frame_;
    branch_lengths_.push_back(0);
}

void Reader::close_branch_block(int line_number) {
    if (!block_open_) {
        fault(line_number, "'rejoin' without a branch block");
        return;
    }
    block_open_ = false;
    const ScriptEntry& choice = result_.script.entries[choice_index_];
    // Checks the last branch only; start_branch has checked each one before it as the next began.
    if (branch_lengths_.back() == 0) {
        fault(line_number, "a branch needs at least one line frame");
    }
    if (branch_lengths_.size() < 2) {
        fault(block_line_, "a branch block holds two or more branches");
    }
    const int length = branch_lengths_.front();
    if (std::any_of(branch_lengths_.begin(), branch_lengths_.end(),
                    [&](int other) { return other != length; })) {
        fault(block_line_, "every branch of a block must hold the same number of frames");
    }
    // Every answer offered must lead somewhere: with three answers and branches a and b, c is
    // reported.
    for (int value = 0; value < static_cast<int>(choice.options.size()); ++value) {
        if (std::find(answers_taken_.begin(), answers_taken_.end(), value) == answers_taken_.end()) {
            fault(block_line_, "answer '" + std::string(1, static_cast<char>('a' + value)) +
                                   "' selects no branch of this block");
        }
    }
    // When lengths differ, the longest counts: with 2 and 3 lines frame_ moves by 3, so no later
    // frame shares a number with the longer branch.
    frame_ += *std::max_element(branch_lengths_.begin(), branch_lengths_.end());
    choice_open_ = false;
    awaiting_rejoin_frame_ = true;
}

ReadResult Reader::finish(int last_line) {
    if (place_ == Place::header) {
        fault(last_line, "the header is incomplete: it needs 'chapter:', 'label:', 'title:' and 'music:'");
    }
    if (place_ == Place::choice_answers) {
        close_choice_answers();
    }
    if (block_open_) {
        fault(block_line_, "the branch block has no 'rejoin'");
    }
    if (place_ != Place::after_end && place_ != Place::after_restart) {
        fault(last_line, "the chapter must close with 'end' and 'restart'");
    } else if (place_ != Place::after_restart) {
        fault(last_line, "the end frame must be followed by 'restart'");
    }
    // result_ is a member, so it needs the move to avoid a copy; the reader has nothing left to
    // give afterwards.
    return std::move(result_);
}

}  // namespace

ReadResult read_chapter_script(std::string_view text, std::string_view file_name,
                               const ScriptVocabulary& vocabulary, int expected_number) {
    Reader reader(file_name, vocabulary, expected_number);
    // The three bytes are the UTF-8 byte order mark; left in, they would become part of the first
    // header key, and 'chapter' would not match.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const int lines = for_each_line(
        text, [&reader](int line_number, std::string_view line) { reader.read_line(line_number, line); });
    // A file without lines still needs a line to hang its faults on, hence at least 1.
    return reader.finish(std::max(lines, 1));
}

}  // namespace velune
