// What the chapter tells whoever listens as the story goes on: the card, each
// line as it appears, each question with its answers, the answer chosen, and
// the end picture. History and self-voicing listen; the story itself does
// not depend on anyone listening. The listener may also have the box type a
// line out letter by letter, which changes nothing but what the box draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velune {

class StoryListener {
  public:
    virtual ~StoryListener() = default;
    // A chapter's card, with its number label and title as stored.
    virtual void card_shown(int chapter, std::string_view number_label, std::string_view title) = 0;
    // A line frame's line, with its speaker key ("story" for narration).
    virtual void line_shown(std::string_view speaker, std::string_view line) = 0;
    // A choice frame's question and answer texts, each time the frame runs.
    virtual void question_shown(std::string_view question, const std::vector<std::string>& answers) = 0;
    // The answer value pressed (0 for the first button) and its text.
    virtual void answer_chosen(int answer, std::string_view text) = 0;
    // The end picture, once the next chapter has been saved.
    virtual void end_shown() = 0;

    // How many characters of the line on show the box draws: -1, the
    // standard, for all of them; fewer while the line is being typed out.
    virtual int line_characters_shown() const { return -1; }
};

}  // namespace velune
