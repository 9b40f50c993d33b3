/*
 * Opens no window: it reports that on stderr and returns 1.
 */
#include <iostream>

#include "app/window_session.h"

namespace velune {

int run_window(const CommandLine&) {
    std::cerr << "velune: this build cannot open a window yet; try --headless\n";
    return 1;
}

}  // namespace velune
