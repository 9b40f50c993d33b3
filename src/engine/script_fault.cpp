#include "engine/script_fault.h"

#include "engine/utf8.h"

namespace velune {

std::string ScriptFault::to_string() const {
    // Faults quote what the file says, which may hold control characters.
    const std::string place = line > 0 ? file + ":" + std::to_string(line) : file;
    return printable(place + ": " + message);
}

void print_faults(std::ostream& out, const std::vector<ScriptFault>& faults) {
    for (const ScriptFault& fault : faults) {
        out << fault.to_string() << '\n';
    }
}

}  // namespace velune
