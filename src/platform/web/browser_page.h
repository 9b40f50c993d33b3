// What the game asks of the page around it (page/velune-page.js): to store
// the save folder in the browser's IndexedDB, to open a link in a new tab, to
// show the closing page or the reason the game stopped, and to know that the
// game is ready for the player's tap. For tests and for a curious player the
// page also learns how many ticks the game has run and when its first frame
// was shown, and may ask for the game's trace in the browser's console
// (?trace=1).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velune::browser_page {

// The folder the page keeps in IndexedDB, mounted before the game starts.
inline constexpr const char* save_folder = "/save";

void store_save_folder();
void open_in_new_tab(std::string_view address);
void say_ready();
void show_closing_page();
void show_failure(const std::string& reason);
void count_ticks(std::int64_t ticks_since_start);
// Notes the time of the first frame on the canvas since the page was opened.
void first_frame_shown();
bool trace_wanted();
// Whether the player's system asks for reduced motion (prefers-reduced-motion).
bool reduced_motion();

}  // namespace velune::browser_page
