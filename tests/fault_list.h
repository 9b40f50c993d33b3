// The faults a reader found, printed as a writer sees them on the terminal
// (one `file:line: message` a line), for tests to compare as text.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/script_fault.h"

namespace velune::testing {

inline std::string faults_of(const std::vector<ScriptFault>& faults) {
    std::ostringstream all;
    print_faults(all, faults);
    return all.str();
}

}  // namespace velune::testing
