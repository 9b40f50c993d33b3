/*
 * Puts controls into reading order by their sprite areas, and steps the focus through such a list,
 * wrapping round at both ends. The step takes its list as already ordered and holds no state of
 * its own.
 */
#include "engine/control_focus.h"

#include <algorithm>

namespace velune {

std::vector<Object*> in_reading_order(const std::vector<Object*>& controls) {
    struct Placed {
        Object* control;
        Area area;
    };
    std::vector<Placed> placed;
    for (Object* control : controls) {
        // A control without a sprite area has no place on screen and is left out.
        if (const auto area = control->sprite_area()) {
            placed.push_back({control, *area});
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.area.top < b.area.top; });
    // Cut the column into rows, then read each row from the left.
    std::vector<Object*> ordered;
    for (std::size_t row_start = 0; row_start < placed.size();) {
        const Area& first = placed[row_start].area;
        std::size_t row_end = row_start + 1;
        // The topmost control sets the row's limit: if it spans 100 to 140, a centre at 130 joins
        // the row and one at 140 starts the next.
        while (row_end < placed.size() && placed[row_end].area.centre_y() < first.bottom) {
            ++row_end;
        }
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(row_start),
                         placed.begin() + static_cast<std::ptrdiff_t>(row_end),
                         [](const Placed& a, const Placed& b) { return a.area.left < b.area.left; });
        for (std::size_t index = row_start; index < row_end; ++index) {
            ordered.push_back(placed[index].control);
        }
        row_start = row_end;
    }
    return ordered;
}

Object* step_focus(const std::vector<Object*>& ordered, const Object* focused, FocusStep step) {
    if (ordered.empty()) {
        return nullptr;
    }
    const auto found = std::find(ordered.begin(), ordered.end(), focused);
    // Also the case when nothing is focused: enter from the end that the step comes from.
    if (found == ordered.end()) {
        return step == FocusStep::next ? ordered.front() : ordered.back();
    }
    const auto index = static_cast<std::size_t>(found - ordered.begin());
    const std::size_t count = ordered.size();
    // Adding count first keeps the unsigned index from going below zero: of three, previous from 0
    // gives 2.
    return ordered[step == FocusStep::next ? (index + 1) % count : (index + count - 1) % count];
}

}  // namespace velune
