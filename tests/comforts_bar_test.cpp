// The control bar in the letterbox: where its icons stand, that a press on
// one is no press on the room, and the badge that stands in the room's corner
// when there is no bar.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "comforts/control_bar.h"
#include "core/store.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

TEST(ControlBar, StandsInTheRightBarWithSixFingerSizedIconsApart) {
    ControlBar bar;
    bar.set_letterbox(wide_screen());
    ASSERT_TRUE(bar.shown());
    const auto& buttons = bar.buttons();
    ASSERT_EQ(buttons.size(), 6u);
    const Letterbox screen = wide_screen();
    const RoomArea& right = screen.bars[1];
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const RoomArea& area = buttons[i].area;
        EXPECT_GE(area.width, wide_screen().finger_size - 1e-9);
        EXPECT_GE(area.x, right.x);
        EXPECT_LE(area.x + area.width, right.x + right.width);
        EXPECT_GE(area.y, right.y);
        EXPECT_LE(area.y + area.height, right.y + right.height);
        if (i > 0) {
            EXPECT_GT(area.y, buttons[i - 1].area.y + buttons[i - 1].area.height) << "icons overlap";
        }
    }
    EXPECT_EQ(bar.control_at(buttons[2].area.x + 1, buttons[2].area.y + 1), BarControl::skip);
    EXPECT_FALSE(bar.control_at(400, 240));
}

// A phone held sideways, 2400 x 1080 at 400 dots an inch: the room at 2.25,
// bars 300 pixels wide, a finger of 9 mm 142 pixels, too tall a column for
// six icons and the badges in one bar.
Letterbox phone_held_sideways() {
    const double scale = 1080.0 / 480;
    const double bar = 300 / scale;
    return Letterbox{{RoomArea{-bar, 0, bar, 480}, RoomArea{800, 0, bar, 480}}, 9 / 25.4 * 400 / scale};
}

TEST(ControlBar, OnAPhoneHeldSidewaysTheIconsShareBothBarsLevelWithEachOther) {
    ControlBar bar;
    const Letterbox phone = phone_held_sideways();
    bar.set_letterbox(phone);
    ASSERT_TRUE(bar.shown());
    const auto& buttons = bar.buttons();
    ASSERT_EQ(buttons.size(), 6u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const RoomArea& area = buttons[i].area;
        const RoomArea& side = phone.bars[i < 3 ? 0 : 1];
        EXPECT_EQ(buttons[i].control, ControlBar::order[i]);
        EXPECT_GE(area.width, phone.finger_size - 1e-9);
        EXPECT_GE(area.x, side.x);
        EXPECT_LE(area.x + area.width, side.x + side.width);
        EXPECT_GE(area.y, side.y);
        EXPECT_LE(area.y + area.height, side.y + side.height);
        if (i % 3 > 0) {
            EXPECT_GT(area.y, buttons[i - 1].area.y + buttons[i - 1].area.height) << "icons overlap";
        }
        if (i >= 3) {
            EXPECT_EQ(area.y, buttons[i - 3].area.y) << "the two sides are not level";
        }
    }
    EXPECT_EQ(bar.control_at(buttons[0].area.x + 1, buttons[0].area.y + 1), BarControl::history);
    // The badges stand under the icons of the bar after the room.
    DisplayList canvas;
    canvas.begin_tick();
    BarState state;
    state.auto_forward = true;
    bar.draw(canvas, state);
    int badges = 0;
    for (const DrawCommand& command : canvas.commands()) {
        if (command.kind == DrawCommand::Kind::sprite && command.name == ControlBar::badge_sprite) {
            ++badges;
            EXPECT_GT(command.x1, 800);
            EXPECT_GT(command.y1, buttons[5].area.y + buttons[5].area.height);
            EXPECT_LT(command.y1, 480);
        }
    }
    EXPECT_EQ(badges, 1);
}

TEST(ControlBar, IsHiddenWithoutBarsOrWithBarsTooThinForAFinger) {
    ControlBar bar;
    bar.set_letterbox(Letterbox{});
    EXPECT_FALSE(bar.shown());
    Letterbox thin = wide_screen();
    thin.finger_size = thin.bars[1].width;
    bar.set_letterbox(thin);
    EXPECT_FALSE(bar.shown());
}

TEST(ControlBar, APressOnAnIconIsNoPressOnTheRoomAndAPressBesideItStillIs) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.comforts().set_letterbox(wide_screen());
    game.start("rm_chapter", 2);
    game.tap();
    const std::size_t steps = game.records("step").size();
    const RoomArea voice = game.comforts().bar().buttons()[3].area;
    game.tap(voice.x + voice.width / 2, voice.y + voice.height / 2);
    EXPECT_TRUE(game.comforts().voice_on());
    EXPECT_EQ(game.records("step").size(), steps);
    const RoomArea help = game.comforts().bar().buttons()[5].area;
    game.tap(help.x + help.width / 2, help.y + help.height / 2);
    EXPECT_TRUE(game.comforts().help_open());
    game.tap(help.x + help.width / 2, help.y + help.height / 2);  // any press closes the help, and only that
    EXPECT_FALSE(game.comforts().help_open());
    EXPECT_EQ(game.records("step").size(), steps);
    game.tap(820, 470);  // in the bar, on no icon: a press as before
    EXPECT_EQ(game.records("step").size(), steps + 1);
    // The bar's skip control runs to the choice and lets go there.
    const RoomArea skip = game.comforts().bar().buttons()[2].area;
    game.tap(skip.x + 1, skip.y + 1);
    game.ticks(40);
    EXPECT_EQ(answers_standing(game).size(), 3u);
    EXPECT_FALSE(game.comforts().skip().on());
}

// The label the bar draws beside the room this tick, if any.
std::optional<std::string> bar_label(HeadlessGame& game) {
    DisplayList letterbox;
    letterbox.begin_tick();
    game.comforts().draw_bar(letterbox);
    for (const DrawCommand& command : letterbox.commands()) {
        if (command.kind == DrawCommand::Kind::text) {
            return command.text;
        }
    }
    return std::nullopt;
}

InputEvent by_finger(InputEvent event) {
    event.by_touch = true;
    return event;
}

TEST(ControlBar, ThePointerRestingOnAnIconNamesIt) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.comforts().set_letterbox(wide_screen());
    game.start("rm_chapter", 2);
    game.tap();
    const RoomArea skip = game.comforts().bar().buttons()[2].area;
    game.tick({InputEvent::motion(skip.x + 2, skip.y + 2)});
    EXPECT_EQ(bar_label(game), "Skip");
    game.ticks(2);
    EXPECT_EQ(bar_label(game), "Skip") << "the label stays while the pointer does";
    game.tick({InputEvent::motion(400, 300)});
    EXPECT_EQ(bar_label(game), std::nullopt);
    game.tick({by_finger(InputEvent::motion(skip.x + 2, skip.y + 2))});
    EXPECT_EQ(bar_label(game), std::nullopt) << "a finger's drag leaves no pointer to name an icon";
    EXPECT_FALSE(game.comforts().skip().on());
}

// A finger acts as it lifts from the icon it went down on; held half a second
// it names the icon instead, and lifted then does nothing. A click still acts
// as it goes down.
TEST(ControlBar, AFingerHeldOnAnIconNamesItAndAShortTapActs) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.comforts().set_letterbox(wide_screen());
    game.start("rm_chapter", 2);
    game.tap();
    const std::size_t steps = game.records("step").size();
    const RoomArea voice = game.comforts().bar().buttons()[3].area;
    const double x = voice.x + voice.width / 2;
    const double y = voice.y + voice.height / 2;

    game.tick({by_finger(InputEvent::press(x, y))});
    EXPECT_FALSE(game.comforts().voice_on()) << "acted before the finger lifted";
    game.ticks(5);
    game.tick({by_finger(InputEvent::release(x, y))});
    EXPECT_TRUE(game.comforts().voice_on());

    game.tick({by_finger(InputEvent::press(x, y))});
    game.ticks(ControlBar::long_press_ticks - 2);
    EXPECT_EQ(bar_label(game), std::nullopt);
    EXPECT_GT(game.comforts().quiet_ticks_ahead(), 0);
    EXPECT_LE(game.comforts().quiet_ticks_ahead(), 2) << "the loop would sleep past the label";
    game.ticks(2);
    EXPECT_EQ(bar_label(game), "Voice");
    game.tick({by_finger(InputEvent::release(x, y))});
    EXPECT_TRUE(game.comforts().voice_on()) << "a hold that named the icon switched it";
    EXPECT_EQ(bar_label(game), std::nullopt);

    game.tick({by_finger(InputEvent::press(x, y))});
    game.tick({by_finger(InputEvent::release(400, 300))});  // slid off the icon: nothing
    EXPECT_TRUE(game.comforts().voice_on());

    game.tick({InputEvent::press(x, y)});  // the mouse
    EXPECT_FALSE(game.comforts().voice_on());
    game.tick({InputEvent::release(x, y)});
    EXPECT_FALSE(game.comforts().voice_on());
    EXPECT_EQ(game.records("step").size(), steps) << "a press on the bar moved the story";
}

TEST(ControlBar, WithoutABarTheBadgeStandsInTheCornerClearOfTheDialogueBox) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    game.tap();
    game.key(keys::a);
    game.tick({InputEvent::key_down(keys::left_ctrl)});
    int badges = 0;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::sprite && command.name == ControlBar::badge_sprite) {
            ++badges;
            EXPECT_GT(command.y1 - ControlBar::badge_art_height / 2, 124) << "over the dialogue box";
            EXPECT_LE(command.x1 + ControlBar::badge_art_width / 2, 800);
            EXPECT_LE(command.y1 + ControlBar::badge_art_height / 2, 480);
        }
    }
    EXPECT_EQ(badges, 2);
}

}  // namespace
}  // namespace velune::testing
