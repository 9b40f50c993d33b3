/*
 * Parses INI text into sections of lines, lets entries be looked up and set, and writes the result
 * back as text. Parsing hands one line at a time to take_line, which either stores it in the
 * current section or returns the reason for dropping it. Lines and sections sit in vectors that
 * keep their order for writing, while hash maps hold positions in those vectors for lookup.
 * Nothing is ever removed or reordered, so a stored position stays right as the vectors grow,
 * whereas pointers and references into them may not.
 */
#include "core/ini_document.h"

#include <algorithm>

#include "engine/text_lines.h"
#include "engine/utf8.h"

namespace velune {

namespace {

// Changes A to Z only, whatever the locale, so the map key for "Volume" and "VOLUME" is the same
// everywhere.
std::string lower_case(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

// A key that every reader takes apart the same way: printable ASCII, so that
// letter case and blanks mean the same to all of them (beyond ASCII, readers
// disagree on which letters pair up and on which characters are blanks; a
// line starting with such a blank continues the line before it in some), and
// none of the characters that other readers take as a delimiter or header.
bool is_plain_key(std::string_view key) {
    // Bytes beyond ASCII fail whether char is signed (below 0x20) or unsigned (above 0x7F). The
    // empty key must fail too, because an empty key marks a stored line as a comment.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != ':' && c != '[' && c != ']';
    });
}

// Valid UTF-8 with no control characters but the tab.
bool is_clean_text(std::string_view text) {
    return is_valid_utf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
               // Without the cast, the bytes of a multi-byte character would be negative where
               // char is signed and would count as control characters.
               return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
           });
}

}  // namespace

IniDocument IniDocument::parse(std::string_view text, std::string_view file_name,
                               std::vector<ScriptFault>& faults) {
    std::vector<DroppedLine> dropped;
    IniDocument document = parse(text, &dropped);
    for (DroppedLine& line : dropped) {
        faults.push_back(ScriptFault{std::string(file_name), line.line, std::move(line.why)});
    }
    return document;
}

IniDocument IniDocument::parse(std::string_view text, std::vector<DroppedLine>* dropped) {
    IniDocument document;
    // The unnamed section comes first and takes the comments above the first header; it is not
    // entered in section_of_name_.
    document.sections_.push_back(Section{});
    // A byte-order mark left in place would keep a header on the first line from starting with
    // '['.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    // Adding a section can move them all, so this pointer lasts only because take_line sets it
    // anew at every header.
    Section* current = &document.sections_.front();
    for_each_line(text, [&](int number, std::string_view raw) {
        std::optional<std::string> why = document.take_line(without_carriage_return(raw), number, current);
        if (why && dropped != nullptr) {
            dropped->push_back(DroppedLine{number, std::move(*why)});
        }
    });
    return document;
}

std::optional<std::string> IniDocument::take_line(std::string_view raw, int number, Section*& current) {
    const std::string_view line = trim_blanks(raw);
    const bool header = line.starts_with('[');
    const bool comment = line.starts_with(';') || line.starts_with('#');
    const std::size_t equals = line.find('=');
    // Measured before trimming, so blanks at the ends count; a line of exactly 4096 bytes is still
    // taken.
    if (raw.size() > longest_line) {
        return "is longer than " + std::to_string(longest_line) + " bytes";
    }
    if (!is_clean_text(raw)) {
        return header || comment || equals != std::string_view::npos
                   ? "holds bytes that are not text (UTF-8 without control characters)"
                   : "expected 'key=value'";
    }
    if (line.empty()) {
        return std::nullopt;
    }
    if (comment) {
        current->lines.push_back(Line{"", std::string(line), number});
        return std::nullopt;
    }
    if (header) {
        // For a lone "[" the length wraps round to the largest value, which substr cuts to what is
        // left, so the result is empty and the next check drops the line.
        const std::string_view inside = line.substr(1, line.size() - 2);
        if (!line.ends_with(']')) {
            return "a section header ends with ']'";
        }
        if (inside.empty() || inside.find(']') != std::string_view::npos) {
            return "a section header is a name between '[' and ']'";
        }
        // A name of blanks only, as in "[ ]", gives a new unnamed section, so entries below it are
        // dropped until a named header comes.
        current = &section_named(trim_blanks(inside));
        return std::nullopt;
    }
    if (equals == std::string_view::npos) {
        return "expected 'key=value'";
    }
    if (current->name.empty()) {
        return "stands before the first section header";
    }
    // The first '=' divides the line: "a = b=c" gives the key "a" and the value "b=c".
    const std::string_view key = trim_blanks(line.substr(0, equals));
    // Keys that other readers would take apart differently are dropped.
    if (!is_plain_key(key)) {
        return "a key is printable ASCII without ':', '[' or ']'";
    }
    if (const Line* first = current->line_of(key)) {
        return "sets '" + std::string(key) + "' again; line " + std::to_string(first->number) + " stands";
    }
    current->add_entry(key, trim_blanks(line.substr(equals + 1)), number);
    return std::nullopt;
}

// The pointer holds until a line is next added to this section.
IniDocument::Line* IniDocument::Section::line_of(std::string_view key) {
    const auto found = line_of_key.find(lower_case(key));
    return found == line_of_key.end() ? nullptr : &lines[found->second];
}

void IniDocument::Section::add_entry(std::string_view key, std::string_view value, int number) {
    // The size before the push is the index the new line will get; comments take up indexes as
    // well.
    line_of_key.emplace(lower_case(key), lines.size());
    lines.push_back(Line{std::string(key), std::string(value), number});
}

IniDocument::Section& IniDocument::section_named(std::string_view name) {
    if (!name.empty()) {
        if (const auto found = section_of_name_.find(std::string(name)); found != section_of_name_.end()) {
            return sections_[found->second];
        }
        // Recorded before the push, for the same reason: with two sections stored, the new one is
        // at index 2.
        section_of_name_.emplace(std::string(name), sections_.size());
    }
    sections_.push_back(Section{std::string(name), {}, {}});
    return sections_.back();
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    const auto found = section_of_name_.find(std::string(section));
    if (section.empty() || found == section_of_name_.end()) {
        return nullptr;
    }
    const Section& named = sections_[found->second];
    const auto entry = named.line_of_key.find(lower_case(key));
    // Points into the document, so it must not be kept across a later set().
    return entry == named.line_of_key.end() ? nullptr : &named.lines[entry->second].text;
}

std::vector<IniDocument::Entry> IniDocument::entries(std::string_view section) const {
    std::vector<Entry> found;
    const auto named = section_of_name_.find(std::string(section));
    if (section.empty() || named == section_of_name_.end()) {
        return found;
    }
    for (const Line& line : sections_[named->second].lines) {
        if (!line.key.empty()) {
            // Key and value are views of the document's own strings, so the entries must not
            // outlive it or a change to it.
            found.push_back(Entry{line.key, line.text, line.number});
        }
    }
    return found;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    Section& target = section_named(section);
    if (Line* line = target.line_of(key)) {
        // The key keeps its first spelling, its place and its line number; only the value changes.
        line->text = value;
        return;
    }
    target.add_entry(key, value);
}

std::string IniDocument::to_text() const {
    std::string text;
    for (const Section& section : sections_) {
        if (!section.name.empty()) {
            // One blank line goes before each header except at the very start. Blank lines of the
            // parsed text were not stored, so "[a]", "x=1", "[b]" comes out with a single blank
            // line before "[b]".
            if (!text.empty()) {
                text += '\n';
            }
            text += "[" + section.name + "]\n";
        }
        for (const Line& line : section.lines) {
            text += line.key.empty() ? line.text : line.key + "=" + line.text;
            text += '\n';
        }
    }
    return text;
}

}  // namespace velune
