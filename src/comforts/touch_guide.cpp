#include "comforts/touch_guide.h"

namespace velune {

const std::vector<TouchGuideRow>& touch_guide() {
    static const std::vector<TouchGuideRow> guide = [] {
        std::vector<TouchGuideRow> rows{{std::nullopt, "Tap", "the next line, or the answer tapped"}};
        const auto icon = [&rows](BarControl control, std::string_view does) {
            rows.push_back(TouchGuideRow{control, ControlBar::label_of(control), does});
        };
        icon(BarControl::history, "what was read: drag to scroll, tap to close");
        icon(BarControl::auto_forward, "auto-forward on or off");
        icon(BarControl::skip, "skip on through what was read before");
        icon(BarControl::voice, "self-voicing on or off");
        icon(BarControl::sound, "sound on or off");
        icon(BarControl::help, "this help");
        rows.push_back({std::nullopt, "Hide box, above", "hide the box to see the picture"});
        rows.push_back({std::nullopt, "Settings, above", "volumes, pauses, voice, screen"});
        return rows;
    }();
    return guide;
}

}  // namespace velune
