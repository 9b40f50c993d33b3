/*
 * Translates key names to virtual-key codes and back, with both directions sharing one table and a
 * rule for letters and digits. A name is tried as a single letter or digit, then against the
 * table, and last as a plain number. The way back uses the first two steps, so a code accepted
 * only as a number, such as 200, has no name. Nothing here changes at run time.
 */
#include "engine/key_names.h"

#include <array>
#include <cctype>

#include "engine/input_event.h"
#include "engine/parse_number.h"

namespace velune {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

// Letters and digits are found by rule below; these are the rest. Where two
// names share a code ("=" and "+"), the first is the key's own name.
constexpr NamedKey named_keys[] = {
    {"Right Button", keys::right_button},  // the mouse's, which no keyboard has
    {"Middle Button", keys::middle_button},
    {"Backspace", keys::backspace},
    {"Tab", keys::tab},
    {"Shift+Tab", keys::back_tab},
    {"Return", keys::return_key},
    {"Keypad Enter", keys::return_key},
    {"Escape", keys::escape},
    {"Space", keys::space},
    {"PageUp", keys::page_up},
    {"PageDown", keys::page_down},
    {"End", keys::end},
    {"Home", keys::home},
    {"Left", keys::left_arrow},
    {"Up", keys::up_arrow},
    {"Right", keys::right_arrow},
    {"Down", keys::down_arrow},
    {"Insert", 45},
    {"Delete", 46},
    {"Keypad +", keys::keypad_plus},
    {"Keypad -", keys::keypad_minus},
    {"F1", keys::f1},
    {"F2", keys::f1 + 1},
    {"F3", keys::f1 + 2},
    {"F4", keys::f1 + 3},
    {"F5", keys::f1 + 4},
    {"F6", keys::f1 + 5},
    {"F7", keys::f1 + 6},
    {"F8", keys::f1 + 7},
    {"F9", keys::f1 + 8},
    {"F10", keys::f1 + 9},
    {"F11", keys::f1 + 10},
    {"F12", keys::f1 + 11},
    {"Left Ctrl", keys::left_ctrl},
    {"Right Ctrl", keys::right_ctrl},
    {"=", keys::equals},
    {"+", keys::equals},
    {"-", keys::minus},
    {"/", keys::slash},
    {"?", keys::slash},
};

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    // The sizes are equal by now, so one index serves both. The casts matter because std::tolower
    // is undefined for a negative char.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// key_name() returns one-character views into these two strings, so their order must follow the
// codes and their storage must outlast the call.
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view digits = "0123456789";

}  // namespace

std::optional<int> key_code_named(std::string_view name) {
    // The code of a letter or digit is its ASCII value: "a" becomes 'A', 65. A lone digit means
    // its key, so "7" gives 55.
    if (name.size() == 1) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (letters.find(upper) != std::string_view::npos || digits.find(upper) != std::string_view::npos) {
            return upper;
        }
    }
    for (const NamedKey& key : named_keys) {
        if (same_name(key.name, name)) {
            return key.code;
        }
    }
    const auto code = parse_number<int>(name);
    // Shift+Tab, 256 + 9 = 265, lies beyond this range and is reached by name alone.
    if (code && *code > 0 && *code < 256) {
        return code;
    }
    return std::nullopt;
}

std::string_view key_name(int code) {
    if (code >= 'A' && code <= 'Z') {
        return letters.substr(static_cast<std::size_t>(code - 'A'), 1);
    }
    if (code >= '0' && code <= '9') {
        return digits.substr(static_cast<std::size_t>(code - '0'), 1);
    }
    // The first match wins: 13 gives "Return", not "Keypad Enter".
    for (const NamedKey& key : named_keys) {
        if (key.code == code) {
            return key.name;
        }
    }
    return {};
}

}  // namespace velune
