/*
 * Turns the text of the cast table into rows, one speaker to a line. A line is split into words,
 * its fields are checked, and the row is added only when no check failed; a bad row leaves its
 * faults in the caller's list and reading goes on with the next line. So one pass reports on the
 * whole file, and a caller has to look at the list to know whether rows were left out.
 */
#include "story/cast_table.h"

#include <optional>

#include "engine/outside_file.h"
#include "engine/text_lines.h"

namespace velune {

namespace {

bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A key is one word that a script can write before its ':' and that no
// other form of a script line can take for its own: it starts with a
// capital letter ("story", "choice", "branch", "end" and the answer letters
// are all lower case) and holds only ASCII letters and digits.
bool is_speaker_key(std::string_view key) {
    if (key.empty() || key.front() < 'A' || key.front() > 'Z') {
        return false;
    }
    for (const char c : key) {
        if (!is_ascii_letter(c) && (c < '0' || c > '9')) {
            return false;
        }
    }
    return true;
}

// Takes exactly "#" and six hex digits of either case. Each digit moves the value up by four bits:
// "#C0C0C0" goes 12, 192, 3084 and ends as 0xC0C0C0, which fits in 24 bits.
std::optional<Colour> parse_colour(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    for (const char c : text.substr(1)) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return std::nullopt;
        }
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return Colour::from_hex(rgb);
}

}  // namespace

CastTable CastTable::read(std::string_view text, std::string_view file_name,
                          std::vector<ScriptFault>& faults) {
    CastTable table;
    table.file_name_ = file_name;
    const auto fault = [&](int line, std::string message) {
        faults.push_back(ScriptFault{table.file_name_, line, std::move(message)});
    };
    // A UTF-8 byte order mark would otherwise stick to the first word, so that a leading "#" would
    // go unseen and a key would be refused.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    for_each_line(text, [&](int line_number, std::string_view line) {
        const std::vector<std::string_view> words = split_words(line);
        if (words.empty() || words[0].front() == '#') {
            return;
        }
        // More than six words are allowed, since a label may have several. The words are views
        // into the line, which is how the label's span is found below.
        if (words.size() < 6) {
            fault(line_number, "a cast row reads KEY PORTRAIT SIDE COLOUR_A COLOUR_B LABEL");
            return;
        }
        const std::string_view key = words[0];
        const std::string_view portrait = words[1];
        const std::string_view side = words[2];
        const std::string_view colour_a_text = words[3];
        const std::string_view colour_b_text = words[4];
        // The label runs from its first word to the line's last, blanks inside kept.
        const std::string_view label = line.substr(
            static_cast<std::size_t>(words[5].data() - line.data()),
            static_cast<std::size_t>(words.back().data() + words.back().size() - words[5].data()));
        CastRow row;
        row.key = key;
        row.portrait = portrait;
        row.label = label;
        row.source_line = line_number;
        row.portrait_y = portrait_y;
        // Cleared by a failed check without returning, so that a row with a bad side and a bad
        // colour reports both.
        bool sound = true;
        if (!is_speaker_key(key)) {
            fault(line_number, "the key '" + row.key +
                                   "' must start with a capital letter and hold only letters and digits");
            sound = false;
        } else if (table.find(key) != nullptr) {
            // The first good row keeps the key. A row refused earlier is not in the table and does
            // not count as a duplicate.
            fault(line_number, "the key '" + row.key + "' is already on line " +
                                   std::to_string(table.find(key)->source_line));
            sound = false;
        }
        if (side == "left") {
            row.portrait_x = portrait_left_x;
        } else if (side == "right") {
            row.portrait_x = portrait_right_x;
        } else {
            fault(line_number, "the side is 'left' or 'right', not '" + std::string(side) + "'");
            sound = false;
        }
        const auto colour_a = parse_colour(colour_a_text);
        const auto colour_b = parse_colour(colour_b_text);
        if (!colour_a || !colour_b) {
            fault(line_number, "the label's colours are written #RRGGBB, as in #C0C0C0");
            sound = false;
        } else {
            row.colour_a = *colour_a;
            row.colour_b = *colour_b;
        }
        if (sound) {
            table.rows_.push_back(std::move(row));
        }
    });
    return table;
}

CastTable CastTable::load(const std::filesystem::path& file, std::vector<ScriptFault>& faults) {
    const std::optional<std::string> text = read_data_file(file, "the cast table", faults);
    if (!text) {
        // A file that gives no text leads to a table without rows that still knows its file name.
        CastTable empty;
        empty.file_name_ = file.string();
        return empty;
    }
    return read(*text, file.string(), faults);
}

// Compares whole keys, case included. The pointer leads into rows_, so it is good only while the
// table lives and gets no new rows.
const CastRow* CastTable::find(std::string_view key) const {
    for (const CastRow& row : rows_) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace velune
