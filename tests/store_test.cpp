// The controller: the play state at game start and after a new game, and the
// four keys that act in every room, once per key press.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "case_names.h"
#include "core/player_actions.h"
#include "core/save_file.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

// Followers are left out here because they are drawn at random; the tests below check them with
// chosen draws and with many seeds.
TEST(Store, GameStartSetsThePlayStateAndInitialisesTheAdsOnce) {
    HeadlessGame game;
    game.start();
    const Store& store = game.store();
    EXPECT_EQ(store.story_frame, 0);
    EXPECT_EQ(store.current_chapter, 1);
    EXPECT_EQ(store.cash, 148);
    EXPECT_EQ(store.partner_preference, 2);
    EXPECT_TRUE(store.sound_on);
    EXPECT_EQ(store.choice_d, "");
    // The ASSERT ends the test on a wrong count, so the index below never reads past an empty
    // list.
    ASSERT_EQ(game.ads.initialised_with().size(), 1u);
    EXPECT_EQ(game.ads.initialised_with()[0], "0123456789abcdef0123456789abcdef");
}

// Hands out the draws it was given, as fractions of the limit asked for, and
// remembers the limits.
class ChosenDraws final : public RandomSource {
  public:
    explicit ChosenDraws(std::vector<double> fractions) : fractions_(std::move(fractions)) {}
    double real(double limit) override {
        limits.push_back(limit);
        // Asking for more draws than were handed in makes at() throw, so an unexpected extra draw
        // fails the test instead of returning a made-up number.
        return fractions_.at(next_++) * limit;
    }

    std::vector<double> limits;

  private:
    std::vector<double> fractions_;
    std::size_t next_ = 0;
};

// Followers start at 12 plus a real drawn from [0, 5) and rounded, so 12 and
// 17 are half as likely as 13 to 16.
TEST(Store, FollowersAtGameStartAreTwelvePlusARoundedDrawBelowFive) {
    // The pairs sit on either side of each rounding edge: 0.099 of 5 is 0.495 and stays at 12,
    // while 0.1 of 5 is 0.5 and gives 13. Halves go up: 0.5 of 5 is 2.5 and gives 15, where
    // rounding to the even number would give 14.
    const std::vector<std::pair<double, double>> draws_and_followers = {
        {0.0, 12}, {0.099, 12}, {0.1, 13}, {0.5, 15},   {0.699, 15},
        {0.7, 16}, {0.899, 16}, {0.9, 17}, {0.9999, 17}};
    for (const auto& [fraction, followers] : draws_and_followers) {
        HeadlessGame game;
        auto draws = std::make_unique<ChosenDraws>(std::vector<double>{fraction});
        // Taken before the move below, which leaves draws null; it lets the test read the limits
        // while the runtime holds the source.
        ChosenDraws& seen = *draws;
        // The source has to be in place before start(), which is when the followers are drawn.
        game.runtime().use_random_source(std::move(draws));
        game.start();
        EXPECT_EQ(game.store().followers, followers) << "a draw of " << fraction << " of the limit";
        // A single entry shows that starting the game makes exactly one draw, and that its limit
        // is 5.
        EXPECT_EQ(seen.limits, std::vector<double>{5});
    }
}

TEST(Store, FollowersAtGameStartAreTwelveToSeventeen) {
    std::set<double> seen;
    // Each end, 12 or 17, turns up in about one draw in ten, so 400 seeds leave next to no chance
    // of missing one.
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
    // Both values differ from those of a fresh game, 148 and 1, so the checks can tell what the
    // reset sets from what it leaves alone.
    game.store().cash = 99;
    game.store().current_chapter = 8;
    game.store().store_reset();
    EXPECT_EQ(game.store().current_chapter, 1);
    // A reset gives a fixed 30, not the random 12 to 17 of game start.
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
    // The events flagged true are repeats of a held key. If they acted too, Z would go from 3 to 0
    // and X to 6, with three saves.
    game.tick({InputEvent::key_down(GetParam().key), InputEvent::key_down(GetParam().key, true),
               InputEvent::key_down(GetParam().key, true)});
    EXPECT_EQ(game.store().current_chapter, GetParam().chapter_after);
    EXPECT_EQ(game.save.writes_, 1);
    SavedValues saved{};
    // If nothing was saved, the reader gets empty text instead of the test reading an empty
    // optional.
    read_saved_values(game.save.text_.value_or(""), saved);
    EXPECT_EQ(saved.current_chapter, GetParam().chapter_after);
}

INSTANTIATE_TEST_SUITE_P(ZAndX, ChapterKeys, ::testing::Values(KeyCase{keys::z, 2}, KeyCase{keys::x, 4}),
                         [](const auto& instance) { return instance.param.key == keys::z ? "Z" : "X"; });

TEST(Store, ASaveKeepsTheSectionsAndKeysItDoesNotWrite) {
    HeadlessGame game;
    // The file says chapter 2 but the game starts in 3, so the 4 expected below comes from the
    // running game. The volume and bonus lines are there to survive the save.
    game.save.text_ = "[options]\nvolume=0.5\n\n[save1]\nbonus=7\ncurrent_chapter=2\n";
    game.start("rm_chapter", 3);
    game.key(keys::x);
    // An existing key is rewritten where it stands and new ones follow it in the section.
    // Followers are random, so they come from the store, cast to int because to_string of a double
    // would add decimals.
    EXPECT_EQ(game.save.text_,
              "[options]\nvolume=0.5\n\n[save1]\nbonus=7\ncurrent_chapter=4\ncash=148\nfollowers=" +
                  std::to_string(static_cast<int>(game.store().followers)) + "\nsexpref=2\n");
}

struct AdvanceKey {
    const char* name;
    int key;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const AdvanceKey& c, std::ostream* out) {
    *out << c.name;
}

class AdvanceKeys : public ::testing::TestWithParam<AdvanceKey> {};

// Keyboard play: each of these keys is a tap beside every button.
TEST_P(AdvanceKeys, RunTheNextFrameOncePerPress) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    game.tick({InputEvent::key_down(GetParam().key), InputEvent::key_down(GetParam().key, true)});
    EXPECT_EQ(game.store().story_frame, 1);
    EXPECT_EQ(chapter_of(game)->shown_line, "The office was quiet at nine.");
    // A fresh press advances again, so only the repeat was ignored, not the key after its first
    // use.
    game.key(GetParam().key);
    EXPECT_EQ(game.store().story_frame, 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, AdvanceKeys,
                         ::testing::Values(AdvanceKey{"Space", keys::space},
                                           AdvanceKey{"Return", keys::return_key},
                                           AdvanceKey{"RightArrow", keys::right_arrow},
                                           AdvanceKey{"PageDown", keys::page_down}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(Store, OtherKeysRunNoFrame) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    for (const int key : {keys::digit_1, 65, 37, 33, 40}) {  // 1, A, Left, Page Up, Down
        game.key(key);
    }
    EXPECT_EQ(game.store().story_frame, 0);
}

// The step back does not stop at the first chapter: 1 less 1 is saved as 0.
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
    // Sound and cash are moved off their starting values so that the restart has something to put
    // back.
    game.store().sound_on = false;
    game.store().cash = 7;
    game.tick({InputEvent::key_down(keys::backspace), InputEvent::key_down(keys::backspace, true)});
    EXPECT_EQ(game.records("restart_game").size(), 1u);
    EXPECT_EQ(game.runtime().room_name(), "rm_chapter");
    EXPECT_EQ(game.store().current_chapter, 1);
    EXPECT_EQ(game.store().cash, 148);
    EXPECT_TRUE(game.store().sound_on);
    EXPECT_EQ(game.audio.master_gain(), 1);
    // The count covers both the first start and the restart, so a second initialisation would make
    // it 2.
    EXPECT_EQ(game.ads.initialised_with().size(), 1u);
}

// One key, one action: a key bound twice would do only what its first line
// says, and the second line would silently do nothing.
TEST(KeyBindings, NoKeyIsBoundTwice) {
    std::set<int> bound;
    for (const KeyBinding& binding : key_bindings) {
        // insert() reports false in second when the key is already in the set, which is how a
        // duplicate shows.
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
