// The input file of a headless run: today's lines, the held keys and the
// wheel, and keys by their SDL names.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

#include "app/input_script.h"
#include "engine/key_names.h"

namespace velune {
namespace {

// Reads one script holding each sort of line and looks the events up by the number that opens the
// line. That number is the key into the schedule, so the expectations below find "5 key Z" at 5,
// and a line that stands for two actions leaves two events under one key.
TEST(InputScript, ReadsEveryKindOfLine) {
    const InputScriptResult read = read_input_script(
        "# a comment\n"
        "3 tap 400 460\n"
        "5 key Z\n"
        "7 keydown Left Ctrl\n"
        "20 keyup Left Ctrl\n"
        "21 wheel 2\n"
        "22 wheel -1.5\n"
        "23 key 90\n"
        "24 tap 400 460 double\n"
        "25 press 10 20 double\n"
        "26 tap 5 6 double touch\n"
        "27 release 5 6 touch\n",
        "input.txt");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list. Stopping here also keeps the lookups below from running on a script that was
    // only partly read.
    ASSERT_TRUE(read.faults.empty()) << read.faults.front().to_string();
    const InputSchedule& schedule = read.schedule;
    // A tap is stored as a press followed by a release. The size is asserted, not merely expected,
    // because the next line indexes into the events.
    ASSERT_EQ(schedule.at(3).size(), 2u);
    EXPECT_EQ(schedule.at(3)[0].kind, InputEvent::Kind::press);
    ASSERT_EQ(schedule.at(5).size(), 2u) << "a key goes down and up again";
    EXPECT_EQ(schedule.at(5)[0].kind, InputEvent::Kind::key_down);
    EXPECT_EQ(schedule.at(5)[0].key, keys::z);
    EXPECT_EQ(schedule.at(5)[1].kind, InputEvent::Kind::key_up);
    ASSERT_EQ(schedule.at(7).size(), 1u);
    EXPECT_EQ(schedule.at(7)[0].kind, InputEvent::Kind::key_down);
    EXPECT_EQ(schedule.at(7)[0].key, keys::left_ctrl);
    ASSERT_EQ(schedule.at(20).size(), 1u);
    EXPECT_EQ(schedule.at(20)[0].kind, InputEvent::Kind::key_up);
    EXPECT_EQ(schedule.at(21)[0].kind, InputEvent::Kind::wheel);
    EXPECT_EQ(schedule.at(21)[0].wheel_y, 2);
    // The wheel amount keeps its sign and its fraction: -1.5 arrives as -1.5, not rounded to a
    // whole step.
    EXPECT_EQ(schedule.at(22)[0].wheel_y, -1.5);
    // A key may be given by its code too: 90 leads to the same key as the name Z did at 5.
    EXPECT_EQ(schedule.at(23)[0].key, keys::z);
    // Only the presses marked so are a double's second.
    EXPECT_FALSE(schedule.at(3)[0].second_of_double);
    ASSERT_EQ(schedule.at(24).size(), 2u);
    EXPECT_TRUE(schedule.at(24)[0].second_of_double);
    EXPECT_EQ(schedule.at(24)[1].kind, InputEvent::Kind::release);
    ASSERT_EQ(schedule.at(25).size(), 1u);
    EXPECT_TRUE(schedule.at(25)[0].second_of_double);
    EXPECT_EQ(schedule.at(25)[0].x, 10);
    // And only those marked so are a finger's.
    EXPECT_FALSE(schedule.at(24)[0].by_touch);
    ASSERT_EQ(schedule.at(26).size(), 2u);
    // On a tap, touch marks both the press and the release, while double is checked on the press
    // alone.
    EXPECT_TRUE(schedule.at(26)[0].second_of_double && schedule.at(26)[0].by_touch &&
                schedule.at(26)[1].by_touch);
    // A release may carry touch but not double; the next test expects "4 release 1 2 double" to be
    // refused.
    EXPECT_TRUE(schedule.at(27)[0].by_touch);
}

TEST(InputScript, ABadLineNamesItsFileAndLine) {
    // The cases cover missing, zero, non-numeric and out-of-range values, unknown names and verbs,
    // a line number of 0 at the start, and marks that are unknown, repeated or followed by
    // something extra. Each must give exactly one fault, however many things are wrong with it.
    for (const char* bad :
         {"4 wheel", "4 wheel 0", "4 wheel up", "4 keydown", "4 keyup Hyper Key", "4 key 300", "4 jump 1 2",
          "0 tap 1 2", "4 tap 1", "4 tap 1 2 triple", "4 release 1 2 double", "4 tap 1 double",
          "4 tap 1 2 touch touch", "4 tap 1 2 double double", "4 tap 1 2 touch double x"}) {
        const InputScriptResult read = read_input_script(std::string("\n") + bad + "\n", "input.txt");
        ASSERT_EQ(read.faults.size(), 1u) << bad;
        EXPECT_EQ(read.faults[0].line, 2) << bad;
        EXPECT_EQ(read.faults[0].file, "input.txt");
    }
}

TEST(InputScript, AFileOfMillionsOfBadLinesGivesAHundredFaultsAndCountsTheRest) {
    std::string text;
    for (int line = 0; line < 1'000'000; ++line) {
        text += "x\n";
    }
    const InputScriptResult read = read_input_script(text, "input.txt");
    // The list stops growing at the limit, with one closing entry for the remainder: of 1,000,000
    // bad lines the first 100 are kept and 999,900 are only counted, giving 101 entries.
    ASSERT_EQ(read.faults.size(), most_input_faults + 1);
    EXPECT_EQ(read.faults[most_input_faults - 1].line, static_cast<int>(most_input_faults));
    // The closing entry speaks for many lines, so its text has the file name but no line number.
    EXPECT_EQ(read.faults.back().to_string(), "input.txt: and 999900 more lines at fault");
}

TEST(InputScript, ALineLongerThanAnyEventIsAFaultUnread) {
    const std::string line = "4 key " + std::string(10'000'000, 'A');
    const InputScriptResult read = read_input_script("1 key X\n" + line + "\n2 key Z\n", "input.txt");
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.faults[0].to_string(),
              "input.txt:2: the line is longer than 4096 characters; no event takes so many");
    // The size counts the distinct opening numbers, here 1 and 2, not the events, of which each
    // key line makes two.
    EXPECT_EQ(read.schedule.size(), 2u) << "the lines around it still count";
}

// Several spellings may lead to one code: "=" and "+" both give equals, and lower-case "a" and
// "right ctrl" are accepted as well.
TEST(KeyNames, TodaysNamesAndSdlsNamesReadTheSameCodes) {
    struct Named {
        const char* name;
        int code;
    };
    for (const Named& named : {Named{"Z", keys::z},
                               Named{"X", keys::x},
                               Named{"Escape", keys::escape},
                               Named{"Backspace", keys::backspace},
                               Named{"7", keys::digit_7},
                               Named{"Space", keys::space},
                               Named{"Return", keys::return_key},
                               Named{"Right", keys::right_arrow},
                               Named{"PageDown", keys::page_down},
                               Named{"1", keys::digit_1},
                               Named{"3", keys::digit_3},
                               Named{"Tab", keys::tab},
                               Named{"Up", keys::up_arrow},
                               Named{"Down", keys::down_arrow},
                               Named{"H", keys::h},
                               Named{"a", keys::a},
                               Named{"V", keys::v},
                               Named{"M", keys::m},
                               Named{"F1", keys::f1},
                               Named{"PageUp", keys::page_up},
                               Named{"Left Ctrl", keys::left_ctrl},
                               Named{"right ctrl", keys::right_ctrl},
                               Named{"=", keys::equals},
                               Named{"+", keys::equals},
                               Named{"Keypad +", keys::keypad_plus},
                               Named{"?", keys::slash},
                               Named{"D", keys::d},
                               Named{"Middle Button", keys::middle_button}}) {
        EXPECT_EQ(key_code_named(named.name), named.code) << named.name;
    }
    EXPECT_FALSE(key_code_named(""));
    EXPECT_FALSE(key_code_named("Hyper"));
}

// Every button of the pad, up to the last, has one name an input file can
// press it by, and a line naming none lists them.
TEST(InputScript, NamesEveryPadButtonOnce) {
    std::set<int> buttons;
    for (const std::string_view name : pad_button_names()) {
        const std::optional<int> button = pad_button_named(name);
        ASSERT_TRUE(button) << name;
        // insert reports false when the value is already in the set, so two names for one button
        // fail here.
        EXPECT_TRUE(buttons.insert(*button).second) << name << " names a button named before";
    }
    // The walk includes both ends, so a gap in the numbering between a and last would fail as a
    // button without a name.
    for (int button = pad_buttons::a; button <= pad_buttons::last; ++button) {
        EXPECT_TRUE(buttons.contains(button)) << "button " << button << " has no name";
    }
    EXPECT_EQ(pad_button_named("LeftShoulder"), pad_buttons::left_shoulder);
    EXPECT_FALSE(pad_button_named("Q"));

    const InputScriptResult script = read_input_script("4 pad Q\n", "input.txt");
    ASSERT_EQ(script.faults.size(), 1u);
    // The message spells out the whole list in order, so adding, renaming or reordering a pad
    // button means changing this text too.
    EXPECT_EQ(script.faults[0].message,
              "'pad' takes one button: A, B, X, Y, Start, Up, Down, Left, Right, Back, RightShoulder, "
              "LeftShoulder or RightStick");
}

// The round trip runs from code to name and back. The other direction could not hold for every
// name, since names such as "=" and "+" share a code and key_name returns just one.
TEST(KeyNames, EveryNamedCodeReadsBackByItsName) {
    for (int code = 1; code < 256; ++code) {
        const std::string_view name = key_name(code);
        // Codes without a name come back as empty text and are passed over.
        if (!name.empty()) {
            EXPECT_EQ(key_code_named(name), code) << name;
        }
    }
}

}  // namespace
}  // namespace velune
