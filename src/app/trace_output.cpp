/*
 * Chooses the stream a trace is written to; the pointer stays null when no trace is asked for or
 * the file cannot be opened.
 */
#include "app/trace_output.h"

#include <iostream>

namespace velune {

bool TraceOutput::open(const std::optional<std::string>& name) {
    if (!name) {
        return true;
    }
    if (*name == "-") {
        stream_ = &std::cout;
        return true;
    }
    file_.open(*name);
    if (!file_) {
        std::cerr << "velune: cannot write the trace " << *name << '\n';
        return false;
    }
    stream_ = &file_;
    return true;
}

}  // namespace velune
