/*
 * Decides which plate an answer gets, where a press on it counts, and which script answers do not
 * fit. All of it rests on the number of "#" marks in the answer: the count picks the sub-image,
 * the sub-image sets the height, and the height limits the press area. The script check uses the
 * same count, then measures each line against the plate's text room.
 */
#include "story/answer_plate.h"

#include <algorithm>
#include <cmath>

namespace velune {

namespace {

// A "#" separates lines, so "a#b" has two, and an empty answer still counts as one.
int line_count(std::string_view answer) {
    return 1 + static_cast<int>(std::count(answer.begin(), answer.end(), '#'));
}

}  // namespace

int AnswerPlate::sub_image_for(std::string_view answer) {
    return line_count(answer) > 1 ? 1 : 0;
}

bool AnswerPlate::covers(const SpriteShape& shape, std::string_view answer, double dx, double dy) {
    const double height = plate_height(answer);
    const double left = -shape.origin_x;
    const double top = -shape.origin_y;
    // The left and top edges belong to the plate, the right and bottom ones do not. With an origin
    // 24 down, a one-line plate takes dy from -24 up to, but not including, 24.
    return dx >= left && dx < left + shape.width && dy >= top && dy < top + std::min(height, shape.height);
}

std::vector<ScriptFault> answers_off_their_plate(const ScriptLibrary& scripts, const SpriteShape& plate,
                                                 const TextMeasure& measure) {
    std::vector<ScriptFault> faults;
    const double room = AnswerPlate::text_room(plate);
    for (int number = 1; number <= ScriptLibrary::chapter_count; ++number) {
        const ChapterScript* script = scripts.chapter(number);
        if (script == nullptr) {
            continue;
        }
        for (const ScriptEntry& entry : script->entries) {
            for (std::size_t i = 0; i < entry.options.size(); ++i) {
                const std::string& answer = entry.options[i];
                // An option without a recorded line of its own is reported at the line of its
                // entry.
                const int line = i < entry.option_lines.size() ? entry.option_lines[i] : entry.source_line;
                if (line_count(answer) > AnswerPlate::most_lines) {
                    faults.push_back(ScriptFault{script->file, line,
                                                 "the answer '" + answer + "' has " +
                                                     std::to_string(line_count(answer)) +
                                                     " lines; an answer plate holds two at most"});
                    continue;
                }
                const std::string lines = hash_to_line_breaks(answer);
                std::size_t start = 0;
                // The last piece ends at the text's size, which puts start one past it and ends
                // the loop. "ab" and "cd" on two lines give the ranges 0 to 2 and 3 to 5, then
                // start is 6.
                while (start <= lines.size()) {
                    const std::size_t end = std::min(lines.find('\n', start), lines.size());
                    const double width = measure(std::string_view(lines).substr(start, end - start));
                    if (width > room) {
                        // The width is rounded up so that a line too wide by a fraction does not
                        // read as fitting. One wide line is enough; the break keeps it to one
                        // fault for each answer.
                        faults.push_back(ScriptFault{script->file, line,
                                                     "the answer '" + answer + "' is " +
                                                         std::to_string(static_cast<int>(std::ceil(width))) +
                                                         " px wide; its plate has room for " +
                                                         std::to_string(static_cast<int>(room))});
                        break;
                    }
                    start = end + 1;
                }
            }
        }
    }
    return faults;
}

}  // namespace velune
