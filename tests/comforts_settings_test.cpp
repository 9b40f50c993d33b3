// The settings panel over the game: reached by its key, the gamepad's Back
// button and the help panel's Settings control; its rows changed by the
// keyboard, touch, mouse and gamepad; the volumes reaching the audio under
// the sound switch and kept for the next run; and no input reaching the
// rooms while it is open; the dialogue box drawn at the opacity chosen.
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "comforts/panel_style.h"
#include "comforts/settings_panel.h"
#include "core/store.h"
#include "headless_game.h"
#include "story/story_drawing.h"

namespace velune::testing {
namespace {

// Matches the whole text of one drawing command, so a text drawn in pieces is not found by its
// full wording.
bool drawn(const HeadlessGame& game, std::string_view text) {
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::text && command.text == text) {
            return true;
        }
    }
    return false;
}

// A game in chapter 2 with the first line on show.
HeadlessGame game_on_a_line() {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    return game;
}

void tap_on(HeadlessGame& game, const Area& area) {
    game.tap(area.centre_x(), area.centre_y());
}

// The settings control of this kind on this row.
const SettingsControl& control_of(const ReadingComforts& comforts, std::optional<Setting> setting,
                                  SettingsControl::Kind kind) {
    // Gives a reference into the panel's own list, so callers that need a place after the panel
    // changes copy its area. Back belongs to no setting and is asked for with nullopt. Throwing
    // when nothing matches ends the test there, before a tap could land on some other control.
    for (const SettingsControl& control : comforts.settings_panel().controls()) {
        if (control.setting == setting && control.kind == kind) {
            return control;
        }
    }
    throw std::logic_error("no such control");
}

// With no record the answer is 1, the loudest, since the default volumes are not traced.
double volume_traced(const HeadlessGame& game, std::string_view which) {
    const auto record = game.last("volumes");
    return record ? record->number(which) : 1;
}

// The panel opens with the focus on Music's raising control, which is why Right has nothing to do
// at 100 %. Left lowers by ten and takes the focus to the lowering control, so Down arrives at
// that same side of Effects; Return there gives 90 and Left then gives 80.
TEST(Settings, TheKeysMoveBetweenRowsChangeThemAndCloseItWithTheStoryWhereItWas) {
    HeadlessGame game = game_on_a_line();
    const std::size_t before = steps(game);
    const double frame = game.store().story_frame;
    game.key(keys::o);
    ASSERT_TRUE(game.comforts().settings_open());
    EXPECT_EQ(std::get<bool>(*game.last("settings")->field("open")), true);
    EXPECT_TRUE(drawn(game, "Music"));
    EXPECT_TRUE(drawn(game, "100 %"));

    game.key(keys::right_arrow);  // already at the loudest
    EXPECT_TRUE(game.records("volumes").empty());
    game.key(keys::left_arrow);
    EXPECT_EQ(game.comforts().preferences().value(Setting::music_volume), 90);
    EXPECT_DOUBLE_EQ(game.audio.music_volume(), 0.9);
    EXPECT_DOUBLE_EQ(volume_traced(game, "music"), 0.9);
    EXPECT_TRUE(drawn(game, "90 %"));

    game.key(keys::down_arrow);  // effects, on the same side
    game.key(keys::return_key);
    game.key(keys::left_arrow);
    EXPECT_DOUBLE_EQ(game.audio.effects_volume(), 0.8);
    EXPECT_DOUBLE_EQ(game.audio.music_volume(), 0.9);

    game.key(keys::down_arrow);
    game.key(keys::left_arrow);
    EXPECT_EQ(game.comforts().auto_forward().pause_factor(), 0.75);
    EXPECT_EQ(game.last("auto")->number("speed"), 0.75);
    // The escape takes exactly four hexadecimal digits, so the digits of 0.75 after it are plain
    // text: a multiplication sign, then the factor.
    EXPECT_TRUE(drawn(game, "\u00D70.75"));

    game.key(keys::down_arrow);
    game.key(keys::right_arrow);
    EXPECT_TRUE(game.comforts().voice_on());
    // On a switch Left and Right ask for off and on, so a second Right changes nothing and traces
    // nothing. Space turns it over, whichever way it stands.
    game.key(keys::right_arrow);  // on stays on
    EXPECT_EQ(game.records("voice").size(), 1u);
    game.key(keys::space);
    EXPECT_FALSE(game.comforts().voice_on());

    // From Self-voicing the four presses go to skip, box opacity, text speed and Back. A new row
    // in the panel needs one press more here.
    for (int row = 0; row < 4; ++row) {
        game.key(keys::down_arrow);  // past skip and the box to Back, the last, where it stays
    }
    EXPECT_EQ(game.comforts().settings_panel().focused().kind, SettingsControl::Kind::back);
    game.key(keys::return_key);
    EXPECT_FALSE(game.comforts().settings_open());
    EXPECT_EQ(std::get<bool>(*game.last("settings")->field("open")), false);

    EXPECT_EQ(steps(game), before) << "a key of the panel reached the story";
    EXPECT_EQ(game.store().story_frame, frame);
    // A press after closing moves the story on by one step, so the panel left no input held back
    // behind it.
    game.tap();
    EXPECT_EQ(steps(game), before + 1);
}

// One panel shows at a time: the settings take the place of whichever was open, and neither flag
// may stay set behind them.
TEST(Settings, ItsKeyOpensItInThePlaceOfTheHelpOrTheHistory) {
    for (const int panel_key : {keys::f1, keys::h}) {
        HeadlessGame game = game_on_a_line();
        game.key(panel_key);
        game.key(keys::o);
        EXPECT_TRUE(game.comforts().settings_open());
        EXPECT_FALSE(game.comforts().help_open());
        EXPECT_FALSE(game.comforts().history_open());
    }
}

// A switch has one control, so the side must be remembered while the focus passes over it. Left
// puts the focus on the lowering side, three presses go down to Self-voicing, and Up has to come
// back to the lowering control of the pause.
TEST(Settings, UpStopsAtTheFirstRowAndTheFocusKeepsItsSide) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::o);
    game.key(keys::up_arrow);
    EXPECT_EQ(game.comforts().settings_panel().focused().setting, Setting::music_volume);
    game.key(keys::left_arrow);
    game.key(keys::down_arrow);
    game.key(keys::down_arrow);
    game.key(keys::down_arrow);  // through the switch, one control wide
    game.key(keys::up_arrow);
    const SettingsControl& focused = game.comforts().settings_panel().focused();
    EXPECT_EQ(focused.setting, Setting::auto_pause);
    EXPECT_EQ(focused.kind, SettingsControl::Kind::lower);
}

// Opening puts the focus on Music's second control, so one Tab leads to the first of Effects.
// Three back from there pass Music's two controls and wrap round to Back, the last, and a Tab
// forward wraps to Music again.
TEST(Settings, TabGoesFromControlToControlWrappingRound) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::o);
    const auto focused = [&] { return game.comforts().settings_panel().focused(); };
    game.key(keys::tab);
    EXPECT_EQ(focused().setting, Setting::effects_volume);
    EXPECT_EQ(focused().kind, SettingsControl::Kind::lower);
    game.key(keys::back_tab);
    game.key(keys::back_tab);
    game.key(keys::back_tab);
    EXPECT_EQ(focused().kind, SettingsControl::Kind::back);
    game.key(keys::tab);
    EXPECT_EQ(focused().setting, Setting::music_volume);
}

struct Closer {
    const char* name;
    InputEvent input;
};

class SettingsClosers : public ::testing::TestWithParam<Closer> {};

// Exactly one more record, the panel's own, is what shows that the input was used up by closing: a
// key that also reached the game or another comfort would leave a second trace.
TEST_P(SettingsClosers, CloseItAndDoNothingElse) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::o);
    const std::size_t records = game.trace.records().size();
    game.tick({GetParam().input});
    EXPECT_FALSE(game.comforts().settings_open());
    EXPECT_FALSE(game.runtime().ended()) << "Escape closes the panel and does not quit";
    ASSERT_EQ(game.trace.records().size(), records + 1);
    EXPECT_EQ(game.trace.records().back().event, "settings");
}

INSTANTIATE_TEST_SUITE_P(Input, SettingsClosers,
                         ::testing::Values(Closer{"O", InputEvent::key_down(keys::o)},
                                           Closer{"Escape", InputEvent::key_down(keys::escape)},
                                           Closer{"PadB", InputEvent::pad_button(pad_buttons::b)},
                                           Closer{"PadBack", InputEvent::pad_button(pad_buttons::back)}),
                         [](const auto& closer) { return std::string(closer.param.name); });

// The question is on show so that a press let through would have answers to take. The trace must
// not grow at all, which also covers the comforts' own keys, such as those for sound and
// self-voicing, whose changes are traced.
TEST(Settings, NoOtherKeyButtonOrPressReachesTheGameWhileItIsOpen) {
    HeadlessGame game = branching_game();
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap();  // the question, with its buttons
    game.key(keys::o);
    const std::size_t records = game.trace.records().size();
    for (const int key :
         {keys::digit_1, keys::h, keys::a, keys::m, keys::v, keys::f1, keys::page_down, keys::tab}) {
        game.key(key);
    }
    for (const int button : {pad_buttons::x, pad_buttons::y, pad_buttons::start}) {
        game.tick({InputEvent::pad_button(button)});
    }
    game.tick({InputEvent::wheel(1)});
    game.tap(370, 280);  // where an answer button stands under the panel
    EXPECT_TRUE(game.comforts().settings_open());
    // On a failure this prints the event of the last record, which names what got through.
    EXPECT_EQ(game.trace.records().size(), records) << game.trace.records().back().event;
    EXPECT_EQ(answers_standing(game).size(), 3u);
}

// Two taps on the lowering control bring the effects from 100 to 80. The control is looked up
// again before each tap, so the test does not depend on the list staying the same after a change.
TEST(Settings, TouchReachesItFromTheHelpPanelAndPressesItsControls) {
    HeadlessGame game = game_on_a_line();
    const std::size_t before = steps(game);
    game.key(keys::f1);
    EXPECT_TRUE(drawn(game, "Settings"));
    tap_on(game, HelpPanel::settings_control);
    EXPECT_FALSE(game.comforts().help_open());
    ASSERT_TRUE(game.comforts().settings_open());

    const ReadingComforts& comforts = game.comforts();
    tap_on(game, control_of(comforts, Setting::effects_volume, SettingsControl::Kind::lower).area);
    tap_on(game, control_of(comforts, Setting::effects_volume, SettingsControl::Kind::lower).area);
    EXPECT_DOUBLE_EQ(game.audio.effects_volume(), 0.8);
    tap_on(game, control_of(comforts, Setting::self_voicing, SettingsControl::Kind::turn_over).area);
    EXPECT_TRUE(comforts.voice_on());
    game.tap(100, 440);  // on no control: nothing, and the panel stays
    EXPECT_TRUE(comforts.settings_open());
    tap_on(game, control_of(comforts, std::nullopt, SettingsControl::Kind::back).area);
    EXPECT_FALSE(comforts.settings_open());
    EXPECT_EQ(steps(game), before);
    game.tap();
    EXPECT_EQ(steps(game), before + 1);
}

// Back stands where the help panel's Settings control was: the second tap of
// a double tap on that control must not close the settings it just opened,
// while a tap on Back of its own closes them however soon it comes.
struct SecondTap {
    std::string_view name;
    int ticks_between;  // from the tap that opened the settings
    bool leaves_it_open;
};

class SettingsSecondTap : public ::testing::TestWithParam<SecondTap> {};

// The opening tap and the second one fall on the same spot, which belongs to the help panel's
// control at first and to Back once the settings are up. What decides between them is how long
// after the opening the second tap comes.
TEST_P(SettingsSecondTap, OnTheHelpPanelsSettingsControl) {
    const SecondTap& second = GetParam();
    HeadlessGame game = game_on_a_line();
    const std::size_t before = steps(game);
    game.key(keys::f1);
    tap_on(game, HelpPanel::settings_control);
    ASSERT_TRUE(game.comforts().settings_open());
    const Area back = control_of(game.comforts(), std::nullopt, SettingsControl::Kind::back).area;
    const Area settings = HelpPanel::settings_control;
    // Where the two overlap, as a finger on the Settings control lands on Back.
    const double x = (std::max(back.left, settings.left) + std::min(back.right, settings.right)) / 2;
    const double y = settings.centre_y();
    // Should a new layout move the two controls apart, there would be no shared spot and the cases
    // would show nothing, so the test stops here.
    ASSERT_TRUE(back.contains(x, y) && settings.contains(x, y));
    game.ticks(second.ticks_between);
    game.tap(x, y);
    EXPECT_EQ(game.comforts().settings_open(), second.leaves_it_open);
    // One record is the opening alone, two are the opening and the closing.
    EXPECT_EQ(game.records("settings").size(), second.leaves_it_open ? 1u : 2u);
    if (second.leaves_it_open) {
        // And a tap that starts and ends on Back closes the panel that stayed.
        tap_on(game, back);
        EXPECT_FALSE(game.comforts().settings_open());
    }
    EXPECT_FALSE(game.comforts().help_open());
    EXPECT_EQ(steps(game), before) << "a tap reached the story";
}

// The tap itself takes a tick, so a wait of 29 puts it thirty ticks after the opening, exactly
// half a second and still ignored, and a wait of 30 puts it at thirty-one, where it closes the
// panel. A change to the half second moves both cases.
INSTANTIATE_TEST_SUITE_P(
    Taps, SettingsSecondTap,
    ::testing::Values(SecondTap{"AtOnce", 0, true}, SecondTap{"AfterAThirdOfASecond", 20, true},
                      SecondTap{"AtHalfASecond", 29, true}, SecondTap{"ATickPastHalfASecond", 30, false},
                      SecondTap{"ASecondLater", 60, false}),
    [](const ::testing::TestParamInfo<SecondTap>& test_case) { return std::string(test_case.param.name); });

// Closing the panel comes before the key, since an open panel keeps keys from the game. With the
// first line on show, the next line and the question are two steps at four ticks each, well within
// the forty given.
TEST(Settings, TheSkipRowLetsSkipGoOnThroughLinesNotReadBefore) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::o);
    const ReadingComforts& comforts = game.comforts();
    const SettingsControl& skip_row =
        control_of(comforts, Setting::skip_unread, SettingsControl::Kind::turn_over);
    EXPECT_FALSE(comforts.settings_panel().is_on(Setting::skip_unread));
    tap_on(game, skip_row.area);
    EXPECT_TRUE(comforts.preferences().on(Setting::skip_unread));
    EXPECT_TRUE(drawn(game, "Skip unread lines"));
    EXPECT_TRUE(comforts.settings_panel().is_on(Setting::skip_unread));
    game.key(keys::o);
    // A first play: without the switch skip would stop at the next line.
    game.tick({InputEvent::key_down(keys::left_ctrl)});
    game.ticks(40);
    EXPECT_EQ(answers_standing(game).size(), 3u) << "skip went on to the choice";
}

// Down arrives at Effects, Left lowers it to 90 and leaves the focus on the lowering control, and
// A presses that control for 80. So 0.8 shows that Left both changed the value and moved the
// focus.
TEST(Settings, TheGamepadOpensMovesChangesAndCloses) {
    HeadlessGame game = game_on_a_line();
    const auto pad = [&](int button) { game.tick({InputEvent::pad_button(button)}); };
    pad(pad_buttons::back);
    ASSERT_TRUE(game.comforts().settings_open());
    pad(pad_buttons::down);
    pad(pad_buttons::left);
    pad(pad_buttons::a);  // the lower control, focused by Left
    EXPECT_DOUBLE_EQ(game.audio.effects_volume(), 0.8);
    pad(pad_buttons::b);
    EXPECT_FALSE(game.comforts().settings_open());
    // An input file names the button as the player knows it.
    const InputScriptResult script = read_input_script("3 pad Back\n", "input.txt");
    ASSERT_TRUE(script.faults.empty());
    EXPECT_EQ(script.schedule.at(3).front().key, pad_buttons::back);
}

// The controls lit: each has one glow round it.
std::size_t highlights_drawn(const HeadlessGame& game) {
    // Adds one for each shape painted as a glow. The kind is tested first, so the shape's paint is
    // looked at for shapes alone.
    std::size_t lit = 0;
    for (const DrawCommand& command : game.frame().commands()) {
        lit += command.kind == DrawCommand::Kind::shape && command.shape.paint == ShapeDraw::Paint::glow;
    }
    return lit;
}

// The focus is lit from the start, so the mouse adds a second glow and does not take over the
// first. Comparing with twice the first count keeps the test independent of how many shapes a
// highlight is drawn with.
TEST(Settings, TheMouseLightsTheControlItIsOverAndAFingerLeavesNothingLit) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::o);
    const std::size_t focus_only = highlights_drawn(game);
    ASSERT_GT(focus_only, 0u);
    const Area back = control_of(game.comforts(), std::nullopt, SettingsControl::Kind::back).area;
    game.tick({InputEvent::motion(back.centre_x(), back.centre_y())});
    EXPECT_EQ(highlights_drawn(game), 2 * focus_only);
    game.tick({InputEvent::motion(100, 440)});
    EXPECT_EQ(highlights_drawn(game), focus_only);
    InputEvent finger = InputEvent::motion(back.centre_x(), back.centre_y());
    // A finger leaves no pointer resting where it was lifted, so motion marked as touch must not
    // light what lies under it.
    finger.by_touch = true;
    game.tick({finger});
    EXPECT_EQ(highlights_drawn(game), focus_only);
}

// The help panel has no focus of its own to light, so its count starts at zero, and a glow here
// can come from the mouse alone.
TEST(Settings, TheMouseLightsTheHelpPanelsSettingsControl) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::f1);
    EXPECT_EQ(highlights_drawn(game), 0u);
    const Area& settings = HelpPanel::settings_control;
    InputEvent finger = InputEvent::motion(settings.centre_x(), settings.centre_y());
    finger.by_touch = true;
    game.tick({finger});
    EXPECT_EQ(highlights_drawn(game), 0u);
    game.tick({InputEvent::motion(settings.centre_x(), settings.centre_y())});
    EXPECT_GT(highlights_drawn(game), 0u);
    game.tick({InputEvent::motion(400, 300)});
    EXPECT_EQ(highlights_drawn(game), 0u);
}

// The first words said after opening carry the panel's name before the focused row; later ones
// give the row and its value. Self-voicing reads On because V turned it on before the panel
// opened. Text speed starts at its last step, so Left is what brings Fast.
TEST(Settings, SelfVoicingSaysEachRowAsTheFocusMovesAndEachNewValue) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::v);
    // Reads the last thing said, so each check has to follow directly after its key.
    const auto said = [&] { return std::get<std::string>(*game.last("speak")->field("text")); };
    game.key(keys::o);
    EXPECT_EQ(said(), "Settings. Music 100 %");
    game.key(keys::down_arrow);
    EXPECT_EQ(said(), "Effects 100 %");
    game.key(keys::left_arrow);
    EXPECT_EQ(said(), "Effects 90 %");
    game.key(keys::down_arrow);
    EXPECT_EQ(said(), "Auto-forward pause normal");
    game.key(keys::right_arrow);
    EXPECT_EQ(said(), "Auto-forward pause 1.25 times normal");
    game.key(keys::down_arrow);
    EXPECT_EQ(said(), "Self-voicing On");
    game.key(keys::down_arrow);
    EXPECT_EQ(said(), "Skip unread lines Off");
    game.key(keys::right_arrow);
    EXPECT_EQ(said(), "Skip unread lines On");
    game.key(keys::down_arrow);
    EXPECT_EQ(said(), "Dialogue box opacity 75 %");
    game.key(keys::left_arrow);
    EXPECT_EQ(said(), "Dialogue box opacity 60 %");
    game.key(keys::down_arrow);
    EXPECT_EQ(said(), "Text speed Instant");
    game.key(keys::left_arrow);
    EXPECT_EQ(said(), "Text speed Fast");
    game.key(keys::right_arrow);
    EXPECT_EQ(said(), "Text speed Instant");
    game.key(keys::down_arrow);
    EXPECT_EQ(said(), "Back");
}

// The switch works on the master gain and the rows on the two volumes, so neither overwrites the
// other: the music goes back to 100 while the gain stays 0, and is heard at that level once the
// switch is on. The panel is closed before each M, which would not get past it.
TEST(Settings, TheSoundSwitchSilencesWhateverTheVolumesSay) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::o);
    game.key(keys::left_arrow);
    game.key(keys::o);
    game.key(keys::m);
    EXPECT_EQ(game.audio.master_gain(), 0);
    game.key(keys::o);
    game.key(keys::right_arrow);  // louder music, and still off
    EXPECT_DOUBLE_EQ(game.audio.music_volume(), 1);
    EXPECT_EQ(game.audio.master_gain(), 0);
    EXPECT_FALSE(game.store().sound_on);
    game.key(keys::o);
    game.key(keys::m);
    EXPECT_EQ(game.audio.master_gain(), 1);
    EXPECT_DOUBLE_EQ(game.audio.music_volume(), 1);
}

// A window that switches to full screen and back.
class PretendScreen final : public ScreenMode {
  public:
    // Holds just a flag, so the tests can see what the comforts asked of the platform and can also
    // change it behind their back.
    bool full_screen() const override { return full_; }
    void toggle_full_screen() override { full_ = !full_; }
    // Gives a size in the window alone, so the width of 1000 that the test finds kept must have
    // been asked for before the switch to full screen.
    std::optional<std::pair<int, int>> window_size() const override {
        return full_ ? std::nullopt : std::optional<std::pair<int, int>>({1000, 600});
    }
    bool full_ = false;
};

// Keys straight to comforts standing apart from the game's own.
void press_keys(ReadingComforts& comforts, std::initializer_list<int> keys) {
    // Each key goes in as a batch of its own and without a tick of the game, so what the panel
    // does with it is seen at once.
    for (const int key : keys) {
        comforts.admit({InputEvent::key_down(key)});
    }
}

// These comforts stand beside the game's own and share its runtime and audio. Two presses on Music
// give 80 and one on Effects 90, and the file is written as they change, before the comforts end.
TEST(Settings, VolumesAreKeptAndTakeEffectAtTheNextStartWhileTheDefaultsSetNothing) {
    MemorySaveStorage preferences;
    HeadlessGame game;
    game.start("myroom_mainmenu");
    {
        ReadingComforts comforts(game.runtime(), ComfortServices{.preferences = &preferences});
        EXPECT_TRUE(comforts.load_preferences().empty());
        EXPECT_TRUE(game.records("volumes").empty()) << "the loudest volumes are the audio's own";
        comforts.attach(game.store());
        press_keys(comforts,
                   {keys::o, keys::left_arrow, keys::left_arrow, keys::down_arrow, keys::left_arrow});
        ASSERT_TRUE(preferences.text_);
        EXPECT_NE(preferences.text_->find("music_volume=80"), std::string::npos);
        EXPECT_NE(preferences.text_->find("effects_volume=90"), std::string::npos);
    }
    // Puts the audio back to its loudest, so that the 0.8 and 0.9 below can have come from nowhere
    // but the file.
    game.audio.set_volumes(1, 1);
    ReadingComforts next_run(game.runtime(), ComfortServices{.preferences = &preferences});
    EXPECT_TRUE(next_run.load_preferences().empty());
    EXPECT_DOUBLE_EQ(game.audio.music_volume(), 0.8);
    EXPECT_DOUBLE_EQ(game.audio.effects_volume(), 0.9);
    EXPECT_DOUBLE_EQ(volume_traced(game, "effects"), 0.9);
}

TEST(Settings, TheFullScreenRowSwitchesThePlatformsScreenAndKeepsIt) {
    MemorySaveStorage preferences;
    PretendScreen screen;
    HeadlessGame game;
    game.start("myroom_mainmenu");
    ReadingComforts comforts(game.runtime(), ComfortServices{.preferences = &preferences, .screen = &screen});
    comforts.attach(game.store());
    press_keys(comforts, {keys::o});
    // Looks for the row by its setting and not by a fixed number of presses, as its place depends
    // on which rows are offered. The check after the loop tells a row found from a search that ran
    // out.
    for (int row = 0; row < 8 && comforts.settings_panel().focused().setting != Setting::full_screen; ++row) {
        press_keys(comforts, {keys::down_arrow});
    }
    ASSERT_EQ(comforts.settings_panel().focused().setting, Setting::full_screen);
    EXPECT_EQ(comforts.settings_panel().focused_text(), "Full screen Off");
    // Left asks for off and Right for on, so a platform that can only toggle must be called just
    // when the state really changes. Toggling here would switch to full screen.
    press_keys(comforts, {keys::left_arrow});  // off stays off
    EXPECT_FALSE(screen.full_);
    press_keys(comforts, {keys::right_arrow});
    EXPECT_TRUE(screen.full_);
    EXPECT_TRUE(comforts.preferences().on(Setting::full_screen));
    EXPECT_EQ(comforts.preferences().value(Setting::window_width), 1000)
        << "the window's size is kept for coming back";
    EXPECT_EQ(comforts.settings_panel().focused_text(), "Full screen On");
    press_keys(comforts, {keys::return_key});
    EXPECT_FALSE(screen.full_);
    EXPECT_FALSE(comforts.preferences().on(Setting::full_screen));
    ASSERT_TRUE(preferences.text_);
    EXPECT_NE(preferences.text_->find("full_screen=0"), std::string::npos);
    // The platform's own full-screen key, pressed while the panel is open, shows in its row.
    screen.toggle_full_screen();
    // The screen was changed without the panel, so the row can follow only if it is told. No size
    // is passed on, since full screen has none to give.
    comforts.keep_window(true, std::nullopt, std::nullopt);
    EXPECT_EQ(comforts.settings_panel().focused_text(), "Full screen On");
}

// Where frames are presented the dissolve has a row, the platform hears of
// each change, and the choice is kept; its default is on, unless the
// player's system asks for reduced motion and the file does not say.
TEST(Settings, TheDissolveRowSwitchesThePlatformsDissolveAndKeepsIt) {
    MemorySaveStorage preferences;
    PresentationChoices presentation;
    HeadlessGame game;
    game.start("myroom_mainmenu");
    {
        ReadingComforts comforts(game.runtime(),
                                 ComfortServices{.preferences = &preferences, .presentation = &presentation});
        EXPECT_TRUE(comforts.load_preferences().empty());
        comforts.attach(game.store());
        EXPECT_TRUE(presentation.scene_dissolve());
        press_keys(comforts, {keys::o});
        // Tab passes through each control in turn and wraps round, so it comes to the row wherever
        // the layout has put it.
        while (comforts.settings_panel().focused().setting != Setting::scene_dissolve) {
            press_keys(comforts, {keys::tab});
        }
        EXPECT_EQ(comforts.settings_panel().focused_text(), "Scene dissolve On");
        press_keys(comforts, {keys::left_arrow});
        EXPECT_FALSE(presentation.scene_dissolve());
        ASSERT_TRUE(preferences.text_);
        EXPECT_NE(preferences.text_->find("scene_dissolve=0"), std::string::npos);
    }
    PresentationChoices next;
    ReadingComforts next_run(game.runtime(),
                             ComfortServices{.preferences = &preferences, .presentation = &next});
    next_run.load_preferences();
    // A fresh set of choices starts with the dissolve on, as shown above, so off here was read
    // from the file.
    EXPECT_FALSE(next.scene_dissolve());
    // With reduced motion asked for, a file that does not say starts it off,
    // and one that says on, on.
    for (const auto& [file, dissolves] :
         {std::pair{"", false}, std::pair{"[preferences]\nscene_dissolve=1\n", true}}) {
        MemorySaveStorage kept;
        kept.write(file);
        // The true stands for a system that asks for reduced motion. Storage and choices are made
        // anew in each round, so the first file cannot decide the second.
        PresentationChoices reduced(true);
        ReadingComforts run(game.runtime(), ComfortServices{.preferences = &kept, .presentation = &reduced});
        run.load_preferences();
        EXPECT_EQ(reduced.scene_dissolve(), dissolves) << file;
    }
}

// Runs the panel without a game. The five rows of two are music, effects, pause, box opacity and
// text speed, which makes ten; the switches for self-voicing, skip and full screen and then Back
// make fourteen, and the dissolve fifteen.
TEST(Settings, EveryControlIsFingerSizedApartAndInsideThePanel) {
    EstimatedTextMetrics metrics;
    SettingsPanel panel(metrics);
    SettingValues values;
    values.offers_full_screen = true;
    panel.open(values);
    ASSERT_EQ(panel.controls().size(), 14u) << "five rows of two, three switches and Back";
    // With full screen the rows are more than fit one under the other: the
    // switches stand two to a row, with the dissolve too.
    SettingsPanel crowded(metrics);
    values.offers_scene_dissolve = true;
    crowded.open(values);
    for (const auto* shown : {&panel, &crowded}) {
        const auto& controls = shown->controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Area& area = controls[i].area;
            EXPECT_GE(area.right - area.left, SettingsPanel::control_size);
            EXPECT_GE(area.bottom - area.top, SettingsPanel::control_size);
            if (controls[i].kind == SettingsControl::Kind::back) {
                // In the heading's band, above its rule.
                EXPECT_GE(area.top, panel_top);
                EXPECT_LE(area.bottom, panel_rule_y);
            } else {
                EXPECT_GE(area.top, panel_rule_y);
            }
            EXPECT_LE(area.bottom, panel_bottom - panel_margin);
            EXPECT_LE(area.right, panel_right - panel_margin);
            // Compares each control with those before it, so a pair is looked at once. Two areas
            // are apart when one ends where the other begins, or sooner, across or down; edges
            // that touch pass.
            for (std::size_t j = 0; j < i; ++j) {
                const Area& other = controls[j].area;
                EXPECT_TRUE(area.left >= other.right || other.left >= area.right ||
                            area.top >= other.bottom || other.top >= area.bottom)
                    << i << " overlaps " << j;
            }
        }
    }
    EXPECT_EQ(crowded.controls().size(), 15u);
    // Up and Down keep to the column of a shared row.
    const auto focus_on = [&](Setting setting) {
        // The loop runs on after a match, so a setting with two controls would end with the focus
        // on the later one. The settings it is used for here are switches, with one control each.
        for (std::size_t i = 0; i < crowded.controls().size(); ++i) {
            if (crowded.controls()[i].setting == setting) {
                crowded.focus(i);
            }
        }
    };
    focus_on(Setting::self_voicing);
    crowded.focus_row(1);
    EXPECT_EQ(crowded.focused().setting, Setting::full_screen);
    focus_on(Setting::skip_unread);
    crowded.focus_row(1);
    EXPECT_EQ(crowded.focused().setting, Setting::scene_dissolve);
    // Two rows up from the dissolve: past the row that self-voicing and skip share, to text speed.
    // The right-hand column leads to the raising control there.
    crowded.focus_row(-2);
    EXPECT_EQ(crowded.focused().setting, Setting::text_speed);
    EXPECT_EQ(crowded.focused().kind, SettingsControl::Kind::raise);
    // Without a full-screen switch there is no row for it.
    panel.open(SettingValues{});
    // The fourteen counted above without the full-screen switch. Opening again with other values
    // has to rebuild the list and not keep the old controls.
    EXPECT_EQ(panel.controls().size(), 13u);
}

// The dialogue box's fill in the frame, if it is drawn.
std::optional<double> box_opacity_drawn(const HeadlessGame& game) {
    // Finds the box by its looks: a filled round rectangle in blue whose lower edge is the
    // dialogue box's own. That edge tells it from the sample in the panel, which is filled in the
    // same colour.
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::round_rectangle && !command.outline &&
            command.tint == colours::blue && command.y2 == dialogue_box_bottom) {
            return command.opacity;
        }
    }
    return std::nullopt;
}

std::vector<double> box_opacities_traced(const HeadlessGame& game) {
    // One entry for each change of opacity traced, in order. A press at either end of the row
    // changes nothing and so adds none.
    std::vector<double> traced;
    for (const TraceRecord& record : game.records("box")) {
        traced.push_back(record.number("opacity"));
    }
    return traced;
}

// What the sample of the box draws: the strip of the picture under it, the
// box's fill, and the texts written in it.
struct BoxSampleDrawn {
    std::optional<DrawCommand> strip;
    std::optional<double> fill_opacity;
    int texts = 0;
};

BoxSampleDrawn box_sample_drawn(HeadlessGame& game) {
    // The strip is looked for in the whole frame, while the fill and the texts count only when
    // their first corner lies strictly inside the sample's area. This keeps the panel's other
    // texts out of the count.
    const Area area = game.comforts().settings_panel().box_preview();
    BoxSampleDrawn drawn;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::background_part) {
            drawn.strip = command;
        }
        const bool inside = command.x1 > area.left && command.x1 < area.right && command.y1 > area.top &&
                            command.y1 < area.bottom;
        if (inside && command.kind == DrawCommand::Kind::round_rectangle && !command.outline &&
            command.tint == colours::blue) {
            drawn.fill_opacity = command.opacity;
        }
        drawn.texts += inside && command.kind == DrawCommand::Kind::text;
    }
    return drawn;
}

TEST(Settings, TheBoxRowShowsASampleAtItsStepWhileItHasTheFocusOrThePointer) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::o);
    EXPECT_FALSE(box_sample_drawn(game).fill_opacity) << "with the focus on Music";
    // Five presses go from Music past effects, pause, self-voicing and skip to the box's row.
    for (int row = 0; row < 5; ++row) {
        game.key(keys::down_arrow);
    }
    // At the standard step the sample is the box as it always was: no outline.
    BoxSampleDrawn drawn = box_sample_drawn(game);
    EXPECT_EQ(drawn.fill_opacity, 0.75);
    EXPECT_EQ(drawn.texts, 1);
    // On the picture the room shows, taken from where the box stands.
    const Area area = game.comforts().settings_panel().box_preview();
    ASSERT_TRUE(drawn.strip);
    EXPECT_EQ(drawn.strip->picture_id, game.runtime().background_picture());
    EXPECT_EQ(drawn.strip->x1, 0);
    EXPECT_EQ(drawn.strip->y1, 0);
    // The part of the picture goes to the corner of the sample's area and has that area's width
    // and height, so it is shown there without being scaled.
    EXPECT_EQ(drawn.strip->to_x, area.left);
    EXPECT_EQ(drawn.strip->to_y, area.top);
    EXPECT_EQ(drawn.strip->x2 - drawn.strip->x1, area.right - area.left);
    EXPECT_EQ(drawn.strip->y2 - drawn.strip->y1, area.bottom - area.top);

    // A step down: the sample follows at once, with its line's outline.
    game.key(keys::left_arrow);
    drawn = box_sample_drawn(game);
    EXPECT_EQ(drawn.fill_opacity, 0.6);
    // Eight copies make the outline and the ninth text is the line itself; at the standard step
    // above there was just the one.
    EXPECT_EQ(drawn.texts, 9) << "the line over eight outlines";

    game.key(keys::up_arrow);
    EXPECT_FALSE(box_sample_drawn(game).strip) << "the focus left the row";
    const Area raise = control_of(game.comforts(), Setting::box_opacity, SettingsControl::Kind::raise).area;
    // The focus is on another row by now, so the sample can be there only for the pointer. Moving
    // the pointer off the controls takes it away again.
    game.tick({InputEvent::motion(raise.centre_x(), raise.centre_y())});
    EXPECT_EQ(box_sample_drawn(game).fill_opacity, 0.6) << "the pointer over the row";
    game.tick({InputEvent::motion(100, 440)});
    EXPECT_FALSE(box_sample_drawn(game).strip);

    game.key(keys::o);
    EXPECT_FALSE(box_sample_drawn(game).strip);
    EXPECT_EQ(box_opacity_drawn(game), 0.6);
}

// The steps are 40, 50, 60, 75, 90 and 100, starting at 75. The test goes down to the bottom and
// past it, up to the top and past it, then down to 60, which is the value the next run must start
// with.
TEST(Settings, TheBoxRowStepsTheDrawnBoxStopsAtItsEndsAndIsKeptForTheNextRun) {
    MemorySaveStorage preferences;
    {
        HeadlessGame game = branching_game(ComfortServices{.preferences = &preferences});
        game.start("rm_chapter", 2);
        game.tap();
        EXPECT_EQ(box_opacity_drawn(game), 0.75);
        game.key(keys::o);
        const ReadingComforts& comforts = game.comforts();
        for (int row = 0; row < 5; ++row) {
            game.key(keys::down_arrow);
        }
        ASSERT_EQ(comforts.settings_panel().focused().setting, Setting::box_opacity);
        for (int press = 0; press < 5; ++press) {
            game.key(keys::left_arrow);  // three steps down to the faintest, then nothing
        }
        EXPECT_EQ(box_opacities_traced(game), (std::vector{0.6, 0.5, 0.4}));
        EXPECT_TRUE(drawn(game, "40 %"));
        game.key(keys::o);
        EXPECT_EQ(box_opacity_drawn(game), 0.4);

        // A finger and the pad reach the same row, and it stops at the top too.
        game.key(keys::o);
        const Area raise = control_of(comforts, Setting::box_opacity, SettingsControl::Kind::raise).area;
        // Five of the seven taps climb from 40 to 100 and the last two find nothing above, so five
        // opacities join the three traced before.
        for (int press = 0; press < 7; ++press) {
            tap_on(game, raise);
        }
        EXPECT_EQ(box_opacities_traced(game), (std::vector{0.6, 0.5, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}));
        // The taps moved the focus to this row, so the pad acts on it without looking for it: Left
        // lowers 100 to 90, and A on the lowering control gives 75.
        game.tick({InputEvent::pad_button(pad_buttons::left)});
        game.tick({InputEvent::pad_button(pad_buttons::a)});
        EXPECT_EQ(comforts.preferences().value(Setting::box_opacity), 75);
        game.key(keys::left_arrow);
        game.key(keys::o);
        EXPECT_EQ(box_opacity_drawn(game), 0.6);
        ASSERT_TRUE(preferences.text_);
        EXPECT_NE(preferences.text_->find("box_opacity=60"), std::string::npos);
        EXPECT_FALSE(game.save.text_) << "the save file is not touched";
    }
    HeadlessGame next_run = branching_game(ComfortServices{.preferences = &preferences});
    EXPECT_TRUE(next_run.comforts().load_preferences().empty());
    // Loading alone applies the kept opacity, before any room has started, and traces it because
    // it differs from the default.
    EXPECT_EQ(box_opacities_traced(next_run), (std::vector{0.6}));
    next_run.start("rm_chapter", 2);
    next_run.tap();
    EXPECT_EQ(box_opacity_drawn(next_run), 0.6);
    // The next lines' outlines are prepared ahead with their letters.
    const std::vector<DrawCommand> upcoming = next_run.game().upcoming_pictures().texts;
    // An outline's copies are told from the letters by being partly transparent and not in the
    // standard colours. They are needed ahead at 60 %, since the box is outlined at that step and
    // not at the standard one.
    EXPECT_TRUE(std::any_of(upcoming.begin(), upcoming.end(), [](const DrawCommand& text) {
        return text.opacity < 1 && text.colours != CornerColours::standard();
    }));
}

TEST(Settings, ABadBoxOpacityIsAFaultAtItsLineAndTheBoxStaysAsItAlwaysWas) {
    MemorySaveStorage preferences;
    preferences.text_ = "[preferences]\nmusic_volume=50\nbox_opacity=20\n";
    HeadlessGame game = branching_game(ComfortServices{.preferences = &preferences});
    const std::vector<ScriptFault> faults = game.comforts().load_preferences();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].to_string().rfind("preferences.ini:3: box_opacity takes", 0), 0u)
        << faults[0].to_string();
    EXPECT_TRUE(game.records("box").empty());
    game.start("rm_chapter", 2);
    game.tap();
    EXPECT_EQ(box_opacity_drawn(game), 0.75);
}

// The line on show has 29 characters, so its pause is 90 ticks plus 35 milliseconds a character,
// about 151 in all. The 1200 ticks waited would be far more than enough for a step if the open
// panel did not hold auto-forward back.
TEST(Settings, LeaveTheQuietTicksAsTheyAreWhileOpen) {
    HeadlessGame game = game_on_a_line();
    game.key(keys::a);  // auto-forward runs
    game.key(keys::o);
    // Nothing is due while the panel is open, even with auto-forward on. A finite number here
    // would announce a step that the panel does not let happen.
    EXPECT_EQ(game.comforts().quiet_ticks_ahead(), quiet_for_ever);
    const std::size_t before = steps(game);
    game.ticks(60 * 20);
    EXPECT_EQ(steps(game), before) << "auto-forward moved the story under the panel";
}

}  // namespace
}  // namespace velune::testing
