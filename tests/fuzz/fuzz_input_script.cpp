// Feeds the reader of headless input files arbitrary text. It must never crash,
// and everything it schedules must be an event the runtime can deliver: ticks
// from 1, finite points, key codes from 1 to 255 (or Shift+Tab's), the pad's
// own buttons; and a fault for every line it could not take.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/input_script.h"
#include "fuzz_checks.h"

using velune::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velune::InputScriptResult result = velune::read_input_script(text, "fuzz.input");
    const std::size_t lines = velune::fuzz::lines_of(text);
    for (const velune::ScriptFault& fault : result.faults) {
        require(fault.line >= 1 && static_cast<std::size_t>(fault.line) <= lines);
        require(fault.file == "fuzz.input");
    }
    for (const auto& [tick, events] : result.schedule) {
        require(tick >= 1);
        require(!events.empty());
        for (const velune::InputEvent& event : events) {
            if (event.kind == velune::InputEvent::Kind::key_down ||
                event.kind == velune::InputEvent::Kind::key_up) {
                require((event.key >= 1 && event.key <= 255) || event.key == velune::keys::back_tab);
            } else if (event.kind == velune::InputEvent::Kind::pad_button) {
                require(event.key >= velune::pad_buttons::a && event.key <= velune::pad_buttons::last);
            } else {
                require(std::isfinite(event.x) && std::isfinite(event.y) && std::isfinite(event.wheel_y));
            }
        }
    }
    return 0;
}
