// A line typed on a phone: the phone stands in the speaker's place after the
// portrait, which is drawn as ever, so what a chapter draws of the box, the
// portrait and the label is the same as for a line said aloud; and the phone
// shows the message's first words.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display_list.h"
#include "headless_game.h"
#include "story/message_plate.h"

namespace velune::testing {
namespace {

using Kind = DrawCommand::Kind;

// The frame that shows Chris's line, said aloud or typed.
std::vector<DrawCommand> frame_of_chris(bool typed) {
    HeadlessGame game({script_from_text(
        std::string("chapter: 2\nlabel: Chapter 02\ntitle: \"   Fair Test\"\n"
                    "music: bgm_possible\n\nstory bg=61: A line.\nChris") +
        (typed ? " typed" : "") + ": Out of the lawyers at last. Walking to the park now.\nend\nrestart\n")});
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    return game.frame().commands();
}

TEST(MessagePlate, StandsInTheSpeakersPlaceAfterTheDrawingOfALineSaidAloud) {
    const std::vector<DrawCommand> aloud = frame_of_chris(false);
    const std::vector<DrawCommand> typed = frame_of_chris(true);
    ASSERT_GT(typed.size(), aloud.size());
    // Everything a line said aloud draws comes first, unchanged: the box,
    // Chris's portrait (sub-image 0, at its point) and his label.
    EXPECT_TRUE(std::equal(aloud.begin(), aloud.end(), typed.begin()));
    const auto portrait = std::find_if(aloud.begin(), aloud.end(), [](const DrawCommand& c) {
        return c.kind == Kind::sprite && c.name == "spr_npc_chris";
    });
    ASSERT_NE(portrait, aloud.end());
    EXPECT_EQ(portrait->sub_image, 0);
    // Then the room's picture over the portrait's place, and the phone.
    const DrawCommand& room = typed[aloud.size()];
    EXPECT_EQ(room.kind, Kind::background_part);
    EXPECT_EQ(room.picture_id, 61);
    EXPECT_EQ(room.x1, 524);
    EXPECT_EQ(room.x2, 800);
    EXPECT_EQ(room.y1, 156);
    EXPECT_EQ(room.to_x, room.x1);
    EXPECT_EQ(room.to_y, room.y1);
    const bool shows_words = std::any_of(
        typed.begin() + static_cast<std::ptrdiff_t>(aloud.size()), typed.end(), [](const DrawCommand& c) {
            return c.kind == Kind::text && c.text.starts_with("Out of the lawyers");
        });
    EXPECT_TRUE(shows_words);
}

struct PreviewCase {
    const char* name;
    const char* message;
    const char* preview;
};

class MessagePreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(MessagePreview, KeepsWholeWordsUpToItsLength) {
    EXPECT_EQ(message_preview(GetParam().message, 20), GetParam().preview);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MessagePreview,
    ::testing::Values(
        PreviewCase{"short", "back monday", "back monday"},
        PreviewCase{"exactly_long_enough", "twenty characters!!!", "twenty characters!!!"},
        PreviewCase{"cut_at_a_word", "Out of the lawyers at last.", "Out of the lawyers\u2026"},
        PreviewCase{"punctuation_dropped", "Out of, the lawyers. At last", "Out of, the lawyers\u2026"},
        PreviewCase{"one_long_word", "Supercalifragilisticexpialidocious", "Supercalifragilistic\u2026"},
        PreviewCase{"characters_not_bytes", "Łódź café naïve déjà vu ok", "Łódź café naïve déjà\u2026"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
