// The answer buttons `button_choice_a` to `button_choice_d`: one family that
// differs only in position, answer value and the answer text it shows. A
// press on one records its answer in `last_answer`, moves the story on by one
// frame and removes the whole choice group. Each stands on the plate of
// `AnswerPlate`, one line or two tall as its answer needs.
#pragma once

#include <optional>
#include <string>

#include "story/choice_group.h"

namespace velune {

class Store;
class StoryListener;

struct AnswerButtonKind {
    const char* name;
    double x;
    double y;
    int answer;
    std::string Store::*text;
};

const AnswerButtonKind& answer_button_kind(int answer);

class AnswerButton final : public ChoiceGroupMember {
  public:
    // The listener, if any, hears the answer when it is pressed.
    AnswerButton(Store& store, int answer, StoryListener* listener = nullptr);

    void on_create() override;
    void on_press(double x, double y) override;
    void on_draw(Canvas& canvas) override;
    // A press counts on the plate that is drawn, not on the clear part of the
    // sprite below a one-line plate.
    bool contains_point(double x, double y) const override;
    // Lit round the plate that is drawn, not round the whole sprite.
    std::optional<ControlOutline> control_outline() const override;

    int answer() const { return kind_.answer; }
    const std::string& text() const;
    // "2: Tidepool", as the question numbers its answers aloud.
    std::string spoken_name() const override;

    // The answer's text as the button standing at (x, y) draws it over its
    // plate, in the canvas's current font.
    static void draw_text(Canvas& canvas, double x, double y, std::string_view text);

    static constexpr int default_depth = -10;
    static constexpr std::string_view sprite_name = "spr_button_choice";
    static constexpr double text_wrap_width = 784;
    static constexpr double text_line_spacing = 24;

  private:
    Store& store_;
    const AnswerButtonKind& kind_;
    StoryListener* listener_;
};

}  // namespace velune
