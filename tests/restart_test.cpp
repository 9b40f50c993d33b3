// Backspace restarts the game from its first room, and a player expects that
// to be a fresh start: no music left over from the chapter, no drawing
// setting left over from the chapter card, and no panel left standing.
#include <gtest/gtest.h>

#include "screens_test_support.h"

namespace velune::testing {
namespace {

// From the splash, as the game really starts, through the title and the menu.
void reach_the_menu(HeadlessGame& game) {
    game.key(keys::digit_7);
    ASSERT_EQ(game.runtime().room_name(), "myroom_title");
    game.tap();
    ASSERT_EQ(game.runtime().room_name(), "myroom_mainmenu");
}

void restart_from_the_first_chapter_card(HeadlessGame& game) {
    game.start("myroom_splash");
    reach_the_menu(game);
    tap_on(game, "button_newgame");
    ASSERT_EQ(game.runtime().room_name(), "rm_chapter");
    ASSERT_TRUE(game.audio.is_playing("bgm_calm"));
    ASSERT_NE(game.frame().font(), DisplayList().font()) << "the card selects its own face";
    game.key(keys::backspace);
    ASSERT_EQ(game.runtime().room_name(), "myroom_splash");
}

TEST(Restart, SilencesTheChaptersMusic) {
    HeadlessGame game(tiny_library());
    restart_from_the_first_chapter_card(game);
    EXPECT_FALSE(game.audio.is_playing("bgm_calm"));
    EXPECT_EQ(ticks_of(game, "stop_all").back(), game.runtime().tick_count());
}

TEST(Restart, LeavesTheCreditsLookingAsInAFreshGame) {
    HeadlessGame fresh(tiny_library());
    fresh.start("myroom_splash");
    reach_the_menu(fresh);
    tap_on(fresh, "button_credits");

    HeadlessGame restarted(tiny_library());
    restart_from_the_first_chapter_card(restarted);
    reach_the_menu(restarted);
    tap_on(restarted, "button_credits");

    ASSERT_EQ(restarted.runtime().room_name(), "myroom_credits");
    EXPECT_EQ(restarted.frame().commands(), fresh.frame().commands());
    EXPECT_EQ(restarted.frame().draw_opacity(), fresh.frame().draw_opacity());
}

// Whatever the player opened over the story closes with it: the splash comes
// up bare and takes its own keys again.
TEST(Restart, ClosesEveryPanelThePlayerOpened) {
    struct Opened {
        const char* what;
        int key;
        bool (ReadingComforts::*open)() const;
    };
    const Opened cases[] = {
        {"settings", keys::o, &ReadingComforts::settings_open},
        {"help", keys::f1, &ReadingComforts::help_open},
        {"history", keys::h, &ReadingComforts::history_open},
        {"hidden box", keys::d, &ReadingComforts::box_hidden},
    };
    for (const Opened& opened : cases) {
        HeadlessGame game(tiny_library());
        game.start("myroom_splash");
        reach_the_menu(game);
        tap_on(game, "button_newgame");
        game.tap();  // the card gives way to the first line
        game.key(opened.key);
        ASSERT_TRUE((game.comforts().*opened.open)()) << opened.what;
        game.key(keys::backspace);
        ASSERT_EQ(game.runtime().room_name(), "myroom_splash") << opened.what;
        EXPECT_FALSE((game.comforts().*opened.open)()) << opened.what;
        EXPECT_EQ(game.runtime().hidden_layers(), HiddenLayers{}) << opened.what;
        game.key(keys::digit_7);
        EXPECT_EQ(game.runtime().room_name(), "myroom_title") << opened.what;
    }
}

}  // namespace
}  // namespace velune::testing
