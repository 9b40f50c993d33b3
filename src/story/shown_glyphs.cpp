/*
 * Goes through the chapter scripts and reports texts a player could not read on screen. Each text
 * is decoded from UTF-8 into code points, which are put to the glyph test of the font it is drawn
 * in; a text can also fail for having nothing visible in it. `why_not_seen` gives the reason, and
 * `texts_not_seen` adds the script's file and line and gathers the faults in script order.
 */
#include "story/shown_glyphs.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/utf8.h"

namespace velune {

namespace {

// The characters of valid UTF-8 text; a byte that is not is taken as itself.
std::vector<char32_t> characters_of(std::string_view text) {
    std::vector<char32_t> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_sequence_length(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        // One-byte characters and bytes that start no valid sequence both pass through here, so
        // the loop moves on whatever the text holds.
        if (length <= 1) {
            characters.push_back(lead);
            at += 1;
            continue;
        }
        // The mask keeps the lead byte's payload, and each further byte adds six bits. For C3 A9
        // the length is 2: C3 & 1F is 3, and 3 shifted by six with 29 added is U+00E9.
        char32_t character = lead & (0xff >> (length + 1));
        for (std::size_t next = 1; next < length; ++next) {
            character = (character << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3f);
        }
        characters.push_back(character);
        at += length;
    }
    return characters;
}

// Blanks, no-break spaces and the characters that take no room at all: a
// text of these alone shows nothing.
bool shows_nothing(char32_t character) {
    switch (character) {
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case U' ':
        case 0x85:
        case 0xa0:
        case 0xad:
        case 0x1680:
        case 0x180e:
        case 0x2028:
        case 0x2029:
        case 0x202f:
        case 0x205f:
        case 0x3000:
        case 0xfeff:
            return true;
        default:
            // The first range stops short of U+2010, a hyphen, which does show.
            return (character >= 0x2000 && character <= 0x200f) ||
                   (character >= 0x202a && character <= 0x202e) ||
                   (character >= 0x2060 && character <= 0x2064);
    }
}

std::string code_point(char32_t character) {
    char name[16];
    // Pads to four digits, as in U+00E9, and lets longer ones run on, as in U+1F600.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

// What is wrong with seeing the text in the font: a character it lacks, or
// (where `must_show` holds) nothing to see at all.
std::optional<std::string> why_not_seen(std::string_view text, const GlyphTest& font, bool must_show) {
    bool shows = false;
    for (const char32_t character : characters_of(text)) {
        // Line breaks and plain blanks are not put to the font, so one without glyphs for them
        // raises no fault. Other blanks, such as a no-break space, are.
        if (character == U'\n' || character == U' ') {
            continue;
        }
        if (!font(character)) {
            return "its character " + code_point(character) +
                   " is not in the font, and would be drawn as an empty box";
        }
        shows = shows || !shows_nothing(character);
    }
    // An empty text ends up here too, as the loop never ran.
    if (must_show && !shows) {
        return std::string("it shows nothing: only blanks, no-break or zero-width spaces");
    }
    return std::nullopt;
}

}  // namespace

std::vector<ScriptFault> texts_not_seen(const ScriptLibrary& scripts, const GlyphTest& dialogue_font,
                                        const GlyphTest& title_font) {
    std::vector<ScriptFault> faults;
    for (int number = 1; number <= ScriptLibrary::chapter_count; ++number) {
        const ChapterScript* script = scripts.chapter(number);
        // A chapter without a script is passed over and adds no fault.
        if (script == nullptr) {
            continue;
        }
        const auto check = [&](std::string_view what, std::string_view text, const GlyphTest& font,
                               bool must_show, int line) {
            if (const auto reason = why_not_seen(text, font, must_show)) {
                faults.push_back(
                    ScriptFault{script->file, line,
                                std::string(what) + " '" + printable(text) + "' cannot be seen: " + *reason});
            }
        };
        // A title may be blank or empty; only characters missing from its font count against it.
        check("the title", script->title, title_font, false, script->title_line);
        for (const ScriptEntry& entry : script->entries) {
            if (entry.kind == EntryKind::line || entry.kind == EntryKind::choice) {
                check(entry.kind == EntryKind::choice ? "the question" : "the line", entry.line,
                      dialogue_font, true, entry.source_line);
            }
            for (std::size_t option = 0; option < entry.options.size(); ++option) {
                // Unlike a title, an answer must show something. Its fault names the answer's own
                // line where one is recorded, else the line of the entry.
                check("the answer", entry.options[option], dialogue_font, true,
                      option < entry.option_lines.size() ? entry.option_lines[option] : entry.source_line);
            }
        }
    }
    return faults;
}

}  // namespace velune
