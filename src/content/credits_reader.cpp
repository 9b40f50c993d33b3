/*
 * Turns the credits text into one string for the panel, leaving out lines that start with '#' and
 * blank lines at the end. Faults go to the caller's list and the joined text is returned even when
 * it is too long, so the list has to be looked at, not the string.
 */
#include "content/credits_reader.h"

#include "engine/outside_file.h"
#include "engine/text_lines.h"

namespace velune {

std::string read_credits(std::string_view text, std::string_view file_name,
                         std::vector<ScriptFault>& faults) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    struct Shown {
        int line_number;
        std::string_view text;
    };
    std::vector<Shown> lines;
    for_each_line(text, [&](int line_number, std::string_view raw) {
        const std::string_view line = without_carriage_return(raw);
        if (!line.starts_with('#')) {
            lines.push_back(Shown{line_number, line});
        }
    });
    // Blank lines further up stay and count towards the limit.
    while (!lines.empty() && lines.back().text.empty()) {
        lines.pop_back();
    }
    if (lines.empty()) {
        faults.push_back(ScriptFault{std::string(file_name), 0, "the credits are empty"});
    } else if (lines.size() > static_cast<std::size_t>(most_credits_lines)) {
        // Index 9 is the tenth kept line; its stored number also counts the '#' lines before it,
        // so it matches the file.
        faults.push_back(ScriptFault{std::string(file_name), lines[most_credits_lines].line_number,
                                     "the credits panel holds " + std::to_string(most_credits_lines) +
                                         " lines; this line is one too many"});
    }
    std::string credits;
    for (const Shown& line : lines) {
        credits += &line == &lines.front() ? "" : "\n";
        credits += line.text;
    }
    return credits;
}

std::string load_credits(const std::filesystem::path& file, std::vector<ScriptFault>& faults) {
    const std::optional<std::string> text = read_data_file(file, "the credits", faults);
    if (!text) {
        return {};
    }
    return read_credits(*text, file.string(), faults);
}

}  // namespace velune
