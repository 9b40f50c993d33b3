// The place is never lost: where the player is in a chapter, with the answers
// given in it, is kept in resume.ini (never in the save) as they read; when
// Continue starts that chapter again its card offers to resume there, and R,
// the pad's right stick or a tap on the offer plays on to it, as --frame
// does; any other press starts the chapter as it always has. A point of
// another chapter, or a file that cannot be used, is named once and left
// unused.
#include <gtest/gtest.h>

#include "comforts/kept_resume_point.h"
#include "comforts/resume_offer.h"
#include "comforts/resume_point.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

const TraceRecord* last_step(const HeadlessGame& game) {
    static std::optional<TraceRecord> step;
    step = game.last("step");
    return step ? &*step : nullptr;
}

// Chapter 2 of the tests played from its card to its question, answered
// with Tidepool, and one line on; the save names chapter 2.
void read_into_the_chapter(HeadlessGame& game) {
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    game.tap();          // the question
    game.tap(370, 280);  // Tidepool, and its first line
    game.tap();
    game.store().save_game();
    game.ticks(KeptResumePoint::ticks_between_writes);
}

// A later run on the files of the first: the menu, and Continue.
void continue_from_the_menu(HeadlessGame& game, const HeadlessGame& before) {
    game.save.text_ = before.save.text_;
    game.start("myroom_mainmenu");
    game.ticks(40);
    game.tap(400, 276);
    ASSERT_EQ(game.runtime().room_name(), "rm_chapter");
}

TEST(ResumePoint, ReadsBackWhatWasWrittenAndAFaultyLineLeavesItUnused) {
    const ResumePoint point{4, 23, {1, 0, 2}};
    const ResumePointRead read = read_resume_point(write_resume_point(point), "resume.ini");
    EXPECT_TRUE(read.faults.empty());
    EXPECT_EQ(read.point, point);
    EXPECT_FALSE(read_resume_point(write_resume_point(std::nullopt), "resume.ini").point);
    EXPECT_TRUE(is_a_resume_file(write_resume_point(point)));
    EXPECT_FALSE(is_a_resume_file("[save1]\ncurrent_chapter=2\n"));
    for (const char* bad :
         {"chapter=0", "chapter=two", "frame=-1", "answers=1,,2", "answers=4", "answers=1,", "colour=blue"}) {
        const ResumePointRead faulty =
            read_resume_point(std::string("[resume]\nchapter=2\nframe=3\n") + bad + "\n", "resume.ini");
        ASSERT_EQ(faulty.faults.size(), 1u) << bad;
        EXPECT_EQ(faulty.faults[0].line, 4) << bad;
        EXPECT_FALSE(faulty.point) << bad;
    }
}

TEST(Resume, ThePlaceIsKeptAsThePlayerReadsAndTheCardPlaysOnToIt) {
    MemorySaveStorage resume;
    HeadlessGame first = branching_game({.resume = &resume});
    read_into_the_chapter(first);
    const std::string line = last_step(first)->text("dial");
    const double frame = last_step(first)->number("frame");
    ASSERT_TRUE(resume.text_);
    const auto kept = read_resume_point(*resume.text_, "resume.ini").point;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->chapter, 2);
    EXPECT_EQ(kept->answers, std::vector<int>{1});
    EXPECT_EQ(first.save.text_->find("resume"), std::string::npos);
    EXPECT_EQ(first.save.text_->find("frame"), std::string::npos) << "the save names only the chapter";

    HeadlessGame second = branching_game({.resume = &resume});
    EXPECT_TRUE(second.comforts().load_resume_point().empty());
    continue_from_the_menu(second, first);
    ASSERT_TRUE(second.comforts().resume_offer().offered());
    second.key(keys::r);
    EXPECT_FALSE(second.comforts().resume_offer().offered());
    EXPECT_EQ(last_step(second)->text("dial"), line);
    EXPECT_EQ(last_step(second)->number("frame"), frame);
    EXPECT_EQ(second.comforts().history().entries().back().text, line);
    ASSERT_TRUE(second.last("resume"));
    bool answered = false;
    for (const HistoryEntry& entry : second.comforts().history().entries()) {
        answered = answered || entry.answer == "Tidepool";
    }
    EXPECT_TRUE(answered) << "the question was answered as before";
}

// The pad's right stick, a tap on the offer, a tap on the bar's resume icon,
// and the focus brought to the offer and pressed, take it up as R does.
TEST(Resume, EachOfTheOffersControlsTakesItUp) {
    enum class Way { pad, offer, bar, focus_by_keys, focus_by_pad };
    for (const Way way : {Way::pad, Way::offer, Way::bar, Way::focus_by_keys, Way::focus_by_pad}) {
        MemorySaveStorage resume;
        HeadlessGame first = branching_game({.resume = &resume});
        read_into_the_chapter(first);
        HeadlessGame second = branching_game({.resume = &resume});
        second.comforts().set_letterbox(wide_screen());
        second.comforts().load_resume_point();
        continue_from_the_menu(second, first);
        const std::optional<RoomArea> icon = second.comforts().bar().resume_area();
        ASSERT_TRUE(icon);
        switch (way) {
            case Way::pad:
                second.tick({InputEvent::pad_button(pad_buttons::right_stick)});
                break;
            case Way::offer:
                second.tap(ResumeOffer::control.centre_x(), ResumeOffer::control.centre_y());
                break;
            case Way::bar:
                second.tap(icon->x + icon->width / 2, icon->y + icon->height / 2);
                break;
            case Way::focus_by_keys:
                second.key(keys::tab);
                ASSERT_FALSE(second.last("resume")) << "the focus alone takes nothing up";
                second.key(keys::return_key);
                break;
            case Way::focus_by_pad:
                second.tick({InputEvent::pad_button(pad_buttons::down)});
                second.tick({InputEvent::pad_button(pad_buttons::a)});
                break;
        }
        ASSERT_TRUE(second.last("resume")) << static_cast<int>(way);
        EXPECT_EQ(last_step(second)->text("dial"), last_step(first)->text("dial")) << static_cast<int>(way);
    }
}

// A press anywhere else starts the chapter from its first line, and the
// play is the play without a resume point, to the trace.
TEST(Resume, WithoutItTheChapterPlaysAsItAlwaysHas) {
    MemorySaveStorage resume;
    HeadlessGame first = branching_game({.resume = &resume});
    read_into_the_chapter(first);
    const auto play = [&](ComfortServices services) {
        HeadlessGame game = branching_game(std::move(services));
        game.comforts().load_resume_point();
        continue_from_the_menu(game, first);
        game.tap();
        game.tap();
        game.key(keys::r);  // no offer once the card has gone
        game.tap();
        std::vector<std::string> trace;
        for (const TraceRecord& record : game.trace.records()) {
            trace.push_back(record.to_json());
        }
        return trace;
    };
    const auto with_point = play({.resume = &resume});
    const auto without = play({});
    EXPECT_EQ(with_point, without);
}

TEST(Resume, APointOfAnotherChapterOrAFileThatCannotBeUsedIsSaidOnceAndLeftUnused) {
    MemorySaveStorage resume;
    resume.write(write_resume_point(ResumePoint{5, 10, {}}));
    HeadlessGame first = branching_game();
    read_into_the_chapter(first);
    HeadlessGame game = branching_game({.resume = &resume});
    EXPECT_TRUE(game.comforts().load_resume_point().empty());
    continue_from_the_menu(game, first);
    EXPECT_FALSE(game.comforts().resume_offer().offered());
    const auto notes = game.comforts().take_notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].to_string().find("resume.ini"), std::string::npos);
    EXPECT_NE(notes[0].to_string().find("chapter 5"), std::string::npos);
    game.key(keys::backspace);
    game.ticks(2);
    game.start("myroom_mainmenu");
    game.ticks(40);
    game.tap(400, 276);
    EXPECT_TRUE(game.comforts().take_notes().empty()) << "said once";

    MemorySaveStorage faulty;
    faulty.write("[resume]\nchapter=2\nframe=lots\n");
    HeadlessGame with_faulty = branching_game({.resume = &faulty});
    EXPECT_FALSE(with_faulty.comforts().load_resume_point().empty());
    continue_from_the_menu(with_faulty, first);
    EXPECT_FALSE(with_faulty.comforts().resume_offer().offered());

    MemorySaveStorage unreadable;
    unreadable.unreadable_ = true;
    HeadlessGame with_unreadable = branching_game({.resume = &unreadable});
    EXPECT_EQ(with_unreadable.comforts().load_resume_point().size(), 1u);
    read_into_the_chapter(with_unreadable);
    with_unreadable.ticks(KeptResumePoint::ticks_between_writes);
    EXPECT_EQ(unreadable.writes_, 0) << "never written over";
}

// Lines that come faster than anyone reads (skipping) are kept at most
// twice a second, the last of them too; the chapter's end leaves nothing.
TEST(Resume, LinesInQuickSuccessionAreKeptTwiceASecondAndTheEndLeavesNothing) {
    MemorySaveStorage resume;
    HeadlessGame game = branching_game({.resume = &resume});
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    EXPECT_EQ(resume.writes_, 1);
    EXPECT_GT(game.runtime().quiet_ticks_ahead(), 0);
    EXPECT_LT(game.runtime().quiet_ticks_ahead(), KeptResumePoint::ticks_between_writes);
    game.ticks(KeptResumePoint::ticks_between_writes);
    EXPECT_EQ(resume.writes_, 2);
    EXPECT_EQ(read_resume_point(*resume.text_, "resume.ini").point->frame, 1);
    for (int press = 0; press < 12 && !game.last("save"); ++press) {
        game.tap(370, 280);
    }
    ASSERT_TRUE(game.last("save"));
    game.ticks(KeptResumePoint::ticks_between_writes);
    EXPECT_FALSE(read_resume_point(*resume.text_, "resume.ini").point);
}

}  // namespace
}  // namespace velune::testing
