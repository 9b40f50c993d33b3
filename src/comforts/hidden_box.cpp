/*
 * Swallows presses, keys, pad buttons and wheel notches, closing on each that is no repeat, and
 * passes other input on.
 */
#include "comforts/hidden_box.h"

namespace velune {

Fate HiddenBox::take(const PlayerInput& input, PanelHost& host) {
    switch (input.kind()) {
        case InputEvent::Kind::press:
        case InputEvent::Kind::key_down:
        case InputEvent::Kind::pad_button:
        case InputEvent::Kind::wheel:
            // A key still held must not bring the box straight back.
            if (!input.repeats()) {
                host.close(*this);
            }
            return Fate::taken;
        default:
            return Fate::passed;
    }
}

}  // namespace velune
