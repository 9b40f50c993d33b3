/*
 * Moves four numbers between SavedValues and the text of one INI section; the caller fetches and
 * stores that text. One table of key names and member pointers drives both directions, so reading
 * and writing use the same keys. Writing starts from the parsed old text and sets just the table's
 * keys in it.
 */
#include "core/save_file.h"

#include <cmath>

#include "core/ini_document.h"
#include "engine/format_number.h"
#include "engine/parse_number.h"

namespace velune {

namespace {

struct SavedKey {
    std::string_view name;
    double SavedValues::*field;
};

// The keys in the order in which they are written and read.
constexpr SavedKey saved_keys[] = {
    {"cash", &SavedValues::cash},
    {"followers", &SavedValues::followers},
    {"sexpref", &SavedValues::sexpref},
    {"current_chapter", &SavedValues::current_chapter},
};

}  // namespace

// The text "+12" in quotes loses the quotes, then the plus, and 12 is parsed. The length test
// keeps a lone quote mark from counting as both ends.
std::optional<double> parse_saved_number(std::string_view text) {
    // Other writers put numbers in quotes; take them off.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    // A leading plus sign is taken, but only one sign: "+-9" is no number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-9" would go on as "-9".
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    const std::optional<double> value = parse_number<double>(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

bool is_a_save(std::string_view file_text) {
    return file_text.find_first_not_of(" \t\r\n") == std::string_view::npos ||
           IniDocument::parse(file_text).has_section(save_section);
}

void read_saved_values(std::string_view file_text, SavedValues& values) {
    const IniDocument document = IniDocument::parse(file_text);
    for (const SavedKey& key : saved_keys) {
        if (const std::string* text = document.find(save_section, key.name)) {
            // A refused number leaves the field alone, so the caller fills `values` first, as
            // Store::load_game does.
            if (const auto number = parse_saved_number(*text)) {
                values.*key.field = *number;
            }
        }
    }
}

std::string write_saved_values(std::optional<std::string_view> existing, const SavedValues& values) {
    IniDocument document = IniDocument::parse(existing.value_or(""));
    for (const SavedKey& key : saved_keys) {
        document.set(save_section, key.name, format_number(values.*key.field));
    }
    return document.to_text();
}

}  // namespace velune
