/*
 * Compares two command lists index by index and grows one rectangle over the old and new areas of
 * each pair that differs.
 */
#include "platform/sdl/changed_area.h"

namespace velune {

std::optional<SDL_Rect> changed_area(const std::vector<DrawCommand>& on_screen,
                                     const std::vector<DrawCommand>& next, const CommandArea& area_of) {
    if (on_screen.size() != next.size()) {
        return std::nullopt;
    }
    SDL_Rect changed{0, 0, 0, 0};
    const auto add = [&](const DrawCommand& command) {
        const std::optional<SDL_Rect> area = area_of(command);
        if (!area) {
            return false;
        }
        // An empty start is replaced, not joined: areas spanning x 10 to 20 and 30 to 50 give 10
        // to 50.
        if (SDL_RectEmpty(&changed)) {
            changed = *area;
        } else if (!SDL_RectEmpty(&*area)) {
            SDL_UnionRect(&changed, &*area, &changed);
        }
        return true;
    };
    for (std::size_t index = 0; index < next.size(); ++index) {
        // Both places count, so a command that moved is also cleared from where it was.
        if (on_screen[index] != next[index] && (!add(on_screen[index]) || !add(next[index]))) {
            return std::nullopt;
        }
    }
    return changed;
}

}  // namespace velune
