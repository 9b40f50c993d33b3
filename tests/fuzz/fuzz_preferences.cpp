// Feeds the preferences reader and writer arbitrary files. Reading must never
// crash, must give every setting a value its row takes, and must name a line
// of the file in each fault. Writing the preferences read into the same file
// must give a file that reads back as the same preferences, and writing them
// again must leave it as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "comforts/preferences.h"
#include "fuzz_checks.h"

using velune::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lines = velune::fuzz::lines_of(text);
    const velune::PreferencesRead read = velune::read_preferences(text, "fuzz.ini");
    for (const velune::ScriptFault& fault : read.faults) {
        require(fault.file == "fuzz.ini");
        require(fault.line >= 1 && static_cast<std::size_t>(fault.line) <= lines);
    }
    for (const velune::SettingRow& row : velune::setting_rows) {
        const double value = read.preferences.value(row.setting);
        require(row.takes(value) || value == row.default_value);
    }

    const std::string written = velune::write_preferences(text, read.preferences);
    const velune::PreferencesRead again = velune::read_preferences(written, "fuzz.ini");
    require(again.preferences == read.preferences);
    require(velune::write_preferences(written, read.preferences) == written);
    return 0;
}
