// What self-voicing says for each thing the story shows: "Speaker: line"
// (narration without a name), a question then "1: answer, 2: answer", the
// card as "Chapter 02. A Fair Test." and the end picture, the box hidden and
// shown, and the language it is said in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velune {

class CastTable;
struct HistoryEntry;

// The story is written in British English: a voice of it is chosen where the
// speech service lets the game choose (a language tag as the web uses them).
inline constexpr const char* spoken_language = "en-GB";

// A card, title or answer text as it reads: each '#' break a blank, without
// the blanks that place a title on the card or run together.
std::string plain_text(std::string_view text);

// `speaker` is the speaker key; a key with no row in the cast (or no cast) is
// read as narration.
std::string spoken_line(const CastTable* cast, std::string_view speaker, std::string_view line);
std::string spoken_question(std::string_view question, const std::vector<std::string>& answers);
std::string spoken_card(std::string_view number_label, std::string_view title);
std::string spoken_end();
// An entry of the history as it reads there: a card, a line, or a question
// with the answer chosen ("Which app? Answered: Tidepool.").
std::string spoken_entry(const CastTable* cast, const HistoryEntry& entry);

// Said as the box goes out of sight and comes back, so that a press that only
// brings it back is not taken for one that went unheard.
inline constexpr std::string_view spoken_box_hidden = "Box hidden.";
inline constexpr std::string_view spoken_box_shown = "Box shown.";

}  // namespace velune
