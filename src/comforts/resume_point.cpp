/*
 * Reads and writes the kept point as one INI section, checking each value's range on the way in.
 * Faults are gathered so that all bad entries are reported together, yet a single one is enough to
 * withhold the point. Writing without a point leaves the bare section, which reads back as nothing
 * to resume.
 */
#include "comforts/resume_point.h"

#include "core/ini_document.h"
#include "engine/parse_number.h"

namespace velune {

namespace {

// A chapter holds a few dozen frames and a handful of choices; far more than
// that is no point the game wrote.
constexpr int most_frames = 100000;
constexpr std::size_t most_answers = 1000;
constexpr int most_answer = 3;

// Takes one number per turn up to the next comma: "1,0" gives 1 then 0, while "1," and "4" give
// nothing. Empty text is a valid empty list, for a chapter left before its first choice.
std::optional<std::vector<int>> answers_in(std::string_view text) {
    std::vector<int> answers;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::optional<int> answer = parse_number<int>(text.substr(0, comma));
        // The size is checked before adding, so 1000 answers pass and one more refuses the whole
        // list.
        if (!answer || *answer < 0 || *answer > most_answer || answers.size() == most_answers) {
            return std::nullopt;
        }
        answers.push_back(*answer);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
        if (text.empty()) {
            return std::nullopt;  // a comma with nothing after it
        }
    }
    return answers;
}

}  // namespace

ResumePointRead read_resume_point(std::string_view text, std::string_view file_name) {
    ResumePointRead read;
    const auto fault = [&](int line, std::string message) {
        read.faults.push_back(ScriptFault{std::string(file_name), line, std::move(message)});
    };
    // The parser reports into the same list, so its faults also withhold the point below.
    const IniDocument document = IniDocument::parse(text, file_name, read.faults);
    ResumePoint point;
    bool has_chapter = false;
    for (const IniDocument::Entry& entry : document.entries(resume_section)) {
        const std::string key(entry.key);
        if (key == "chapter") {
            const auto chapter = parse_number<int>(entry.value);
            if (!chapter || *chapter < 1) {
                fault(entry.line, "chapter takes a chapter's number, a whole number from 1");
            } else {
                point.chapter = *chapter;
                has_chapter = true;
            }
        } else if (key == "frame") {
            const auto frame = parse_number<int>(entry.value);
            if (!frame || *frame < 0 || *frame > most_frames) {
                fault(entry.line, "frame takes a story frame, a whole number from 0");
            } else {
                point.frame = *frame;
            }
        } else if (key == "answers") {
            if (const auto answers = answers_in(entry.value)) {
                point.answers = *answers;
            } else {
                fault(entry.line, "answers takes the answers given, 0 to 3, with commas between them");
            }
        } else {
            fault(entry.line, "unknown key '" + key + "'");
        }
    }
    // The chapter is required, but its absence is no fault; a missing frame stays 0 and missing
    // answers stay empty.
    if (has_chapter && read.faults.empty()) {
        read.point = point;
    }
    return read;
}

std::string write_resume_point(const std::optional<ResumePoint>& point) {
    std::string text = "# Where the story was left, to resume from the chapter's card.\n[";
    text += resume_section;
    text += "]\n";
    if (point) {
        text += "chapter=" + std::to_string(point->chapter) + "\n";
        text += "frame=" + std::to_string(point->frame) + "\n";
        text += "answers=";
        for (std::size_t i = 0; i < point->answers.size(); ++i) {
            // The comma goes before each answer but the first, since answers_in() refuses a
            // trailing one.
            text += (i == 0 ? "" : ",") + std::to_string(point->answers[i]);
        }
        text += "\n";
    }
    return text;
}

// Only the section's presence counts, so a file whose values read_resume_point() would fault still
// qualifies.
bool is_a_resume_file(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos ||
           IniDocument::parse(text).has_section(resume_section);
}

}  // namespace velune
