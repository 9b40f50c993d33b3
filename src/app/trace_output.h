// Where a play's trace goes, as --trace names it: nowhere, the standard
// output ("-"), or a file opened for it. The window and the headless run
// open it alike.
#pragma once

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace velune {

class TraceOutput {
  public:
    // Opens what name says; false, once it has said so on stderr, when the
    // named file cannot be written. No name asks for no trace.
    bool open(const std::optional<std::string>& name);
    // The stream the trace goes to, or null when none was asked for.
    std::ostream* stream() const { return stream_; }

  private:
    std::ofstream file_;
    std::ostream* stream_ = nullptr;
};

}  // namespace velune
