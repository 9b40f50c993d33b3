// Whether the texts of the chapter scripts can be seen where a chapter shows
// them: every character of every line, question and answer is one the
// dialogue font draws (a character it lacks is drawn as an empty box, as an
// emoji is), every character of every title one the title font draws, and
// no line or question is a dialogue box of nothing (only blanks, no-break or
// zero-width spaces). `velune check` asks the game's own fonts.
#pragma once

#include <functional>
#include <vector>

#include "content/script_library.h"
#include "engine/script_fault.h"

namespace velune {

// Whether a font draws the character.
using GlyphTest = std::function<bool(char32_t)>;

// A fault, at its own line of its script, for every text with a character
// its font lacks (the first, named by its code point) and for every line or
// question with nothing to see.
std::vector<ScriptFault> texts_not_seen(const ScriptLibrary& scripts, const GlyphTest& dialogue_font,
                                        const GlyphTest& title_font);

}  // namespace velune
