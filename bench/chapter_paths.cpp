/*
 * Plays each chapter once per combination of answers and gathers counts and faults in one
 * PathsPlayed. The script's choice entries, taken in order, give the option counts; those bound
 * the answer list that next_path steps through, and play_path spends that list one answer per
 * choice.
 */
#include "chapter_paths.h"

#include "content/script_library.h"
#include "quiet_game.h"
#include "story/answer_button.h"

namespace velune::bench {

namespace {

// A tap that lands on no button.
constexpr double beside_x = 780;
constexpr double beside_y = 470;
constexpr int most_ticks_a_path_takes = 20'000;

std::vector<int> option_counts(const ChapterScript& script) {
    std::vector<int> counts;
    for (const ScriptEntry& entry : script.entries) {
        if (entry.kind == EntryKind::choice) {
            counts.push_back(static_cast<int>(entry.options.size()));
        }
    }
    return counts;
}

// The next combination of answers, counting like an odometer; false after the last.
bool next_path(std::vector<int>& answers, const std::vector<int>& counts) {
    // The first choice turns fastest: counts {2, 3} give {0,0}, {1,0}, {0,1}, {1,1}, {0,2}, {1,2},
    // then wrap to zeros and return false.
    for (std::size_t digit = 0; digit < answers.size(); ++digit) {
        if (++answers[digit] < counts[digit]) {
            return true;
        }
        answers[digit] = 0;
    }
    return false;
}

void play_path(int chapter, const std::vector<int>& answers, PathsPlayed& played) {
    MemorySaveStorage save;
    QuietGame game(save);
    game.start("rm_chapter", chapter);
    std::size_t answered = 0;
    for (int tick = 0; tick < most_ticks_a_path_takes; ++tick) {
        // Checked before tapping, so tick equals the taps already made, one game tick each.
        if (game.store().current_chapter == chapter + 1) {
            // Unspent answers are a fault, yet the path still adds to the totals below.
            if (answered != answers.size()) {
                played.faults.push_back("chapter " + std::to_string(chapter) + " ended after " +
                                        std::to_string(answered) + " of its " +
                                        std::to_string(answers.size()) + " choices");
            }
            played.ticks += tick;
            ++played.paths;
            return;
        }
        const std::vector<AnswerButton*> buttons = game.runtime().all<AnswerButton>();
        // One answer goes with each tap on a button, so a choice's buttons must be gone by the
        // next tick or they would take the following choice's answer.
        if (!buttons.empty() && answered < answers.size()) {
            const AnswerButtonKind& kind = answer_button_kind(answers[answered++]);
            game.tap(kind.x, kind.y);
        } else {
            game.tap(beside_x, beside_y);
        }
    }
    played.faults.push_back("chapter " + std::to_string(chapter) + " did not end within " +
                            std::to_string(most_ticks_a_path_takes) + " taps");
}

}  // namespace

PathsPlayed play_every_path_of_every_chapter() {
    PathsPlayed played;
    for (int chapter = 1; chapter <= ScriptLibrary::chapter_count; ++chapter) {
        const ChapterScript* script = game_data().scripts.chapter(chapter);
        if (script == nullptr) {
            played.faults.push_back("chapter " + std::to_string(chapter) + " has no script");
            continue;
        }
        const std::vector<int> counts = option_counts(*script);
        std::vector<int> answers(counts.size(), 0);
        // A chapter without choices has an empty list, so the body must run before next_path
        // returns false.
        do {
            play_path(chapter, answers, played);
        } while (next_path(answers, counts));
    }
    return played;
}

}  // namespace velune::bench
