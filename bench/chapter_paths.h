// Playing every path of every chapter headless: each chapter from its card
// to its end once for every combination of answers to its choices, tapping
// beside the buttons to move on and on the button of the path's answer when
// a choice stands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velune::bench {

struct PathsPlayed {
    int paths = 0;
    std::int64_t ticks = 0;
    std::vector<std::string> faults;  // a path that did not reach its chapter's end
};

PathsPlayed play_every_path_of_every_chapter();

}  // namespace velune::bench
