// Feeds the reader of read_lines.txt arbitrary files. It must never crash,
// must keep no more than its most, must name a line of the file in each
// fault, and what it kept must be written as a file that reads back whole,
// without a fault, and is written again the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "comforts/read_lines.h"
#include "fuzz_checks.h"

using velune::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lines = velune::fuzz::lines_of(text);
    velune::ReadLines read;
    for (const velune::ScriptFault& fault : read.take(text, "fuzz.txt")) {
        require(fault.file == "fuzz.txt");
        require(fault.line >= 1 && static_cast<std::size_t>(fault.line) <= lines);
    }
    require(read.size() <= velune::ReadLines::most_kept);

    const std::string written = read.to_text();
    velune::ReadLines again;
    require(again.take(written, "fuzz.txt").empty());
    require(again.size() == read.size());
    require(again.to_text() == written);
    return 0;
}
