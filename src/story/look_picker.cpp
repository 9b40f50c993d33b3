/*
 * Lets the player step through the sub-images of a sprite and keeps the one on show in the store.
 * The confirm button reads the picker a last time, moves the story on and clears both away.
 */
#include "story/look_picker.h"

#include <cmath>

#include "core/store.h"
#include "engine/runtime.h"

namespace velune {

LookPicker::LookPicker(Store& store) : Object("player_look_choose"), store_(store) {
    sprite = "spr_player_look";
}

void LookPicker::on_create() {
    x = 200;
    y = 270;
    image_speed = 0;
    image_index = 0;
}

void LookPicker::on_press(double, double) {
    const int look = sub_image();
    // With four looks, 2 goes to 3 and 3 back to 0.
    image_index = look < sub_image_count() - 1 ? look + 1 : 0;
    store_.player_look = sub_image();
}

ConfirmLookButton::ConfirmLookButton(Store& store) : ChoiceGroupMember("button_confirm_look"), store_(store) {
    sprite = "spr_button_confirm_look";
}

void ConfirmLookButton::on_create() {
    x = 520;
    y = 300;
}

void ConfirmLookButton::on_press(double, double) {
    store_.story_frame += 1;
    const auto pickers = runtime().all<LookPicker>();
    if (!pickers.empty()) {
        // A picker that was never pressed has stored nothing yet, so its look is taken here.
        store_.player_look = pickers.front()->sub_image();
    }
    for (LookPicker* picker : pickers) {
        picker->destroy();
    }
    // Comes last, since the group includes this very button.
    destroy_choice_group(runtime());
}

void ConfirmLookButton::on_draw(Canvas& canvas) {
    draw_self(canvas);
    canvas.text(x + 3, y - 13, "Confirm", TextStyle{CornerColours::flat(colours::black), 1, 784, 24});
    canvas.text(x + 2, y - 12, "Confirm", TextStyle{CornerColours::standard(), 1, 784, 24});
}

}  // namespace velune
