// What self-voicing says for each thing the story shows: "Speaker: line"
// (narration without a name), a question then "1: answer, 2: answer", the
// card as "Chapter 02. A Fair Test." and the end picture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velune {

class CastTable;

// A card, title or answer text as it reads: each '#' break a blank, without
// the blanks that place a title on the card or run together.
std::string plain_text(std::string_view text);

// `speaker` is the speaker key; a key with no row in the cast (or no cast) is
// read as narration.
std::string spoken_line(const CastTable* cast, std::string_view speaker, std::string_view line);
std::string spoken_question(std::string_view question, const std::vector<std::string>& answers);
std::string spoken_card(std::string_view number_label, std::string_view title);
std::string spoken_end();

}  // namespace velune
