#include "comforts/spoken_text.h"

#include "comforts/reading_history.h"
#include "story/cast_table.h"

namespace velune {

namespace {

bool ends_a_sentence(std::string_view text) {
    return !text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?');
}

}  // namespace

std::string plain_text(std::string_view text) {
    std::string plain;
    for (const char character : text) {
        // The break becomes a blank before the test below, so "A #B" gives one blank, not two.
        const char shown = character == '#' ? ' ' : character;
        if (shown == ' ' && (plain.empty() || plain.back() == ' ')) {
            continue;
        }
        plain += shown;
    }
    while (!plain.empty() && plain.back() == ' ') {
        plain.pop_back();
    }
    return plain;
}

std::string spoken_line(const CastTable* cast, std::string_view speaker, std::string_view line) {
    if (const CastRow* row = cast != nullptr ? cast->find(speaker) : nullptr) {
        return std::string(row->label) + ": " + std::string(line);
    }
    return std::string(line);
}

std::string spoken_question(std::string_view question, const std::vector<std::string>& answers) {
    std::string spoken(question);
    for (std::size_t answer = 0; answer < answers.size(); ++answer) {
        spoken += answer == 0 ? " " : ", ";
        // Numbers start at 1, so the answers Yes and No read as "1: Yes, 2: No".
        spoken += std::to_string(answer + 1) + ": " + plain_text(answers[answer]);
    }
    return spoken;
}

std::string spoken_card(std::string_view number_label, std::string_view title) {
    const std::string plain_title = plain_text(title);
    std::string spoken = plain_text(number_label) + ". " + plain_title;
    // Tested on the cleaned title, so a trailing blank cannot hide its mark: "Ready? " gains no
    // full stop.
    if (!ends_a_sentence(plain_title)) {
        spoken += '.';
    }
    return spoken;
}

std::string spoken_end() {
    return "End of chapter. Saved.";
}

std::string spoken_entry(const CastTable* cast, const HistoryEntry& entry) {
    switch (entry.kind) {
        case HistoryEntry::Kind::chapter:
            return spoken_card(entry.text, entry.title);
        case HistoryEntry::Kind::line:
            return spoken_line(cast, entry.speaker, entry.text);
        case HistoryEntry::Kind::question:
            return entry.answer ? entry.text + " Answered: " + plain_text(*entry.answer) + "." : entry.text;
    }
    return {};
}

}  // namespace velune
