// The text of savegame.ini: reading the four saved numbers out of it, and
// writing them into it while keeping every other section and key that the
// file already holds. Any ordinary INI reader reads what this writes: one
// "[save1]" section, "key=value" lines, no duplicate sections or keys, no
// lines that are not valid UTF-8.
//
// Reading never fails: a key that is missing, or whose value is not a finite
// number, leaves its field as it was; so do binary junk, over-long lines and
// an empty or missing file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velune {

struct SavedValues {
    double cash = 0;
    double followers = 0;
    double sexpref = 0;
    double current_chapter = 0;

    friend bool operator==(const SavedValues&, const SavedValues&) = default;
};

inline constexpr std::string_view save_file_name = "savegame.ini";
inline constexpr std::string_view save_section = "save1";

// Takes into `values` every key of section save1 that holds a finite number.
void read_saved_values(std::string_view file_text, SavedValues& values);

// The file's new text: `existing` (if any) with section save1's four keys set
// to `values`, written in the shortest form that reads back exactly.
std::string write_saved_values(std::optional<std::string_view> existing, const SavedValues& values);

// Whether the text is a save file of the game's: one with a save1 section,
// or one that holds nothing at all yet. A save reached through a link is
// read and written only then, never over some other file the link leads to.
bool is_a_save(std::string_view file_text);

// A number of the save file read back (nothing if the text is not a finite
// number). Numbers are written with format_number.
std::optional<double> parse_saved_number(std::string_view text);

}  // namespace velune
