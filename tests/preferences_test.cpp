// preferences.ini: read leniently with faults by line, written keeping what
// it did not write, and kept apart from the save file.
#include <gtest/gtest.h>

#include "comforts/preferences.h"
#include "core/store.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// The yardstick is a default-built Preferences, not numbers written out here, so a default can
// change without an edit to this test.
TEST(Preferences, AMissingOrEmptyFileGivesTheDefaults) {
    const PreferencesRead read = read_preferences("", "preferences.ini");
    EXPECT_EQ(read.preferences, Preferences{});
    EXPECT_TRUE(read.faults.empty());
}

// Each value is one the reader accepts: 2.5 lies between 0.5 and 3, the volumes are multiples of
// ten, and 40 is on the opacity list. Any other would come back as a fault and break the round
// trip.
TEST(Preferences, ReadBackWhatWasWritten) {
    Preferences kept;
    kept.set(Setting::auto_pause, 2.5);
    kept.set(Setting::self_voicing, 1);
    kept.set(Setting::full_screen, 1);
    kept.set(Setting::window_width, 1600);
    kept.set(Setting::window_height, 960);
    kept.set(Setting::music_volume, 70);
    kept.set(Setting::effects_volume, 0);
    kept.set(Setting::skip_unread, 1);
    kept.set(Setting::box_opacity, 40);
    // With nullopt there is no earlier text to merge into, so all that is read back comes from the
    // writer itself.
    const PreferencesRead read = read_preferences(write_preferences(std::nullopt, kept), "preferences.ini");
    EXPECT_EQ(read.preferences, kept);
    EXPECT_TRUE(read.faults.empty());
}

TEST(Preferences, WritingKeepsWhatItDidNotWrite) {
    const std::string text = write_preferences(std::string_view("; mine\n[other]\nkey=1\n"), Preferences{});
    EXPECT_NE(text.find("; mine"), std::string::npos);
    // Header and key are searched for as one piece, so a writer that put its own section between
    // them, or moved the key, would fail.
    EXPECT_NE(text.find("[other]\nkey=1"), std::string::npos);
    EXPECT_NE(text.find("[preferences]"), std::string::npos);
}

// text is a whole file, line counts from 1 with blank lines included, and message need only be the
// start of what is reported, so some rows stop before the allowed values.
struct BrokenLine {
    const char* text;
    int line;
    const char* message;
};

TEST(Preferences, ABadLineIsAFaultByLineAndLeavesItsDefault) {
    for (const BrokenLine& broken : {
             // A nan needs its own row because every ordered comparison with it is false, so a
             // check for "below 0.5 or above 3" would let it through. Likewise 70.0 equals a valid
             // volume yet is refused: the spelling counts, not only the value.
             BrokenLine{"[preferences]\nauto_speed=fast\n", 2, "auto_speed takes a number from 0.5 to 3"},
             BrokenLine{"[preferences]\nauto_speed=9\n", 2, "auto_speed takes a number from 0.5 to 3"},
             BrokenLine{"[preferences]\nauto_speed=nan\n", 2, "auto_speed takes a number from 0.5 to 3"},
             BrokenLine{"[preferences]\n\nself_voicing=maybe\n", 3, "self_voicing takes 1 (on) or 0 (off)"},
             BrokenLine{"[preferences]\nskip_unread=yes\n", 2, "skip_unread takes 1 (on) or 0 (off)"},
             BrokenLine{"[preferences]\nwindow_width=-5\n", 2, "window_width takes a whole number"},
             BrokenLine{"[preferences]\nwindow_height=1e9\n", 2, "window_height takes a whole number"},
             BrokenLine{"[preferences]\nvolume=3\n", 2, "unknown setting 'volume'"},
             BrokenLine{"[preferences]\nmusic_volume=110\n", 2,
                        "music_volume takes a whole number from 0 to 100 in steps of 10"},
             BrokenLine{"[preferences]\nmusic_volume=-10\n", 2, "music_volume takes a whole number"},
             BrokenLine{"[preferences]\nmusic_volume=70.0\n", 2, "music_volume takes a whole number"},
             BrokenLine{"[preferences]\neffects_volume=55\n", 2, "effects_volume takes a whole number"},
             BrokenLine{"[preferences]\neffects_volume=loud\n", 2, "effects_volume takes a whole number"},
             BrokenLine{"[preferences]\neffects_volume=\n", 2, "effects_volume takes a whole number"},
             BrokenLine{"[preferences]\nbox_opacity=55\n", 2,
                        "box_opacity takes 40, 50, 60, 75, 90 or 100 (percent)"},
             BrokenLine{"[preferences]\nbox_opacity=0\n", 2, "box_opacity takes 40, 50"},
             BrokenLine{"[preferences]\nbox_opacity=75%\n", 2, "box_opacity takes 40, 50"},
             BrokenLine{"[preferences]\nbox_opacity=0.75\n", 2, "box_opacity takes 40, 50"},
             BrokenLine{"[preferences\n", 1, "a section header ends with ']'"},
             BrokenLine{"music_volume=50\n[preferences]\n", 1, "stands before the first section header"},
             BrokenLine{"\xFF\xFE garbage\n", 1, "expected 'key=value'"},
         }) {
        const PreferencesRead read = read_preferences(broken.text, "preferences.ini");
        // No row holds an accepted value, so equality with the defaults shows that nothing of the
        // bad line got in. That covers music_volume=50 too, a good value that stands before its
        // section header.
        EXPECT_EQ(read.preferences, Preferences{}) << broken.text;
        ASSERT_EQ(read.faults.size(), 1u) << broken.text;
        EXPECT_EQ(read.faults[0].line, broken.line) << broken.text;
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with". The first row expects "preferences.ini:2: auto_speed takes a number from 0.5 to
        // 3".
        EXPECT_EQ(
            read.faults[0].to_string().rfind(
                std::string("preferences.ini:") + std::to_string(broken.line) + ": " + broken.message, 0),
            0u)
            << read.faults[0].to_string();
    }
}

// The one reader the file is written through reads it: keys without regard
// to letter case, and a key set twice keeps its first line, as the writer does.
TEST(Preferences, AKeyInAnyCaseIsReadAndKeptByTheNextWrite) {
    // The comforts write through a pointer to this storage, so it is declared before them and
    // outlives them.
    MemorySaveStorage storage;
    storage.text_ = "[preferences]\nAuto_Speed=2\n";
    HeadlessGame game;
    game.start("myroom_mainmenu");
    ReadingComforts comforts(game.runtime(), ComfortServices{.preferences = &storage});
    EXPECT_TRUE(comforts.load_preferences().empty());
    EXPECT_EQ(comforts.auto_forward().pause_factor(), 2);
    comforts.attach(game.store());
    // This changes a different setting, so the auto_speed line has no reason to be touched by the
    // write that follows.
    comforts.take(PlayerAction::self_voicing);  // and so a write
    ASSERT_TRUE(storage.text_);
    EXPECT_NE(storage.text_->find("Auto_Speed=2\n"), std::string::npos) << *storage.text_;
    // find minds letter case, so the player's own "Auto_Speed" does not match; only a second line
    // added in lower case would.
    EXPECT_EQ(storage.text_->find("auto_speed"), std::string::npos) << "one line for the key";
    EXPECT_TRUE(read_preferences(*storage.text_, "preferences.ini").faults.empty());
}

// The second value, 70, is valid in itself, so the one fault can only be about the repeat. The
// keys match despite their case, and the message quotes the key as the file spells it.
TEST(Preferences, AKeySetTwiceIsAFaultAtItsSecondLineAndTheFirstStands) {
    const PreferencesRead read =
        read_preferences("[preferences]\nmusic_volume=50\nMUSIC_VOLUME=70\n", "preferences.ini");
    EXPECT_EQ(read.preferences.value(Setting::music_volume), 50);
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.faults[0].to_string(), "preferences.ini:3: sets 'MUSIC_VOLUME' again; line 2 stands");
    // The writer has to agree with the reader about which line counts: 50 was read, so 50 must
    // still be in the text.
    EXPECT_NE(write_preferences(std::string_view("[preferences]\nmusic_volume=50\nmusic_volume=70\n"),
                                read.preferences)
                  .find("music_volume=50\n"),
              std::string::npos);
}

TEST(Preferences, VolumesReadFromSilentToLoudestInSteps) {
    struct Good {
        const char* text;
        int music;
        int effects;
    };
    // The rows cover both ends of the range, spaces around the sign, either order, and a last line
    // without a newline. The second row names no effects volume, so its 100 is the default.
    for (const Good& good :
         {Good{"music_volume=0\neffects_volume=100", 0, 100}, Good{"music_volume = 30 \n", 30, 100},
          Good{"effects_volume=10\nmusic_volume=90", 90, 10}}) {
        const PreferencesRead read = read_preferences(std::string("[preferences]\n") + good.text, "p.ini");
        EXPECT_TRUE(read.faults.empty()) << good.text;
        EXPECT_EQ(read.preferences.value(Setting::music_volume), good.music) << good.text;
        EXPECT_EQ(read.preferences.value(Setting::effects_volume), good.effects) << good.text;
    }
}

TEST(Preferences, AWindowSizeNeedsBothSides) {
    // A width alone is no usable size, so window_size() has to come back empty rather than pair
    // 1200 with some other height.
    const PreferencesRead read = read_preferences("[preferences]\nwindow_width=1200\n", "preferences.ini");
    EXPECT_FALSE(read.preferences.window_size());
}

TEST(Preferences, TheGameKeepsThemApartFromTheSaveAndReadsThemAtStart) {
    MemorySaveStorage preferences;
    HeadlessGame game;
    ReadingComforts comforts(game.runtime(), ComfortServices{.preferences = &preferences});
    game.start("myroom_mainmenu");
    comforts.attach(game.store());
    comforts.take(PlayerAction::self_voicing);
    comforts.take(PlayerAction::longer_auto_pause);
    // An assertion, not an expectation, since the second run below has nothing to load unless the
    // presses were written.
    ASSERT_TRUE(preferences.text_);
    EXPECT_FALSE(game.save.text_) << "the save file is not touched";
    // A second object on the same storage stands in for the next run: it shares no state with the
    // first except through the stored text and the runtime.
    ReadingComforts next_run(game.runtime(), ComfortServices{.preferences = &preferences});
    EXPECT_TRUE(next_run.load_preferences().empty());
    EXPECT_TRUE(next_run.voice_on());
    EXPECT_EQ(next_run.auto_forward().pause_factor(), 1.25);
    EXPECT_FALSE(next_run.auto_forward().on()) << "auto-forward itself starts off";
}

TEST(Preferences, AFileThatCannotBeReadIsSaidOnceAndNeverWrittenOver) {
    MemorySaveStorage preferences;
    // The stored text turns the voice on, so finding the voice off after the load shows that no
    // content of an unreadable file is used.
    preferences.text_ = "[preferences]\nself_voicing=1\n";
    preferences.unreadable_ = true;
    HeadlessGame game;
    ReadingComforts comforts(game.runtime(), ComfortServices{.preferences = &preferences});
    const std::vector<ScriptFault> faults = comforts.load_preferences();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].to_string().find("preferences.ini"), std::string::npos);
    EXPECT_FALSE(comforts.voice_on());
    // The same press writes the file in the tests above. Here the failed load must hold the write
    // back, or the settings in memory would replace a file whose content was never seen.
    comforts.take(PlayerAction::self_voicing);
    EXPECT_EQ(preferences.writes_, 0);
}

}  // namespace
}  // namespace velune::testing
