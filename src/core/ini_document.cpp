#include "core/ini_document.h"

#include <algorithm>

#include "engine/text_lines.h"
#include "engine/utf8.h"

namespace velune {

namespace {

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
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != ':' && c != '[' && c != ']';
    });
}

// Valid UTF-8 with no control characters but the tab.
bool is_clean_text(std::string_view text) {
    return is_valid_utf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
               return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
           });
}

}  // namespace

IniDocument IniDocument::parse(std::string_view text, std::vector<DroppedLine>* dropped) {
    IniDocument document;
    document.sections_.push_back(Section{});
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    Section* current = &document.sections_.front();
    const auto drop = [dropped](int number, std::string why) {
        if (dropped != nullptr) {
            dropped->push_back(DroppedLine{number, std::move(why)});
        }
    };
    std::size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        ++number;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view raw = without_carriage_return(text.substr(start, end - start));
        start = end + 1;
        const std::string_view line = trim_blanks(raw);
        const bool header = !line.empty() && line.front() == '[';
        const bool comment = !line.empty() && (line.front() == ';' || line.front() == '#');
        const std::size_t equals = line.find('=');
        if (raw.size() > longest_line) {
            drop(number, "is longer than " + std::to_string(longest_line) + " bytes");
            continue;
        }
        if (!is_clean_text(raw)) {
            drop(number, header || comment || equals != std::string_view::npos
                             ? "holds bytes that are not text (UTF-8 without control characters)"
                             : "expected 'key=value'");
            continue;
        }
        if (line.empty()) {
            continue;
        }
        if (comment) {
            current->lines.push_back(Line{"", std::string(line), number});
            continue;
        }
        if (header) {
            const std::string_view name = line.substr(1, line.size() - 1);
            if (line.back() != ']') {
                drop(number, "a section header ends with ']'");
            } else if (line.size() > 2 &&
                       name.substr(0, name.size() - 1).find(']') == std::string_view::npos) {
                current = &document.section_named(trim_blanks(name.substr(0, name.size() - 1)));
            } else {
                drop(number, "a section header is a name between '[' and ']'");
            }
            continue;
        }
        if (equals == std::string_view::npos) {
            drop(number, "expected 'key=value'");
            continue;
        }
        if (current->name.empty()) {
            drop(number, "stands before the first section header");
            continue;
        }
        const std::string_view key = trim_blanks(line.substr(0, equals));
        // Keys that other readers would take apart differently are dropped.
        if (!is_plain_key(key)) {
            drop(number, "a key is printable ASCII without ':', '[' or ']'");
            continue;
        }
        if (const Line* first = current->line_of(key)) {
            drop(number,
                 "sets '" + std::string(key) + "' again; line " + std::to_string(first->number) + " stands");
            continue;
        }
        current->add_entry(key, trim_blanks(line.substr(equals + 1)), number);
    }
    return document;
}

IniDocument::Line* IniDocument::Section::line_of(std::string_view key) {
    const auto found = line_of_key.find(lower_case(key));
    return found == line_of_key.end() ? nullptr : &lines[found->second];
}

void IniDocument::Section::add_entry(std::string_view key, std::string_view value, int number) {
    line_of_key.emplace(lower_case(key), lines.size());
    lines.push_back(Line{std::string(key), std::string(value), number});
}

IniDocument::Section& IniDocument::section_named(std::string_view name) {
    if (!name.empty()) {
        if (const auto found = section_of_name_.find(std::string(name)); found != section_of_name_.end()) {
            return sections_[found->second];
        }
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
            found.push_back(Entry{line.key, line.text, line.number});
        }
    }
    return found;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    Section& target = section_named(section);
    if (Line* line = target.line_of(key)) {
        line->text = value;
        return;
    }
    target.add_entry(key, value);
}

std::string IniDocument::to_text() const {
    std::string text;
    for (const Section& section : sections_) {
        if (!section.name.empty()) {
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
