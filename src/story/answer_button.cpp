/*
 * Shows one answer of a choice and turns a press on it into story state. Position and answer value
 * come from a fixed table, while the words are read from the store whenever they are needed, so
 * the store's choice text must be set before the button is used. Hit test, outline and sub-image
 * all ask AnswerPlate about that same text, which keeps them in step with each other.
 */
#include "story/answer_button.h"

#include <algorithm>
#include <array>

#include "core/store.h"
#include "engine/runtime.h"
#include "engine/text_layout.h"
#include "story/answer_plate.h"
#include "story/story_listener.h"

namespace velune {

namespace {

const std::array<AnswerButtonKind, 4> kinds{{
    {"button_choice_a", 370, 200, 0, &Store::choice_a},
    {"button_choice_b", 370, 280, 1, &Store::choice_b},
    {"button_choice_c", 370, 360, 2, &Store::choice_c},
    {"button_choice_d", 370, 440, 3, &Store::choice_d},
}};

}  // namespace

// The answer is the row index, so the order of the rows must agree with their answer values. A
// value outside 0 to 3 throws std::out_of_range.
const AnswerButtonKind& answer_button_kind(int answer) {
    return kinds.at(answer);
}

AnswerButton::AnswerButton(Store& store, int answer, StoryListener* listener)
    : ChoiceGroupMember(answer_button_kind(answer).name),
      store_(store),
      kind_(answer_button_kind(answer)),
      listener_(listener) {
    sprite = sprite_name;
}

void AnswerButton::on_create() {
    // Replaces the position given at creation, where the chapter passes its own.
    x = kind_.x;
    y = kind_.y;
}

const std::string& AnswerButton::text() const {
    return store_.*kind_.text;
}

std::string AnswerButton::spoken_name() const {
    std::string spoken = std::to_string(answer() + 1) + ": ";
    for (const char c : text()) {
        spoken += c == '#' ? ' ' : c;  // a line break in the drawn answer
    }
    return spoken;
}

void AnswerButton::on_press(double, double) {
    store_.last_answer = kind_.answer;
    store_.story_frame += 1;
    runtime().trace().event("answer").with("value", kind_.answer);
    if (listener_ != nullptr) {
        listener_->answer_chosen(kind_.answer, text());
    }
    // Comes last because this button belongs to the group: the store, the trace and the listener
    // are served while it still stands.
    destroy_choice_group(runtime());
}

bool AnswerButton::contains_point(double point_x, double point_y) const {
    if (!Object::contains_point(point_x, point_y)) {
        return false;
    }
    const auto shape = runtime().sprites().shape(sprite);
    return shape && AnswerPlate::covers(*shape, text(), point_x - x, point_y - y);
}

std::optional<ControlOutline> AnswerButton::control_outline() const {
    std::optional<Area> area = sprite_area();
    if (!area) {
        return std::nullopt;
    }
    // The bottom is pulled up to 48 below the top for one line or 72 for two; a sprite shorter
    // than that keeps its own bottom.
    area->bottom = std::min(area->bottom, area->top + AnswerPlate::plate_height(text()));
    return ControlOutline{*area, AnswerPlate::corner_radius};
}

void AnswerButton::on_draw(Canvas& canvas) {
    // Read over the picture, and out of sight with the box.
    const OnLayer over_the_picture(canvas, DrawLayer::text);
    image_index = AnswerPlate::sub_image_for(text());
    draw_self(canvas);
    draw_text(canvas, x, y, text());
}

void AnswerButton::draw_text(Canvas& canvas, double x, double y, std::string_view text) {
    const std::string shown = hash_to_line_breaks(text);
    // The black copy goes first, one pixel up and left, so that the coloured text lies over it and
    // leaves a dark edge.
    canvas.text(x - 76, y - 13, shown,
                TextStyle{CornerColours::flat(colours::black), 1, text_wrap_width, text_line_spacing});
    canvas.text(x - 75, y - 12, shown,
                TextStyle{CornerColours::standard(), 1, text_wrap_width, text_line_spacing});
}

}  // namespace velune
