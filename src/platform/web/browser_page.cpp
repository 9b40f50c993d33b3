/*
 * Carries the game's requests to the page by calling functions and setting fields on its Module
 * object. Each public function wraps one EM_JS body and turns C++ types into what JavaScript can
 * take: C strings, doubles and 0 or 1 for a bool.
 */
#include "platform/web/browser_page.h"

#include <emscripten.h>

#include <string>

namespace velune::browser_page {

namespace {

// The page's functions, on its Module object. (The preprocessor reads these
// bodies as C++ tokens, and clang-format would format them as C++.)
// clang-format off
EM_JS(void, page_store_save_folder, (), { Module.velunePersist(); });
// UTF8ToString makes a JavaScript string of its own, so the page may keep it after the C++ text is
// gone.
EM_JS(void, page_open_link, (const char* address), { Module.veluneOpenLink(UTF8ToString(address)); });
EM_JS(void, page_say_ready, (), { Module.veluneReady = true; });
EM_JS(void, page_show_closing_page, (), { Module.veluneEnded(); });
EM_JS(void, page_show_failure, (const char* reason), { Module.veluneFailed(UTF8ToString(reason)); });
EM_JS(void, page_count_ticks, (double ticks), { Module.veluneTicks = ticks; });
EM_JS(void, page_first_frame_shown, (), {
    if (!Module.veluneFirstFrame) {
        // The time is in milliseconds, and being set it also marks the call as done: later calls
        // change nothing.
        Module.veluneFirstFrame = performance.now();
        Module.veluneFirstFrameShown();
    }
});
EM_JS(int, page_wants_trace, (), { return Module.veluneTrace ? 1 : 0; });
EM_JS(int, page_reduced_motion, (), { return matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; });
// clang-format on

}  // namespace

void store_save_folder() {
    page_store_save_folder();
}

void open_in_new_tab(std::string_view address) {
    // A string_view need not end in a null, so it is copied; the copy lasts until the call
    // returns.
    page_open_link(std::string(address).c_str());
}

void say_ready() {
    page_say_ready();
}

void show_closing_page() {
    page_show_closing_page();
}

void show_failure(const std::string& reason) {
    page_show_failure(reason.c_str());
}

void count_ticks(std::int64_t ticks_since_start) {
    // A double holds whole numbers exactly up to 2^53.
    page_count_ticks(static_cast<double>(ticks_since_start));
}

void first_frame_shown() {
    page_first_frame_shown();
}

bool trace_wanted() {
    return page_wants_trace() != 0;
}

bool reduced_motion() {
    return page_reduced_motion() != 0;
}

}  // namespace velune::browser_page
