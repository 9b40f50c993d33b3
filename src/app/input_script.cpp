#include "app/input_script.h"
#include "engine/parse_number.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/text_lines.h"
namespace velune {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr NamedKey named_keys[] = {
    {"Z", keys::z},
    {"X", keys::x},
    {"Escape", keys::escape},
    {"Backspace", keys::backspace},
    {"7", keys::digit_7},
    {"Space", keys::space},
    {"Return", keys::return_key},
    {"Right", keys::right_arrow},
    {"PageDown", keys::page_down},
    {"1", keys::digit_1},
    {"2", keys::digit_2},
    {"3", keys::digit_3},
};

}  // namespace

std::optional<int> key_code_named(std::string_view name) {
    for (const NamedKey& key : named_keys) {
        if (key.name == name) {
            return key.code;
        }
    }
    const auto code = parse_number<int>(name);
    if (code && *code > 0 && *code < 256) {
        return code;
    }
    return std::nullopt;
}

InputScriptResult read_input_script(std::string_view text, std::string_view file_name) {
    InputScriptResult result;
    const auto fault = [&](int line, std::string message) {
        result.faults.push_back(ScriptFault{std::string(file_name), line, std::move(message)});
    };
    for_each_line(text, [&](int line_number, std::string_view line) {
        const std::vector<std::string_view> words = split_words(line);
        const std::vector<std::string> parts(words.begin(), words.end());
        if (parts.empty() || parts[0].front() == '#') {
            return;
        }
        const auto tick = parse_number<std::int64_t>(parts[0]);
        if (!tick || *tick < 1) {
            fault(line_number, "each line starts with the tick, a whole number from 1");
            return;
        }
        const std::string& kind = parts.size() > 1 ? parts[1] : "";
        if (kind == "press" || kind == "release" || kind == "tap") {
            const auto x = parts.size() == 4 ? parse_number<double>(parts[2]) : std::nullopt;
            const auto y = parts.size() == 4 ? parse_number<double>(parts[3]) : std::nullopt;
            if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
                fault(line_number, "'" + kind + "' takes the point X Y in room pixels");
                return;
            }
            std::vector<InputEvent>& events = result.schedule[*tick];
            if (kind != "release") {
                events.push_back(InputEvent::press(*x, *y));
            }
            if (kind != "press") {
                events.push_back(InputEvent::release(*x, *y));
            }
        } else if (kind == "key") {
            const auto code = parts.size() == 3 ? key_code_named(parts[2]) : std::nullopt;
            if (!code) {
                fault(line_number,
                      "'key' takes one key: Z, X, Escape, Backspace, 7, Space, Return, Right, "
                      "PageDown, 1, 2, 3 or a virtual-key code");
                return;
            }
            result.schedule[*tick].push_back(InputEvent::key_down(*code));
        } else {
            fault(line_number, "expected 'press', 'release', 'tap' or 'key' after the tick");
        }
    });
    return result;
}

}  // namespace velune
