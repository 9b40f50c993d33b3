// The controller: the play state at game start and after a new game, and the
// four keys that act in every room, once per key press.
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"

#include <set>

#include "core/player_actions.h"
#include "core/save_file.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

TEST(Store, GameStartSetsThePlayStateAndInitialisesTheAdsOnce) {
    HeadlessGame game;
    game.start();
    const Store& store = game.store();
    EXPECT_EQ(store.frame, 0);
    EXPECT_EQ(store.current_chapter, 1);
    EXPECT_EQ(store.cash, 148);
    EXPECT_EQ(store.sexpref, 2);
    EXPECT_EQ(store.master_volume, 1);
    EXPECT_EQ(store.choice_d, "");
    ASSERT_EQ(game.ads.initialised_with().size(), 1u);
    EXPECT_EQ(game.ads.initialised_with()[0], "0123456789abcdef0123456789abcdef");
}

TEST(Store, FollowersAtGameStartAreTwelveToSeventeen) {
    std::set<double> seen;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        HeadlessGame game({}, seed);
        game.start();
        seen.insert(game.store().followers);
    }
    EXPECT_EQ(seen, (std::set<double>{12, 13, 14, 15, 16, 17}));
}

TEST(Store, ResetStartsANewGameWithoutSaving) {
    HeadlessGame game;
    game.start();
    game.store().cash = 99;
    game.store().current_chapter = 8;
    game.store().store_reset();
    EXPECT_EQ(game.store().current_chapter, 1);
    EXPECT_EQ(game.store().followers, 30);
    EXPECT_EQ(game.store().cash, 99);
    EXPECT_EQ(game.save.writes_, 0);
}

struct KeyCase {
    int key;
    double chapter_after;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "key " << c.key;
}

class ChapterKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ChapterKeys, StepTheChapterAndSaveOncePerPress) {
    HeadlessGame game;
    game.start("rm_chapter", 3);
    game.tick({InputEvent::key_down(GetParam().key), InputEvent::key_down(GetParam().key, true),
               InputEvent::key_down(GetParam().key, true)});
    EXPECT_EQ(game.store().current_chapter, GetParam().chapter_after);
    EXPECT_EQ(game.save.writes_, 1);
    SavedValues saved{};
    read_saved_values(game.save.text_.value_or(""), saved);
    EXPECT_EQ(saved.current_chapter, GetParam().chapter_after);
}

INSTANTIATE_TEST_SUITE_P(ZAndX, ChapterKeys, ::testing::Values(KeyCase{keys::z, 2}, KeyCase{keys::x, 4}),
                         [](const auto& instance) { return instance.param.key == keys::z ? "Z" : "X"; });

TEST(Store, ZDuringChapterOneSavesZero) {
    HeadlessGame game;
    game.start("rm_chapter", 1);
    game.key(keys::z);
    EXPECT_EQ(game.last("save")->number("current_chapter"), 0);
}

TEST(Store, EscapeEndsTheProgram) {
    HeadlessGame game;
    game.start();
    game.key(keys::escape);
    EXPECT_TRUE(game.runtime().ended());
    EXPECT_EQ(game.records("end").size(), 1u);
}

TEST(Store, BackspaceRestartsTheGameAfreshButKeepsTheAdsInitialisedOnce) {
    HeadlessGame game;
    game.start("rm_chapter", 5);
    game.store().master_volume = 0;
    game.store().cash = 7;
    game.tick({InputEvent::key_down(keys::backspace), InputEvent::key_down(keys::backspace, true)});
    EXPECT_EQ(game.records("restart_game").size(), 1u);
    EXPECT_EQ(game.runtime().room_name(), "rm_chapter");
    EXPECT_EQ(game.store().current_chapter, 1);
    EXPECT_EQ(game.store().cash, 148);
    EXPECT_EQ(game.store().master_volume, 1);
    EXPECT_EQ(game.audio.master_gain(), 1);
    EXPECT_EQ(game.ads.initialised_with().size(), 1u);
}

// One key, one action: a key bound twice would do only what its first line
// says, and the second line would silently do nothing.
TEST(KeyBindings, NoKeyIsBoundTwice) {
    std::set<int> bound;
    for (const KeyBinding& binding : key_bindings) {
        EXPECT_TRUE(bound.insert(binding.key).second) << "key " << binding.key << " is bound twice";
    }
}

TEST(Store, LoadWithoutAFileChangesNothing) {
    HeadlessGame game;
    game.start();
    game.store().load_game();
    EXPECT_EQ(game.store().current_chapter, 1);
    EXPECT_EQ(game.store().cash, 148);
}

}  // namespace
}  // namespace velune::testing
