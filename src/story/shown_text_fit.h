// Whether the texts of the chapter scripts fit where a chapter draws them:
// every line and question in the rows of the dialogue box, broken into rows
// by the same wrapping the renderer uses, and every title on the chapter
// card. `velune check` measures them in the game's own fonts, so a writer
// learns of a line that would run out of its box before a player sees it.
#pragma once

#include <vector>

#include "content/script_library.h"
#include "engine/script_fault.h"
#include "engine/text_layout.h"

namespace velune {

// A fault, at its own line of its script, for every line and question of
// every chapter that wraps to more rows than the dialogue box holds.
// `measure` gives the width of a line in the dialogue font.
std::vector<ScriptFault> lines_off_the_dialogue_box(const ScriptLibrary& scripts, const TextMeasure& measure);

// A fault, at the title's line, for every chapter title with a line that runs
// past the card's right margin, or with more lines than its bottom margin
// leaves room for. `measure` gives the width of a line in the title font,
// and `line_height` that font's height of a line, both in room pixels.
std::vector<ScriptFault> titles_off_their_card(const ScriptLibrary& scripts, const TextMeasure& measure,
                                               double line_height);

}  // namespace velune
