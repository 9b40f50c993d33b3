// The phone that stands in for a speaker whose line is a message typed on
// one: drawn after the portrait, over the portrait's place, it gives that
// place back to the room's picture and holds up a phone with the sender's
// name and the message's first words in a bubble. The line itself stays in
// the dialogue box, and the portrait is drawn as ever underneath.
#pragma once

#include <string>
#include <string_view>

#include "engine/canvas.h"

namespace velune {

class ChapterObject;
struct CastRow;

// Draws nothing unless the line on show is typed and its speaker has a row
// in the cast table. Leaves the current font and the draw opacity as they were.
void draw_message_plate(Canvas& canvas, const ChapterObject& chapter);

// The phone's two texts, as the plate writes them: the sender's name and the
// message's first words. The chapter hands them on to be made ready early.
void draw_message_texts(Canvas& canvas, const CastRow& sender, std::string_view message);

// The first words of a message, as a phone shows them before it is opened:
// whole words up to `most` characters, and an ellipsis if any were left out.
std::string message_preview(std::string_view message, std::size_t most);

}  // namespace velune
