// Small helpers for writing JSON text: string escaping and the shortest exact
// form of a number. Used by the trace, the draw trace and `inspect --json`.
#pragma once

#include <string>
#include <string_view>

namespace velune::json {

// The string as a quoted JSON string, with control characters escaped and
// every byte that is not part of valid UTF-8 written as U+FFFD, the
// replacement character, so that the output is always valid JSON text.
std::string quote(std::string_view text);
// The shortest decimal text that reads back as exactly this number; whole
// numbers print without a fraction. Non-finite numbers print as null.
std::string number(double value);

}  // namespace velune::json
