// Drawing only what changed: a tick whose display list equals the one on the
// screen is not presented again, a changed one is, and so is any tick after
// the window lost its pixels.
#include <gtest/gtest.h>

#include "platform/sdl/presented_frame.h"

namespace velune {
namespace {

DisplayList line_frame(const std::string& line, double box_opacity) {
    DisplayList list("font_dialogue");
    list.background(61);
    list.set_draw_opacity(box_opacity);
    list.round_rectangle(1, 1, 799, 124, colours::blue, false);
    list.text(16, 24, line, TextStyle{});
    return list;
}

TEST(PresentedFrame, TheFirstFrameIsAlwaysPresented) {
    const PresentedFrame presented;
    EXPECT_TRUE(presented.needs_presenting({}));
    EXPECT_TRUE(presented.needs_presenting(line_frame("A line.", 0.75).commands()));
}

TEST(PresentedFrame, AStandingFrameIsPresentedOnceAndAnyChangeAgain) {
    PresentedFrame presented;
    const DisplayList standing = line_frame("A line.", 0.75);
    presented.presented(standing.commands());
    EXPECT_FALSE(presented.needs_presenting(line_frame("A line.", 0.75).commands()));
    EXPECT_TRUE(presented.needs_presenting(line_frame("The next line.", 0.75).commands()));
    EXPECT_TRUE(presented.needs_presenting(line_frame("A line.", 0.74).commands()));
    DisplayList one_more = line_frame("A line.", 0.75);
    one_more.sprite(SpriteDraw{"spr_npc_chris", 0, 664, 336});
    EXPECT_TRUE(presented.needs_presenting(one_more.commands()));
}

TEST(PresentedFrame, AfterTheWindowLostItsPixelsTheSameFrameIsPresentedAgainOnce) {
    PresentedFrame presented;
    const DisplayList standing = line_frame("A line.", 0.75);
    presented.presented(standing.commands());
    presented.invalidate();
    EXPECT_TRUE(presented.needs_presenting(standing.commands()));
    presented.presented(standing.commands());
    EXPECT_FALSE(presented.needs_presenting(standing.commands()));
}

}  // namespace
}  // namespace velune
