// Whether SDL_image's SVG rasteriser (nanosvg) can finish a picture, worked
// out before it is asked to. Its work has no bound of its own: a stroke
// dashed every 0.00001 units is cut into dashes one after another, billions
// of them, and where a dash is shorter than the float the rasteriser walks
// with can tell apart (a dash of one pixel a billion pixels from the origin)
// it never moves on at all; each shape also costs a pass over every row of
// the picture, and a stroke wide as a city a round join of millions of edges.
//
// So the SVG is read the way nanosvg reads it (the same simple tags, the
// same transforms, paths, shapes and units, at the size asked for) and its
// work counted from above: the rows each shape's fill and stroke sweep, the
// points its curves are flattened into, the edges of its stroke's joins and
// caps, and, should any stroke anywhere be dashed, every shape cut into the
// file's finest dashes. A picture whose count passes the budget, or whose
// dashes are too fine to move on by, is refused with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velune {

// A little more than the game's largest picture costs at the largest size
// it is drawn at, several times over: some seconds of a rasteriser's work.
inline constexpr double svg_work_budget = 2e12;

// Why the picture cannot be rasterised at width x height in reasonable
// time and memory, or nothing when it can.
std::optional<std::string> svg_work_fault(std::string_view svg, int width, int height,
                                          double budget = svg_work_budget);

}  // namespace velune
