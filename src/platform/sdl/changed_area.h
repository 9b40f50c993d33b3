// Where the next frame differs from the one on the screen, so that a window
// that keeps its pixels between frames redraws and presents only that part
// of its output: the smallest rectangle holding what each command that
// changed covered in the frame on the screen and covers in the next.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/display_list.h"

namespace velune {

// The output pixels a command can touch, or nothing when that is not known
// without drawing it.
using CommandArea = std::function<std::optional<SDL_Rect>(const DrawCommand&)>;

// Nothing when the whole output must be drawn again: the two lists differ in
// length, or a command that changed has no known area. An empty rectangle
// when they are the same.
std::optional<SDL_Rect> changed_area(const std::vector<DrawCommand>& on_screen,
                                     const std::vector<DrawCommand>& next, const CommandArea& area_of);

}  // namespace velune
