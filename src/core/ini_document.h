// A small INI document model for the save file: sections of "key=value"
// entries with the comments between them, read leniently (anything that is
// not a section header, an entry or a comment is dropped, as are lines over
// the length limit, lines that are not valid UTF-8 and entries whose key is
// not plain printable ASCII), merged (a repeated section joins the first, a
// repeated key keeps its first place) and written back in a form every
// ordinary INI reader accepts.
//
// Hand-written, although Debian packages INI libraries that write as well as
// read (SimpleIni, iniparser, GLib's GKeyFile): each reads or writes some of
// the damaged save files differently from the rules above, on which every
// save file the game has written so far depends. GKeyFile refuses a whole
// file over one stray line, iniparser folds every section and key name to
// lower case and drops the comments when it writes, and SimpleIni treats
// repeated keys, bad bytes and over-long lines in its own ways. The model is
// small, has no dependency, and so keeps the game's core free of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/script_fault.h"

namespace velune {

class IniDocument {
  public:
    // A line that parse() leaves out, and why; it is gone from the document
    // when it is written again.
    struct DroppedLine {
        int line;  // from 1
        std::string why;
    };
    // An entry as the text had it.
    struct Entry {
        std::string_view key;
        std::string_view value;
        int line;  // from 1; 0 for one set since
    };

    // `dropped`, if given, hears of every line left out.
    static IniDocument parse(std::string_view text, std::vector<DroppedLine>* dropped = nullptr);
    // The same, each line left out a fault naming the file and the line.
    static IniDocument parse(std::string_view text, std::string_view file_name,
                             std::vector<ScriptFault>& faults);

    // The value of the first entry of the key in the section, if any. Section
    // names match exactly; keys match without regard to letter case, as most
    // readers compare them.
    const std::string* find(std::string_view section, std::string_view key) const;
    bool has_section(std::string_view section) const {
        return !section.empty() && section_of_name_.contains(std::string(section));
    }
    // Sets the key in the section, adding the section or the key at its end.
    void set(std::string_view section, std::string_view key, std::string_view value);
    // The section's entries in the order of the text, the first of each key.
    std::vector<Entry> entries(std::string_view section) const;
    std::string to_text() const;

    static constexpr std::size_t longest_line = 4096;

  private:
    struct Line {
        std::string key;   // empty for a comment
        std::string text;  // the value, or the whole comment line
        int number = 0;    // in the text parsed; 0 for a line set since
    };
    struct Section {
        std::string name;  // empty for the lines before the first section
        std::vector<Line> lines;
        // Each key, in lower case, to its line: a file of many keys must not
        // take a search through all the others for each one.
        std::unordered_map<std::string, std::size_t> line_of_key;

        Line* line_of(std::string_view key);
        void add_entry(std::string_view key, std::string_view value, int number = 0);
    };

    Section& section_named(std::string_view name);
    // Takes one line (without its line end) into the current section, or a
    // header's; why it was dropped, if it was.
    std::optional<std::string> take_line(std::string_view raw, int number, Section*& current);

    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> section_of_name_;
};

}  // namespace velune
