// The history of a run: every chapter card, line and question that the
// player has been shown since the game started, with the answer chosen at
// each question, oldest first. It keeps the newest entries up to a limit
// and outlives every room, so earlier chapters stay readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace velune {

struct HistoryEntry {
    enum class Kind { chapter, line, question };

    Kind kind = Kind::line;
    std::string speaker;                // a line's speaker key ("story" for narration)
    std::string text;                   // the line, the question, or the chapter's number label
    std::string title;                  // a chapter's title
    std::optional<std::string> answer;  // the answer chosen at a question, once chosen
};

class ReadingHistory {
  public:
    void add_chapter(std::string_view number_label, std::string_view title);
    void add_line(std::string_view speaker, std::string_view line);
    // A question asked again before it has been answered (a press beside the
    // buttons runs the choice once more) is the same entry: false then.
    bool add_question(std::string_view question);
    // The answer to the last question, if it is still waiting for one.
    void answer(std::string_view text);

    const std::deque<HistoryEntry>& entries() const { return entries_; }
    // How many of the oldest entries have gone to keep within the limit: the
    // first entry held is the one added after them.
    std::uint64_t dropped() const { return dropped_; }
    bool waiting_for_answer() const;
    // Grows with every change, so a view can tell when to lay itself out
    // again. Only the newest entry ever changes once added (its answer).
    std::uint64_t revision() const { return revision_; }

    static constexpr std::size_t most_entries = 1000;

  private:
    void add(HistoryEntry entry);

    std::deque<HistoryEntry> entries_;
    std::uint64_t dropped_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace velune
