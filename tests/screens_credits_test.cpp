// The credits room, with its links and its ways back to the menu, and the
// closing screen after the last chapter, which leads to the title.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "screens/credits_room.h"
#include "screens_test_support.h"

namespace velune::testing {
namespace {

// Plays the credits room and the closing screen through presses, then checks the trace, the sounds
// and the last frame drawn. The start is tick 0 and each press takes one tick, so this helper
// reaches the menu at tick 1 and the credits at tick 2. The tick numbers expected below are
// counted from there, and a press or wait added to a helper shifts them. Starting at the title
// also means that the theme is already playing when the credits open.
void reach_credits_from_the_menu(HeadlessGame& game) {
    game.start("myroom_title");
    game.tap();
    tap_on(game, "button_credits");
    ASSERT_EQ(game.runtime().room_name(), "myroom_credits");
}

// The button's object name, which also serves as the test's name, and the page it must open.
struct Link {
    const char* button;
    const char* address;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const Link& c, std::ostream* out) {
    *out << c.button;
}

class CreditsLink : public ::testing::TestWithParam<Link> {};

TEST_P(CreditsLink, OpensItsAddressAndReturnsToTheMenu) {
    const Link link = GetParam();
    HeadlessGame game(tiny_library());
    reach_credits_from_the_menu(game);
    tap_on(game, link.button);
    const auto opened = game.records("open_url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text("url"), link.address);
    // The trace tells what the game reported, while this tells what actually reached the links
    // service; both must show the one address.
    EXPECT_EQ(game.links.opened(), (std::vector<std::string>{link.address}));
    // Tick 3 is the press on the link itself, so the page opens and the room changes in the same
    // tick.
    EXPECT_EQ(rooms_entered(game).back(), (RoomEntered{3, "myroom_mainmenu"}));
    // The title's laugh came at tick 1. The back button laughs as well, so a second one here would
    // mean that a link behaves like it.
    EXPECT_EQ(sounds_named(game, "sfx_girl_laugh").size(), 1u) << "only the title's laugh";
}

// GoogleTest accepts only letters, digits and underscores in a case name, which the button names
// satisfy.
INSTANTIATE_TEST_SUITE_P(Links, CreditsLink,
                         ::testing::Values(Link{"button_credits_twitter", "https://example.test/microblog"},
                                           Link{"button_credits_facebook", "https://example.test/social"},
                                           Link{"button_moregames", "https://example.test/store"}),
                         [](const auto& case_info) { return std::string(case_info.param.button); });

TEST(Credits, EveryLinkOpensAPageOfItsOwn) {
    HeadlessGame game(tiny_library());
    reach_credits_from_the_menu(game);
    std::vector<std::string> addresses;
    for (const LinkButton* link : game.runtime().all<LinkButton>()) {
        addresses.push_back(link->address);
    }
    // Comparing whole lists fixes the order as well, and a fourth link or a repeated address
    // fails.
    EXPECT_EQ(addresses,
              (std::vector<std::string>{"https://example.test/microblog", "https://example.test/social",
                                        "https://example.test/store"}));
}

TEST(Credits, EnteringAndLeavingStartsAndStopsNoMusic) {
    HeadlessGame game(tiny_library());
    reach_credits_from_the_menu(game);
    game.ticks(30);
    tap_on(game, "button_back");
    EXPECT_EQ(game.runtime().room_name(), "myroom_mainmenu");
    // One start at tick 0 and no other: coming back to the menu finds the theme playing and does
    // not start it again.
    EXPECT_EQ(sounds_named(game, "bgm_romance"), (std::vector<SoundPlayed>{{0, "bgm_romance", true}}));
    EXPECT_EQ(ticks_of(game, "stop_all"), (std::vector<std::int64_t>{0}));
    EXPECT_TRUE(game.audio.is_playing("bgm_romance"));
}

TEST(Credits, TheBackButtonLaughsAndAPressElsewhereReturnsSilently) {
    HeadlessGame game(tiny_library());
    reach_credits_from_the_menu(game);
    tap_on(game, "button_back");
    EXPECT_EQ(rooms_entered(game).back(), (RoomEntered{3, "myroom_mainmenu"}));
    EXPECT_EQ(sounds_named(game, "sfx_girl_laugh").back(), (SoundPlayed{3, "sfx_girl_laugh", false}));
    tap_on(game, "button_credits");
    // Counted after the press that opens the credits, because that menu button makes a sound of
    // its own.
    const std::size_t sounds_before = sounds_played(game).size();
    // This point must lie on no control, so that the press is served by the room and not by a
    // button. It falls at tick 5, after back at 3 and credits at 4.
    game.tap(790, 10);
    EXPECT_EQ(rooms_entered(game).back(), (RoomEntered{5, "myroom_mainmenu"}));
    EXPECT_EQ(sounds_played(game).size(), sounds_before);
}

class CreditsWording : public ::testing::TestWithParam<const char*> {};

// The credits select no font: they are written in the one in force, which
// before any chapter has run is still the font the game started with.
TEST_P(CreditsWording, IsDrawnInTheFontInForce) {
    HeadlessGame game(tiny_library());
    reach_credits_from_the_menu(game);
    bool found = false;
    for (const DrawCommand& command : game.frame().commands()) {
        // The name may stand anywhere inside a longer line, but only text in the standard colours
        // counts.
        if (command.kind == DrawCommand::Kind::text && command.text.find(GetParam()) != std::string::npos &&
            command.colours == CornerColours::standard()) {
            found = true;
            // A newly made DisplayList carries the starting font, so the test need not name it.
            EXPECT_EQ(command.name, DisplayList().font());
        }
    }
    // Without this the test would pass when no text matched and the font was never compared.
    EXPECT_TRUE(found) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Names, CreditsWording,
                         ::testing::Values("Velune team", "Lato", "Comfortaa", "Dancing Script",
                                           "SIL Open Font License", "SDL2", "FluidSynth", "MuseScore General",
                                           "Festival", "sox"),
                         NamedAsPrinted{});

TEST(Credits, TheHeadingAndControlsStandOverTheBackdrop) {
    HeadlessGame game(tiny_library());
    reach_credits_from_the_menu(game);
    const std::vector<DrawCommand>& commands = game.frame().commands();
    ASSERT_FALSE(commands.empty());
    // Commands are kept in drawing order, so the first one lies beneath all the others.
    EXPECT_EQ(commands.front().name, "spr_backdrop_credits");
    for (const char* sprite : {"spr_menu_title_credits", "spr_button_back", "spr_button_credits_twitter",
                               "spr_button_credits_facebook", "spr_button_moregames"}) {
        EXPECT_EQ(sprites_drawn(game, sprite).size(), 1u) << sprite;
    }
}

// ---- the closing screen ------------------------------------------------------------

// Chapter 16 played from its card through its end and restart.
void finish_the_last_chapter(HeadlessGame& game) {
    game.start("rm_chapter", 16);
    // The presses fall at ticks 1, 2 and 3, so the closing screen opens at tick 3.
    for (int press = 0; press < 3; ++press) {
        game.tap();
    }
    ASSERT_EQ(game.runtime().room_name(), "myroom_staytuned");
}

TEST(ClosingScreen, TheLastChaptersMusicPlaysOnUntilThePressThatLeadsToTheTitle) {
    HeadlessGame game(tiny_library());
    finish_the_last_chapter(game);
    // One past the last chapter, 16; the menu's Continue takes the same value as a sign to open
    // this screen.
    EXPECT_EQ(game.store().current_chapter, 17);
    EXPECT_TRUE(game.audio.is_playing("bgm_drama"));
    // The only stop so far is the one at the chapter's own start, so reaching this screen cut
    // nothing off.
    EXPECT_EQ(ticks_of(game, "stop_all"), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(sprites_drawn(game, "spr_backdrop_staytuned").size(), 1u);
    EXPECT_EQ(sprites_drawn(game, "spr_menu_title_staytuned").size(), 1u);
    game.ticks(100);
    EXPECT_TRUE(game.audio.is_playing("bgm_drama"));
    game.tap(20, 20);
    // Tick 3 plus 100 ticks of waiting puts this press at tick 104.
    EXPECT_EQ(rooms_entered(game).back(), (RoomEntered{104, "myroom_title"}));
    // The title finds its theme silent, so it stops the chapter's music and starts the theme in
    // the tick of the press.
    EXPECT_EQ(ticks_of(game, "stop_all"), (std::vector<std::int64_t>{0, 104}));
    EXPECT_EQ(sounds_named(game, "bgm_romance"), (std::vector<SoundPlayed>{{104, "bgm_romance", true}}));
    EXPECT_FALSE(game.audio.is_playing("bgm_drama"));
}

TEST(ClosingScreen, ThePressLeadsToTheTitleWithNoSoundOfItsOwn) {
    HeadlessGame game(tiny_library());
    game.start("myroom_staytuned");
    game.tap();
    EXPECT_EQ(rooms_entered(game).back(), (RoomEntered{1, "myroom_title"}));
    // Started directly here, the game has no earlier music, so the full list of sounds is the
    // title's theme alone, with no click or laugh before it.
    EXPECT_EQ(sounds_played(game), (std::vector<SoundPlayed>{{1, "bgm_romance", true}}));
}

}  // namespace
}  // namespace velune::testing
