#include "engine/script_fault.h"

namespace velune {

std::string ScriptFault::to_string() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

void print_faults(std::ostream& out, const std::vector<ScriptFault>& faults) {
    for (const ScriptFault& fault : faults) {
        out << fault.to_string() << '\n';
    }
}

}  // namespace velune
