/*
 * Adds ahead_ to the page's millisecond clock, so a sleep only makes ahead_ grow: at 5 ms,
 * sleeping until 16 ms adds 11 ms, and a time already past adds nothing.
 */
#include "platform/web/browser_clock.h"

#include <emscripten.h>

namespace velune {

std::chrono::nanoseconds BrowserClock::now() const {
    const double milliseconds = emscripten_get_now();
    return std::chrono::nanoseconds(static_cast<std::int64_t>(milliseconds * 1e6)) + ahead_;
}

Wake BrowserClock::sleep_until(std::chrono::nanoseconds time) {
    const std::chrono::nanoseconds current = now();
    if (time > current) {
        ahead_ += time - current;
    }
    return Wake::on_time;
}

}  // namespace velune
