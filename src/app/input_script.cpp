/*
 * Turns the text of an input file into a schedule of events by tick. Each line is split into
 * words, the tick is checked, and the second word picks the branch that checks the rest and
 * appends the events. A line at fault adds nothing to the schedule and reading goes on with the
 * next, so one pass finds faults all through the file. The caller should look at the faults before
 * using the schedule.
 */
#include "app/input_script.h"
#include "engine/parse_number.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/key_names.h"
#include "engine/listed_with_or.h"
#include "engine/text_lines.h"

namespace velune {

namespace {

// A key's name may hold blanks ("Left Ctrl"): it is every word after the kind.
std::string key_name_from(const std::vector<std::string>& parts) {
    // Words 0 and 1 are the tick and the kind. "12 key Left Ctrl" gives "Left Ctrl", with one
    // space between words however the line spaced them.
    std::string name;
    for (std::size_t word = 2; word < parts.size(); ++word) {
        name += (word > 2 ? " " : "") + parts[word];
    }
    return name;
}

struct NamedKey {
    std::string_view name;
    int code;
};

// This one table serves both the lookup and the list of names in the fault message, so a button
// added here is known to both.
constexpr NamedKey named_pad_buttons[] = {
    {"A", pad_buttons::a},
    {"B", pad_buttons::b},
    {"X", pad_buttons::x},
    {"Y", pad_buttons::y},
    {"Start", pad_buttons::start},
    {"Up", pad_buttons::up},
    {"Down", pad_buttons::down},
    {"Left", pad_buttons::left},
    {"Right", pad_buttons::right},
    {"Back", pad_buttons::back},
    {"RightShoulder", pad_buttons::right_shoulder},
    {"LeftShoulder", pad_buttons::left_shoulder},
    {"RightStick", pad_buttons::right_stick},
};

}  // namespace

// Names come in the table's order, which is the order the fault message lists them. The views
// point at string literals and stay valid for the whole run.
std::vector<std::string_view> pad_button_names() {
    std::vector<std::string_view> names;
    for (const NamedKey& button : named_pad_buttons) {
        names.push_back(button.name);
    }
    return names;
}

// The match is exact, capitals included: "Start" is found, "start" is not.
std::optional<int> pad_button_named(std::string_view name) {
    for (const NamedKey& button : named_pad_buttons) {
        if (button.name == name) {
            return button.code;
        }
    }
    return std::nullopt;
}

InputScriptResult read_input_script(std::string_view text, std::string_view file_name) {
    InputScriptResult result;
    std::size_t faults_beyond = 0;
    // Keeps the first hundred faults and only counts the rest. With 250 bad lines the result holds
    // 100 faults and a last one saying "and 150 more lines at fault".
    const auto fault = [&](int line, std::string message) {
        if (result.faults.size() < most_input_faults) {
            result.faults.push_back(ScriptFault{std::string(file_name), line, std::move(message)});
        } else {
            ++faults_beyond;
        }
    };
    for_each_line(text, [&](int line_number, std::string_view line) {
        // Checked before the line is split, so an enormous line is never copied into words. A line
        // of exactly 4096 characters still passes.
        if (line.size() > longest_input_line) {
            fault(line_number, "the line is longer than " + std::to_string(longest_input_line) +
                                   " characters; no event takes so many");
            return;
        }
        const std::vector<std::string_view> words = split_words(line);
        const std::vector<std::string> parts(words.begin(), words.end());
        // Only a '#' that opens the first word makes a comment; one later in the line is read as
        // an ordinary word.
        if (parts.empty() || parts[0].front() == '#') {
            return;
        }
        // The run delivers its first input at tick 1, so an event at tick 0 would never arrive.
        const auto tick = parse_number<std::int64_t>(parts[0]);
        if (!tick || *tick < 1) {
            fault(line_number, "each line starts with the tick, a whole number from 1");
            return;
        }
        // The choice makes a temporary string, which the const reference keeps alive to the end of
        // the block. A line with only a tick gets an empty kind and falls through to the last
        // fault.
        const std::string& kind = parts.size() > 1 ? parts[1] : "";
        if (kind == "move") {
            // Four words are the tick, the kind, X and Y; with more or fewer both values stay
            // empty and the line is a fault. Infinite and not-a-number values are turned down as
            // well.
            const auto x = parts.size() == 4 ? parse_number<double>(parts[2]) : std::nullopt;
            const auto y = parts.size() == 4 ? parse_number<double>(parts[3]) : std::nullopt;
            if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
                fault(line_number, "'move' takes the point X Y in room pixels");
                return;
            }
            // The map creates the tick's list on first use. Events of one tick keep the order of
            // their lines, while the ticks themselves may come in any order in the file.
            result.schedule[*tick].push_back(InputEvent::motion(*x, *y));
        } else if (kind == "pad") {
            const auto button = parts.size() == 3 ? pad_button_named(parts[2]) : std::nullopt;
            if (!button) {
                fault(line_number, "'pad' takes one button: " + listed_with_or(pad_button_names()));
                return;
            }
            result.schedule[*tick].push_back(InputEvent::pad_button(*button));
        } else if (kind == "press" || kind == "release" || kind == "tap") {
            // A press may be marked as the second of a double click or tap,
            // and any of them as a finger's.
            bool second = false;
            bool by_touch = false;
            // Six words at most: the tick, the kind, X, Y and two marks.
            bool marks_known = parts.size() <= 6;
            for (std::size_t part = 4; part < parts.size() && marks_known; ++part) {
                // `mark` refers to the flag this word would set. "double touch" sets both flags in
                // either order; "double double" fails because the flag is already set. 'double' on
                // a release, like any unknown word, is taken for a touch mark and then refused by
                // its spelling.
                const bool double_mark = parts[part] == "double" && kind != "release";
                bool& mark = double_mark ? second : by_touch;
                marks_known = !mark && (double_mark || parts[part] == "touch");
                mark = true;
            }
            const bool sized = parts.size() >= 4 && marks_known;
            const auto x = sized ? parse_number<double>(parts[2]) : std::nullopt;
            const auto y = sized ? parse_number<double>(parts[3]) : std::nullopt;
            if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
                fault(line_number,
                      "'" + kind + "' takes the point X Y in room pixels" +
                          (kind == "release"
                               ? ""
                               : ", and 'double' after it for the second press of a double click or tap") +
                          ", and 'touch' for a finger's");
                return;
            }
            // Looked up only after the checks, so a bad line leaves no empty entry in the
            // schedule.
            std::vector<InputEvent>& events = result.schedule[*tick];
            // A tap is neither "release" nor "press", so it passes both tests and adds the press
            // and then the release, in the same tick.
            if (kind != "release") {
                events.push_back(second ? InputEvent::second_press(*x, *y) : InputEvent::press(*x, *y));
                events.back().by_touch = by_touch;
            }
            if (kind != "press") {
                events.push_back(InputEvent::release(*x, *y));
                events.back().by_touch = by_touch;
            }
        } else if (kind == "key" || kind == "keydown" || kind == "keyup") {
            // No upper limit on the words here, since a key's name may take several.
            const auto code = parts.size() >= 3 ? key_code_named(key_name_from(parts)) : std::nullopt;
            if (!code) {
                fault(line_number, "'" + kind +
                                       "' takes one key by its SDL name (A, Z, Return, Space, PageUp, "
                                       "Left Ctrl, F1...) or a virtual-key code");
                return;
            }
            std::vector<InputEvent>& events = result.schedule[*tick];
            // As with a tap, plain "key" passes both tests and gives a key going down and then up.
            if (kind != "keyup") {
                events.push_back(InputEvent::key_down(*code));
            }
            if (kind != "keydown") {
                events.push_back(InputEvent::key_up(*code));
            }
        } else if (kind == "wheel") {
            const auto notches = parts.size() == 3 ? parse_number<double>(parts[2]) : std::nullopt;
            // A turn of zero notches is refused, as it would be an event that moves nothing.
            if (!notches || !std::isfinite(*notches) || *notches == 0) {
                fault(line_number, "'wheel' takes the notches turned, positive upwards");
                return;
            }
            result.schedule[*tick].push_back(InputEvent::wheel(*notches));
        } else {
            fault(line_number,
                  "expected 'press', 'release', 'tap', 'move', 'key', 'keydown', 'keyup', 'wheel' or 'pad' "
                  "after the tick");
        }
    });
    if (faults_beyond > 0) {
        result.faults.push_back(ScriptFault{std::string(file_name), 0,
                                            "and " + std::to_string(faults_beyond) + " more lines at fault"});
    }
    return result;
}

}  // namespace velune
