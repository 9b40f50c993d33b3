// The main menu: the theme kept or started on entry, the save file reloaded,
// the buttons fading in while they already take presses, and what each of the
// five controls does.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "screens/main_menu_room.h"
#include "screens_test_support.h"

namespace velune::testing {
namespace {

// The menu as the player reaches it: from the title, by a tap at tick 1.
void reach_menu_from_title(HeadlessGame& game) {
    game.start("myroom_title");
    // The tap takes tick 1, so a press made straight after this helper falls on tick 2, and one
    // after a further n ticks on tick n + 2.
    game.tap();
    ASSERT_EQ(game.runtime().room_name(), "myroom_mainmenu");
}

TEST(MainMenu, FromTheTitleTheThemePlaysOnAndTheSaveFileIsRead) {
    HeadlessGame game(tiny_library());
    game.save.text_ = save_file_at_chapter(5);
    reach_menu_from_title(game);
    // No stop_all and no second play stand between the room and the load: the theme started on the
    // title is still sounding, so the menu leaves it alone. The single bgm_romance counted below
    // says the same for the whole run.
    EXPECT_EQ(events_at(game, 1), (std::vector<std::string>{"play sfx_girl_laugh", "room", "load"}));
    EXPECT_EQ(game.store().current_chapter, 5);
    EXPECT_EQ(game.store().followers, 20);
    EXPECT_EQ(sounds_named(game, "bgm_romance").size(), 1u);
}

TEST(MainMenu, EnteredWhileTheThemeIsSilentItStopsAllAndStartsIt) {
    HeadlessGame game(tiny_library());
    game.start("myroom_mainmenu");
    // With no title before it, the menu finds the theme silent on tick 0, so it clears the other
    // sounds first and only then starts it; the save is read last.
    EXPECT_EQ(events_at(game, 0),
              (std::vector<std::string>{"ad_init", "room", "stop_all", "play bgm_romance", "load"}));
    EXPECT_EQ(sounds_named(game, "bgm_romance"), (std::vector<SoundPlayed>{{0, "bgm_romance", true}}));
}

struct FadeRow {
    int ticks_after_creation;
    // Compared exactly, not within a tolerance. The opacity rises by 0.02 a tick, so 7 ticks give
    // 0.14 and 50 give 1; summing 0.02 in plain doubles would drift off these values and fail.
    double opacity;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const FadeRow& c, std::ostream* out) {
    *out << c.ticks_after_creation << " ticks after creation";
}

class MenuFadeIn : public ::testing::TestWithParam<FadeRow> {};

TEST_P(MenuFadeIn, ButtonsAreOpaqueFiftyTicksAfterTheyAreMade) {
    const FadeRow row = GetParam();
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    game.ticks(row.ticks_after_creation);
    for (const char* name : {"button_newgame", "button_continue", "button_credits", "button_quit"}) {
        const Object* button = only_object(game, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->image_alpha, row.opacity) << name;
    }
    // The sound toggle takes no part in the fade: it is opaque in every row, even 0 ticks after it
    // is made.
    const Object* toggle = only_object(game, "button_sound");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->image_alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(Ticks, MenuFadeIn,
                         ::testing::Values(FadeRow{0, 0}, FadeRow{1, 0.02}, FadeRow{7, 0.14},
                                           FadeRow{25, 0.5}, FadeRow{49, 0.98}, FadeRow{50, 1},
                                           FadeRow{51, 1}, FadeRow{300, 1}),
                         [](const auto& case_info) {
                             return "after_" + std::to_string(case_info.param.ticks_after_creation);
                         });

TEST(MainMenu, NewGameRemovesTheBannerResetsAndStartsChapterOneWithoutSaving) {
    HeadlessGame game(tiny_library());
    // The menu loads chapter 5 on entry, so finding chapter 1 in the store after the press shows
    // that the loaded progress was replaced and not merely absent.
    game.save.text_ = save_file_at_chapter(5);
    reach_menu_from_title(game);
    // Pressed on the tick after the menu appeared, while still transparent.
    tap_on(game, "button_newgame");
    EXPECT_EQ(events_at(game, 2), (std::vector<std::string>{"play sfx_button", "ad_remove_banner", "room",
                                                            "stop_all", "play bgm_calm"}));
    EXPECT_EQ(game.ads.banner_removals(), 1);
    EXPECT_EQ(game.store().current_chapter, 1);
    EXPECT_EQ(game.store().followers, 30);
    EXPECT_NE(only_object(game, "chapter_01"), nullptr);
    // Starting over must not cost the player the old progress: no save is traced, the storage
    // counts no write, and its text is still the chapter 5 file.
    EXPECT_TRUE(game.records("save").empty());
    EXPECT_EQ(game.save.writes_, 0);
    EXPECT_EQ(game.save.text_, save_file_at_chapter(5));
}

TEST(MainMenu, ContinueReadsTheSaveFileAgainAndEntersItsChapter) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    EXPECT_EQ(game.store().current_chapter, 1);
    // Changed only after the menu has done its own load, so chapter 3 can reach the store only if
    // the button reads the file again.
    game.save.text_ = save_file_at_chapter(3);
    game.ticks(60);
    tap_on(game, "button_continue");
    // Tick 1 entered the menu, 60 more lead to 61, and the press falls on 62. The load comes
    // before the room, because the chapter it finds decides which room and which chapter object
    // follow.
    EXPECT_EQ(events_at(game, 62),
              (std::vector<std::string>{"play sfx_button", "load", "room", "stop_all", "play bgm_possible"}));
    EXPECT_EQ(game.store().current_chapter, 3);
    EXPECT_NE(only_object(game, "chapter_03"), nullptr);
    EXPECT_TRUE(game.records("ad_remove_banner").empty());
}

TEST(MainMenu, ContinueWithoutASaveFileStartsChapterOne) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    tap_on(game, "button_continue");
    EXPECT_EQ(game.runtime().room_name(), "rm_chapter");
    EXPECT_NE(only_object(game, "chapter_01"), nullptr);
}

TEST(MainMenu, ContinueAfterTheLastChapterLeadsToTheClosingScreenUnderTheTheme) {
    HeadlessGame game(tiny_library());
    game.save.text_ = save_file_at_chapter(17);
    reach_menu_from_title(game);
    tap_on(game, "button_continue");
    EXPECT_EQ(rooms_entered(game).back(), (RoomEntered{2, "myroom_staytuned"}));
    // The one stop_all is from tick 0, when the game started; going on to the closing screen adds
    // none, which is why the theme is still playing.
    EXPECT_EQ(ticks_of(game, "stop_all"), (std::vector<std::int64_t>{0}));
    EXPECT_TRUE(game.audio.is_playing("bgm_romance"));
}

TEST(MainMenu, QuitEndsTheProgramSilentlyEvenWhileTransparent) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    const Object* quit = only_object(game, "button_quit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->image_alpha, 0);
    tap_on(game, "button_quit");
    EXPECT_TRUE(game.runtime().ended());
    // The end is the only event of the tick: unlike the new game, continue and credits buttons,
    // this one plays no sfx_button.
    EXPECT_EQ(events_at(game, 2), (std::vector<std::string>{"end"}));
}

TEST(MainMenu, TheSoundToggleSwitchesTheGainAndItsPictureOnEachPress) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    const Object* toggle = only_object(game, "button_sound");
    ASSERT_NE(toggle, nullptr);
    // Sub-image 1 is the picture for sound on and 0 the one for sound off, matching the gain of 1
    // or 0 checked beside it.
    EXPECT_EQ(toggle->sub_image(), 1);
    tap_on(game, "button_sound");
    EXPECT_FALSE(game.store().sound_on);
    EXPECT_EQ(game.audio.master_gain(), 0);
    EXPECT_EQ(sprites_drawn(game, "spr_button_sound").at(0).sub_image, 0);
    game.ticks(3);
    tap_on(game, "button_sound");
    EXPECT_TRUE(game.store().sound_on);
    EXPECT_EQ(game.audio.master_gain(), 1);
    EXPECT_EQ(sprites_drawn(game, "spr_button_sound").at(0).sub_image, 1);
    const auto gains = game.records("gain");
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(gains[0].number("value"), 0);
    EXPECT_EQ(gains[1].number("value"), 1);
    EXPECT_EQ(gains[0].tick, 2);
    // The first press is on tick 2, three ticks lead to 5, and the second press is on 6.
    EXPECT_EQ(gains[1].tick, 6);
    // Turning the sound off stops nothing, and the toggle makes no sound.
    EXPECT_EQ(ticks_of(game, "stop_all"), (std::vector<std::int64_t>{0}));
    // The two are the theme and the laugh played on leaving the title.
    EXPECT_EQ(sounds_played(game).size(), 2u);
}

TEST(MainMenu, BackspaceAfterTheSoundWasTurnedOffStartsAgainWithTheSoundOn) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    tap_on(game, "button_sound");
    ASSERT_EQ(game.audio.master_gain(), 0);
    game.key(keys::backspace);
    EXPECT_EQ(game.records("restart_game").size(), 1u);
    // The setting in the store and the gain in the audio are held apart, so a restart has to put
    // back both; otherwise the toggle would show sound on while the game stayed silent.
    EXPECT_TRUE(game.store().sound_on);
    EXPECT_EQ(game.audio.master_gain(), 1);
    EXPECT_EQ(game.last("gain")->number("value"), 1);
}

TEST(MainMenu, TheSoundToggleShowsASettingMadeElsewhere) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    // Written straight to the store, with no press, so a toggle that only flipped its own picture
    // when pressed would fail here. The tick after it draws the frame that is looked at.
    game.store().sound_on = false;
    game.tick();
    EXPECT_EQ(sprites_drawn(game, "spr_button_sound").at(0).sub_image, 0);
}

TEST(MainMenu, CreditsLeadToTheCreditsRoomWithTheThemePlayingOn) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    game.ticks(10);
    tap_on(game, "button_credits");
    EXPECT_EQ(events_at(game, 12), (std::vector<std::string>{"play sfx_button", "room"}));
    EXPECT_EQ(game.runtime().room_name(), "myroom_credits");
    EXPECT_TRUE(game.audio.is_playing("bgm_romance"));
}

TEST(MainMenu, EachEntryMakesTheButtonsAfreshAndReadsTheSaveAgain) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    game.ticks(80);
    tap_on(game, "button_credits");
    tap_on(game, "button_back");
    EXPECT_EQ(game.runtime().room_name(), "myroom_mainmenu");
    // Looked up again because the button from the first visit went with its room. That one was
    // fully opaque by tick 51, so an opacity of 0 can only belong to a new one.
    const Object* new_game = only_object(game, "button_newgame");
    ASSERT_NE(new_game, nullptr);
    EXPECT_EQ(new_game->image_alpha, 0);
    // After entry on tick 1, 80 ticks lead to 81; the credits button is pressed on 82 and the back
    // button on 83, where the second load falls.
    EXPECT_EQ(ticks_of(game, "load"), (std::vector<std::int64_t>{1, 83}));
    EXPECT_EQ(sounds_named(game, "bgm_romance").size(), 1u);
}

TEST(MainMenu, TheHeadPortraitShowsThePlayersNameOnlyWhenThereIsOne) {
    HeadlessGame game(tiny_library());
    reach_menu_from_title(game);
    const Object* head = only_object(game, "head_player");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(sprites_drawn(game, "spr_head_player").size(), 1u);
    // Reads the current frame each time it is called, so the same helper serves before and after
    // the name is set.
    const auto texts = [&game] {
        std::vector<DrawCommand> found;
        for (const DrawCommand& command : game.frame().commands()) {
            if (command.kind == DrawCommand::Kind::text) {
                found.push_back(command);
            }
        }
        return found;
    };
    EXPECT_TRUE(texts().empty());
    game.store().player_name = "Ann#Lee";
    game.tick();
    ASSERT_EQ(texts().size(), 1u);
    // The # in a name stands for a line break when drawn, so "Ann#Lee" comes out on two lines.
    EXPECT_EQ(texts()[0].text, "Ann\nLee");
    EXPECT_EQ(texts()[0].x1, head->x - 28);
}

}  // namespace
}  // namespace velune::testing
