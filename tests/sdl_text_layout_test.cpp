// Breaking text into lines measured with the dialogue font itself, as the
// window measures it; every line of the story inside its area at every size
// of the window; and the settings' sample of the box laid out by it.
#include <gtest/gtest.h>

#include "comforts/panel_style.h"
#include "comforts/settings_panel.h"
#include "engine/display_list.h"
#include "engine/text_layout.h"
#include "headless_game.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sdl/sdl_wrapped_text_cache.h"
#include "story/answer_button.h"
#include "story/answer_plate.h"
#include "story/story_drawing.h"

namespace velune {
namespace {

// With the dialogue font: a long line of the story breaks into lines that
// each fit 775 pixels, and joined up again they are the line.
TEST(WrapTextWithTheDialogueFont, EveryLineFitsAndNothingIsLost) {
    std::string error;
    const auto libraries = SdlLibraries::start(0, error);
    ASSERT_TRUE(libraries) << error;
    FontBook fonts(testing::real_catalogue());
    const auto measure = [&](std::string_view text) { return fonts.measure("font_dialogue", text); };
    const std::string line =
        "Marelle turned a slow circle. Her own office. Her own door. She had to press her lips together to "
        "stop "
        "herself grinning like a child, and then she laughed anyway, because nobody was there to see it.";
    ASSERT_GT(measure(line), 775);
    const std::vector<std::string> lines = wrap_text(line, 775, measure);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& piece : lines) {
        EXPECT_LE(measure(piece), 775) << piece;
        joined += (joined.empty() ? "" : " ") + piece;
    }
    EXPECT_EQ(joined, line);
    // Each line is as full as it can be: the next word would not have fitted.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string next_word = lines[i + 1].substr(0, lines[i + 1].find(' '));
        EXPECT_GT(measure(lines[i] + " " + next_word), 775) << lines[i];
    }
}

// Every line, question and answer of the sixteen chapters, at the sizes a
// window or a screen draws the room at: each breaks where it breaks in the
// room's own pixels, and each line ends inside its area (the box's text
// area, or the answer's room on its plate), though a font opened larger is
// never exactly that many times as wide.
TEST(TheStorysTextAtEverySize, BreaksAsInTheRoomAndStaysInsideItsArea) {
    std::string error;
    const auto libraries = SdlLibraries::start(0, error);
    ASSERT_TRUE(libraries) << error;
    FontBook fonts(testing::real_catalogue());
    std::vector<ScriptFault> faults;
    const ScriptLibrary library =
        ScriptLibrary::load(testing::source_path("content/chapters"),
                            testing::script_vocabulary(testing::real_catalogue()), faults);
    ASSERT_TRUE(faults.empty());
    // Each text as the box and an answer button write it, with where its lines must end, in room pixels.
    struct Shown {
        DrawCommand command;
        double right_edge;
    };
    std::vector<Shown> shown;
    const auto plate = testing::real_catalogue().sprite(AnswerPlate::sprite)->shape;
    for (int number = 1; number <= ScriptLibrary::chapter_count; ++number) {
        for (const ScriptEntry& entry : library.chapter(number)->entries) {
            DisplayList frame;
            draw_dialogue_text(frame, entry.line);
            for (const std::string& answer : entry.options) {
                AnswerButton::draw_text(frame, 370, 200, answer);
            }
            for (const DrawCommand& command : frame.commands()) {
                const bool answer = command.x1 != dialogue_text_x;
                shown.push_back({command, answer ? command.x1 + AnswerPlate::text_room(plate) +
                                                       AnswerPlate::text_padding / 2
                                                 : dialogue_text_x + dialogue_wrap_width});
            }
        }
    }
    ASSERT_GT(shown.size(), 800u);
    for (const double scale : {1.0, 1.25, 1.28, 1.5, 1.6, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE("at " + std::to_string(scale) + "x");
        WrappedTextCache cache;
        std::vector<std::string> outside;
        for (const Shown& text : shown) {
            const DrawCommand& command = text.command;
            const auto measure = [&](std::string_view piece) { return fonts.measure(command.name, piece); };
            const WrappedText& wrapped = cache.wrapped(command, fonts, scale);
            ASSERT_EQ(wrapped.lines, wrap_text(command.text, command.wrap_width, measure)) << command.text;
            for (const std::optional<int> width : wrapped.widths) {
                if (text_left(command, scale) + width.value_or(0) > text.right_edge * scale) {
                    outside.push_back(command.text);
                }
            }
            if (scale == 1.0) {
                EXPECT_EQ(wrapped.pixel_size, fonts.pixel_size(command.name, 1)) << command.text;
            }
            cache.end_frame();
        }
        EXPECT_EQ(outside.size(), 0u) << "the first: " << (outside.empty() ? "" : outside.front());
    }
}

bool overlap(const Area& a, const Area& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The settings' sample of the box hides nothing the player reads or presses,
// with the full-screen row or without it, and its line fits the two rows of
// its box.
TEST(TheSettingsBoxSample, CoversNoControlAndNoLabelAndItsLineFitsItsBox) {
    SdlTextMetrics metrics(testing::real_catalogue());
    for (const bool full_screen : {false, true}) {
        SCOPED_TRACE(full_screen ? "with the full-screen row" : "without it");
        SettingsPanel panel(metrics);
        SettingValues values;
        values.offers_full_screen = full_screen;
        panel.open(values);
        for (std::size_t i = 0; i < panel.controls().size(); ++i) {
            if (panel.controls()[i].setting == Setting::box_opacity) {
                panel.focus(i);
            }
        }
        ASSERT_TRUE(panel.previews_box());
        const Area sample = panel.box_preview();
        EXPECT_GE(sample.top, panel_rule_y);
        EXPECT_LE(sample.bottom, panel_bottom - panel_margin);
        for (const SettingsControl& control : panel.controls()) {
            EXPECT_FALSE(overlap(sample, control.area));
        }
        DisplayList frame;
        panel.draw(frame, 61);
        int labels = 0;
        int sample_lines = 0;
        for (const DrawCommand& command : frame.commands()) {
            if (command.kind != DrawCommand::Kind::text) {
                continue;
            }
            if (command.x1 == SettingsPanel::label_x && command.y1 > panel_rule_y) {
                ++labels;
                const Area label{command.x1, command.y1,
                                 command.x1 + metrics.width(command.name, command.text),
                                 command.y1 + dialogue_line_spacing};
                EXPECT_FALSE(overlap(sample, label)) << command.text;
            } else if (sample_lines == 0 && command.x1 > sample.left && command.x1 < sample.right) {
                const auto measure = [&](std::string_view text) { return metrics.width(command.name, text); };
                sample_lines = static_cast<int>(wrap_text(command.text, command.wrap_width, measure).size());
                EXPECT_LE(command.y1 + sample_lines * dialogue_line_spacing,
                          sample.top + SettingsPanel::preview_box_height)
                    << command.text;
            }
        }
        EXPECT_EQ(labels, 7) << "one at the left of each row";
        EXPECT_GT(sample_lines, 0);
    }
}

// Every label of the settings ends before the control on its right, with
// the rows one under the other and with the switches two to a row.
TEST(TheSettingsLabels, EndBeforeTheControlBesideThem) {
    SdlTextMetrics metrics(testing::real_catalogue());
    for (const bool crowded : {false, true}) {
        SCOPED_TRACE(crowded ? "two switches to a row" : "one row each");
        SettingsPanel panel(metrics);
        SettingValues values;
        values.offers_full_screen = crowded;
        values.offers_scene_dissolve = crowded;
        panel.open(values);
        DisplayList frame;
        panel.draw(frame);
        int labels = 0;
        for (const DrawCommand& command : frame.commands()) {
            if (command.kind != DrawCommand::Kind::text || command.y1 < panel_rule_y ||
                (command.x1 != SettingsPanel::label_x && command.x1 != SettingsPanel::second_label_x)) {
                continue;
            }
            ++labels;
            const double right = command.x1 + metrics.width(command.name, command.text);
            double nearest = panel_right;
            for (const SettingsControl& control : panel.controls()) {
                if (control.area.top <= command.y1 && command.y1 <= control.area.bottom &&
                    control.area.left >= command.x1) {
                    nearest = std::min(nearest, control.area.left);
                }
            }
            EXPECT_LE(right + 8, nearest) << command.text;
        }
        EXPECT_EQ(labels, crowded ? 9 : 7);
    }
}

}  // namespace
}  // namespace velune
