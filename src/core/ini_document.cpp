#include "core/ini_document.h"

#include <algorithm>
#include <cctype>

namespace velune {

namespace {

std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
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
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        int continuation = 0;
        unsigned int code_point = 0;
        if ((byte & 0xE0) == 0xC0) {
            continuation = 1;
            code_point = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            continuation = 2;
            code_point = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            continuation = 3;
            code_point = byte & 0x07;
        } else {
            return false;
        }
        if (i + continuation >= text.size()) {
            return false;
        }
        for (int k = 1; k <= continuation; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code_point = (code_point << 6) | (next & 0x3F);
        }
        const unsigned int smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code_point < smallest[continuation] || code_point > 0x10FFFF ||
            (code_point >= 0xD800 && code_point <= 0xDFFF)) {
            return false;
        }
        i += continuation + 1;
    }
    return true;
}

}  // namespace

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument document;
    document.sections_.push_back(Section{});
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    Section* current = &document.sections_.front();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        if (raw.size() > longest_line || !is_clean_text(raw)) {
            continue;
        }
        const std::string_view line = trim(raw);
        if (line.empty()) {
            continue;
        }
        if (line.front() == ';' || line.front() == '#') {
            current->lines.push_back(Line{"", std::string(line)});
            continue;
        }
        if (line.front() == '[') {
            const std::string_view name = line.substr(1, line.size() - 1);
            if (line.size() > 2 && line.back() == ']' &&
                name.substr(0, name.size() - 1).find(']') == std::string_view::npos) {
                current = &document.section_named(trim(name.substr(0, name.size() - 1)));
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || current->name.empty()) {
            continue;
        }
        const std::string_view key = trim(line.substr(0, equals));
        // Keys that other readers would take apart differently are dropped.
        if (!is_plain_key(key)) {
            continue;
        }
        const std::string_view value = trim(line.substr(equals + 1));
        const bool known =
            std::any_of(current->lines.begin(), current->lines.end(), [&](const Line& existing) {
                return !existing.key.empty() && equal_ignoring_case(existing.key, key);
            });
        if (!known) {
            current->lines.push_back(Line{std::string(key), std::string(value)});
        }
    }
    return document;
}

IniDocument::Section& IniDocument::section_named(std::string_view name) {
    for (Section& section : sections_) {
        if (!section.name.empty() && section.name == name) {
            return section;
        }
    }
    sections_.push_back(Section{std::string(name), {}});
    return sections_.back();
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    for (const Section& candidate : sections_) {
        if (candidate.name.empty() || candidate.name != section) {
            continue;
        }
        for (const Line& line : candidate.lines) {
            if (!line.key.empty() && equal_ignoring_case(line.key, key)) {
                return &line.text;
            }
        }
    }
    return nullptr;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    Section& target = section_named(section);
    for (Line& line : target.lines) {
        if (!line.key.empty() && equal_ignoring_case(line.key, key)) {
            line.text = value;
            return;
        }
    }
    target.lines.push_back(Line{std::string(key), std::string(value)});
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
