/*
 * Walks the chapters in order, lays out their texts with the given measure and the layout
 * constants, and collects a fault for each text that overruns. Nothing is drawn or changed, and a
 * text that fits leaves no trace, so an empty result means that no overrun was found in the
 * scripts that are present.
 */
#include "story/shown_text_fit.h"

#include <cmath>
#include <string>

#include "engine/room.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

// Rounds up, so an overrun of 0.2 px is reported as 1 and not as 0.
std::string whole_pixels(double pixels) {
    return std::to_string(static_cast<long>(std::ceil(pixels)));
}

std::string rows(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " row" : " rows");
}

}  // namespace

std::vector<ScriptFault> lines_off_the_dialogue_box(const ScriptLibrary& scripts,
                                                    const TextMeasure& measure) {
    std::vector<ScriptFault> faults;
    const auto most_rows = static_cast<std::size_t>(dialogue_rows);
    for (int number = 1; number <= ScriptLibrary::chapter_count; ++number) {
        const ChapterScript* script = scripts.chapter(number);
        // A chapter without a script is passed over and yields no fault here.
        if (script == nullptr) {
            continue;
        }
        for (const ScriptEntry& entry : script->entries) {
            if (entry.kind != EntryKind::line && entry.kind != EntryKind::choice) {
                continue;
            }
            const std::vector<std::string> wrapped = wrap_text(entry.line, dialogue_wrap_width, measure);
            // Past this test `wrapped` has more than `most_rows` entries, so `wrapped[most_rows]`
            // below exists and is the first row off the box. If the box held 4 rows, a line of 6
            // would be 2 over, and the fault would quote row 5, at index 4.
            if (wrapped.size() <= most_rows) {
                continue;
            }
            const char* what = entry.kind == EntryKind::choice ? "the question" : "the line";
            faults.push_back(ScriptFault{script->file, entry.source_line,
                                         std::string(what) + " wraps to " + rows(wrapped.size()) + ", " +
                                             std::to_string(wrapped.size() - most_rows) +
                                             " more than the dialogue box's " + std::to_string(most_rows) +
                                             ": from '" + wrapped[most_rows] +
                                             "' on it falls below the box"});
        }
    }
    return faults;
}

std::vector<ScriptFault> titles_off_their_card(const ScriptLibrary& scripts, const TextMeasure& measure,
                                               double line_height) {
    std::vector<ScriptFault> faults;
    // What is left between the title's start and the margin on the far side; the title is drawn
    // from the same start, so moving it on the card moves this limit too.
    const double room_across = room_width - card_margin - card_title_x;
    const double room_down = room_height - card_margin - card_title_y;
    for (int number = 1; number <= ScriptLibrary::chapter_count; ++number) {
        const ChapterScript* script = scripts.chapter(number);
        if (script == nullptr) {
            continue;
        }
        // The width of -1 is also what the card is drawn with: the lines come from the title's own
        // breaks, not from wrapping, so a long one has to be measured.
        const std::vector<std::string> lines = wrap_text(hash_to_line_breaks(script->title), -1, measure);
        const auto fault = [&](const std::string& message) {
            faults.push_back(ScriptFault{script->file, script->title_line,
                                         "the title '" + script->title + "' " + message});
        };
        for (const std::string& line : lines) {
            const double width = measure(line);
            if (width > room_across) {
                fault("is " + whole_pixels(width) + " px wide, " + whole_pixels(width - room_across) +
                      " more than the " + whole_pixels(room_across) + " the card has right of its start");
                // One width fault per title is enough. The height is still tested afterwards, so a
                // title can bring two faults at most.
                break;
            }
        }
        // Three lines of 40 px take 120, whatever their widths.
        const double height = static_cast<double>(lines.size()) * line_height;
        if (height > room_down) {
            fault("takes " + std::to_string(lines.size()) + " lines, " + whole_pixels(height) + " px, " +
                  whole_pixels(height - room_down) + " more than the " + whole_pixels(room_down) +
                  " the card has below its start");
        }
    }
    return faults;
}

}  // namespace velune
