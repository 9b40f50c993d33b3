// The title screen: the theme started afresh on entry, the title sound 260
// ticks later, the drop shadow, and the press that leads on to the menu.
#include <gtest/gtest.h>

#include "screens_test_support.h"

namespace velune::testing {
namespace {

// Follows the title screen from its entry to the menu by reading the trace for rooms and sounds
// and the frame for what is drawn. Some tests arrive through the splash and others start in the
// room, which shows that its timing counts from its own entry and not from the start of the game.
// The theme begins on entry and carries on into the menu, while the title sound is dropped if the
// player leaves first.
TEST(TitleScreen, FromTheSplashItStopsAllAndStartsTheThemeThenTheTitleSound) {
    HeadlessGame game(tiny_library());
    game.start("myroom_splash");
    game.ticks(521);
    // The order matters: the stop must come before the theme starts, or it would silence the theme
    // as well.
    EXPECT_EQ(events_at(game, 521), (std::vector<std::string>{"room", "stop_all", "play bgm_romance"}));
    EXPECT_EQ(sounds_named(game, "bgm_romance"), (std::vector<SoundPlayed>{{521, "bgm_romance", true}}));
    // Brings the game to tick 780, the last one before the sound is due at 521 + 260 = 781.
    game.ticks(259);
    EXPECT_TRUE(sounds_named(game, "sfx_title_velune").empty());
    game.tick();
    EXPECT_EQ(sounds_named(game, "sfx_title_velune"),
              (std::vector<SoundPlayed>{{781, "sfx_title_velune", false}}));
    // A further 600 ticks would reveal a timer that starts over, as that is more than two waits of
    // 260.
    game.ticks(600);
    EXPECT_EQ(sounds_named(game, "sfx_title_velune").size(), 1u);
}

TEST(TitleScreen, TheTitleSoundFollowsTheRoomsStartWhereverItBegins) {
    HeadlessGame game(tiny_library());
    game.start("myroom_splash");
    game.ticks(99);
    // The tap takes tick 100, so the title sound is due at 360 and the 300 ticks that follow reach
    // past it.
    game.tap();
    EXPECT_EQ(game.runtime().room_name(), "myroom_title");
    game.ticks(300);
    EXPECT_EQ(sounds_named(game, "sfx_title_velune"),
              (std::vector<SoundPlayed>{{100 + 260, "sfx_title_velune", false}}));
}

TEST(TitleScreen, APressBeforeTheTitleSoundLaughsAndKeepsTheThemeIntoTheMenu) {
    HeadlessGame game(tiny_library());
    game.start("myroom_title");
    game.ticks(99);
    game.tap(700, 60);
    EXPECT_EQ(rooms_entered(game).back(), (RoomEntered{100, "myroom_mainmenu"}));
    EXPECT_EQ(sounds_named(game, "sfx_girl_laugh"),
              (std::vector<SoundPlayed>{{100, "sfx_girl_laugh", false}}));
    // Runs to tick 500, well beyond 260, when the sound would have come had the player stayed.
    game.ticks(400);
    EXPECT_TRUE(sounds_named(game, "sfx_title_velune").empty());
    // A single start at tick 0, with no later stop, shows that the menu neither restarts nor
    // interrupts the theme.
    EXPECT_EQ(sounds_named(game, "bgm_romance"), (std::vector<SoundPlayed>{{0, "bgm_romance", true}}));
    EXPECT_EQ(ticks_of(game, "stop_all"), (std::vector<std::int64_t>{0}));
    EXPECT_TRUE(game.audio.is_playing("bgm_romance"));
}

TEST(TitleScreen, TheArtIsDrawnOverItsBlackShadowAtItsCurrentScale) {
    HeadlessGame game(tiny_library());
    game.start("myroom_title");
    game.ticks(40);
    const Object* art = only_object(game, "title");
    ASSERT_NE(art, nullptr);
    const std::vector<DrawCommand> drawn = sprites_drawn(game, "spr_title");
    // Drawing order is the point here: the first draw is the shadow, offset by 8 both ways, and
    // the second covers it.
    ASSERT_EQ(drawn.size(), 2u);
    const DrawCommand& shadow = drawn[0];
    const DrawCommand& title = drawn[1];
    EXPECT_EQ(shadow.x1, art->x + 8);
    EXPECT_EQ(shadow.y1, art->y + 8);
    EXPECT_EQ(shadow.tint, colours::black);
    EXPECT_EQ(shadow.opacity, 0.5);
    EXPECT_EQ(title.x1, art->x);
    EXPECT_EQ(title.y1, art->y);
    EXPECT_EQ(title.tint, colours::white);
    EXPECT_EQ(title.opacity, 1);
    for (const DrawCommand* command : {&shadow, &title}) {
        // The first tick raises the scale to 1.001 and the next 39 each take off 0.001, giving
        // 0.962. The vertical scale moves half as fast: 1.0005 - 39 * 0.0005 = 0.981.
        EXPECT_EQ(command->x_scale, 0.962);
        EXPECT_EQ(command->y_scale, 0.981);
        EXPECT_EQ(command->rotation, art->image_angle);
    }
}

TEST(TitleScreen, TheBackdropLiesBehindTheArt) {
    HeadlessGame game(tiny_library());
    game.start("myroom_title");
    // No tick is run, so this reads the frame that starting the room has already drawn.
    const std::vector<DrawCommand>& commands = game.frame().commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().name, "spr_backdrop_title");
}

TEST(TitleScreen, BackspaceEndsTheProgramRatherThanRestartingIt) {
    HeadlessGame game(tiny_library());
    game.start("myroom_title");
    game.ticks(10);
    game.key(keys::backspace);
    EXPECT_TRUE(game.runtime().ended());
    EXPECT_TRUE(game.records("restart_game").empty());
    // A restart would enter a room again, so a single entry backs up the missing restart record.
    EXPECT_EQ(rooms_entered(game).size(), 1u);
}

}  // namespace
}  // namespace velune::testing
