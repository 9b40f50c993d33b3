/*
 * Appends each entry through one path that also trims the queue from the front, and writes a
 * question's answer later into the newest entry. Both asking again and answering depend on that
 * entry still being an unanswered question.
 */
#include "comforts/reading_history.h"

namespace velune {

void ReadingHistory::add(HistoryEntry entry) {
    entries_.push_back(std::move(entry));
    // With 1000 held, one more drops the oldest; dropped_ plus an index into entries_ therefore
    // keeps naming the same entry.
    while (entries_.size() > most_entries) {
        entries_.pop_front();
        ++dropped_;
    }
    ++revision_;
}

void ReadingHistory::add_chapter(std::string_view number_label, std::string_view title) {
    add(HistoryEntry{HistoryEntry::Kind::chapter, {}, std::string(number_label), std::string(title), {}});
}

void ReadingHistory::add_line(std::string_view speaker, std::string_view line) {
    add(HistoryEntry{HistoryEntry::Kind::line, std::string(speaker), std::string(line), {}, {}});
}

bool ReadingHistory::waiting_for_answer() const {
    return !entries_.empty() && entries_.back().kind == HistoryEntry::Kind::question &&
           !entries_.back().answer;
}

bool ReadingHistory::add_question(std::string_view question) {
    if (waiting_for_answer() && entries_.back().text == question) {
        return false;
    }
    add(HistoryEntry{HistoryEntry::Kind::question, {}, std::string(question), {}, {}});
    return true;
}

void ReadingHistory::answer(std::string_view text) {
    // Without a waiting question the text is ignored and the revision stays.
    if (waiting_for_answer()) {
        entries_.back().answer = std::string(text);
        ++revision_;
    }
}

}  // namespace velune
