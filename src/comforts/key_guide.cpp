#include "comforts/key_guide.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "core/player_actions.h"
#include "engine/key_names.h"

namespace velune {

namespace {

// A row of the guide: the ways to ask for it that no key table holds, before
// and after the keys of its actions; the keys of each action stand together,
// and those of the next action after `between`.
struct GuideRow {
    std::string_view before;
    std::initializer_list<PlayerAction> actions;
    std::string_view between;
    std::string_view after;
    std::string_view does;
};

const GuideRow guide_rows[] = {
    {"Tap", {PlayerAction::next_line, PlayerAction::focus_next_or_next_line}, ", ", "", "the next line"},
    {"",
     {PlayerAction::answer_1, PlayerAction::answer_2, PlayerAction::answer_3},
     ", ",
     "",
     "the first, second or third answer"},
    {"Wheel up", {PlayerAction::history}, ", ", "", "the history of what was read"},
    {"", {PlayerAction::auto_forward}, ", ", "", "auto-forward on or off"},
    {"",
     {PlayerAction::shorter_auto_pause, PlayerAction::longer_auto_pause},
     " and ",
     "",
     "auto-forward: shorter or longer pauses"},
    {"", {PlayerAction::skip}, ", ", ", held", "skip on through what was read before"},
    {"", {PlayerAction::hide_box}, ", ", "", "hide the box to see the picture"},
    {"", {PlayerAction::self_voicing, PlayerAction::sound}, ", ", "", "self-voicing, sound: on or off"},
    {"", {PlayerAction::help}, ", ", "", "this help"},
    {"", {PlayerAction::settings}, ", ", "", "settings: volumes, pauses, voice, screen"},
    {"F11, Alt+Return", {}, "", "", "full screen"},  // the window's own keys
    {"", {PlayerAction::quit}, ", ", "", "close a panel, or quit"},
    {"", {PlayerAction::restart}, ", ", "", "back to the start of the game"},
};

// The help's own names for the keys whose names in the input file read
// badly in a sentence; the rest go by those names.
struct GuideName {
    int key;
    std::string_view name;
};

constexpr GuideName guide_names[] = {
    {keys::page_up, "Page Up"},
    {keys::page_down, "Page Down"},
    {keys::left_ctrl, "Ctrl"},
    {keys::right_ctrl, "Ctrl"},
    {keys::equals, "+"},
    {keys::keypad_plus, "+"},
    {keys::minus, "\u2212"},
    {keys::keypad_minus, "\u2212"},
    {keys::slash, "?"},
    {keys::middle_button, "middle button"},
    {keys::right_button, "right click"},
};

// The names of the keys bound to the action, in the table's order, each once.
std::vector<std::string_view> names_of_keys_for(PlayerAction action) {
    std::vector<std::string_view> names;
    for (const KeyBinding& binding : key_bindings) {
        const std::string_view name = key_guide_name(binding.key);
        if (binding.action == action && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

std::string keys_of(const GuideRow& row);

void add(std::string& listed, std::string_view separator, std::string_view more) {
    if (!more.empty()) {
        listed += listed.empty() ? "" : separator;
        listed += more;
    }
}

}  // namespace

std::string_view key_guide_name(int key) {
    for (const GuideName& named : guide_names) {
        if (named.key == key) {
            return named.name;
        }
    }
    return key_name(key);
}

const std::vector<KeyGuideRow>& key_guide() {
    static const std::vector<KeyGuideRow> guide = [] {
        std::vector<KeyGuideRow> rows;
        for (const GuideRow& row : guide_rows) {
            rows.push_back(KeyGuideRow{keys_of(row), row.does});
        }
        return rows;
    }();
    return guide;
}

namespace {

std::string keys_of(const GuideRow& row) {
    std::string keys(row.before);
    std::string of_actions;
    for (const PlayerAction action : row.actions) {
        std::string of_action;
        for (const std::string_view name : names_of_keys_for(action)) {
            add(of_action, ", ", name);
        }
        add(of_actions, row.between, of_action);
    }
    add(keys, ", ", of_actions);
    keys += row.after;
    return keys;
}

}  // namespace

}  // namespace velune
