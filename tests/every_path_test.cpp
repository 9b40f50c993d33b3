// Every path of every chapter played through the game, headless, from the
// chapter card to the end picture: one run for each combination of answers.
// Each press must show the next story frame, with its speaker, its line, the
// picture and the music that the script gives it; the end frame must save the
// next chapter and the restart open it (after the last chapter, the closing
// screen). Then the whole story is played in one run, chapter after chapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game_data.h"
#include "core/save_file.h"
#include "headless_game.h"
#include "story/answer_button.h"
#include "story/chapter_object.h"
#include "story/chapter_room.h"

namespace velune::testing {
namespace {

// A tap here lands on no answer button.
constexpr double open_screen_x = 400;
constexpr double open_screen_y = 460;

std::string script_file(int chapter) {
    return "content/chapters/" + ScriptLibrary::file_name(chapter);
}

// All sixteen chapter scripts, read as the game reads them; a missing one
// is a failure.
std::vector<ChapterScript> all_scripts() {
    std::vector<ChapterScript> scripts;
    for (int chapter = 1; chapter <= ScriptLibrary::chapter_count; ++chapter) {
        EXPECT_TRUE(std::filesystem::exists(source_path(script_file(chapter)))) << script_file(chapter);
        scripts.push_back(script_from_file(script_file(chapter)));
    }
    return scripts;
}

// One answer per choice frame, in the order the chapter meets them: every
// combination of the buttons each choice puts up.
std::vector<std::vector<int>> every_path(const ChapterScript& script) {
    std::vector<std::vector<int>> paths{{}};
    for (const ScriptEntry& entry : script.entries) {
        if (entry.kind != EntryKind::choice) {
            continue;
        }
        std::vector<std::vector<int>> longer;
        for (const std::vector<int>& path : paths) {
            for (int answer = 0; answer < static_cast<int>(entry.options.size()); ++answer) {
                longer.push_back(path);
                longer.back().push_back(answer);
            }
        }
        paths = longer;
    }
    return paths;
}

std::string path_text(const std::vector<int>& answers) {
    std::string text = "answers {";
    for (std::size_t index = 0; index < answers.size(); ++index) {
        text += (index == 0 ? "" : ", ") + std::to_string(answers[index]);
    }
    return text + "}";
}

// The one entry of frame `frame` on a path whose last answer was `answer`.
const ScriptEntry* entry_on_path(const ChapterScript& script, int frame, int answer) {
    const ScriptEntry* found = nullptr;
    for (const ScriptEntry& entry : script.entries) {
        const bool selected = !entry.in_branch() || std::find(entry.answers.begin(), entry.answers.end(),
                                                              answer) != entry.answers.end();
        if (entry.frame == frame && selected) {
            if (found != nullptr) {
                ADD_FAILURE() << "frame " << frame << " has two entries for answer " << answer;
            }
            found = &entry;
        }
    }
    return found;
}

const std::set<std::string, std::less<>>& every_track() {
    static const auto tracks = script_vocabulary(real_catalogue()).tracks;
    return tracks;
}

void expect_only_track_playing(HeadlessGame& game, const std::string& track) {
    EXPECT_TRUE(game.audio.is_playing(track)) << track << " should be playing";
    for (const std::string& other : every_track()) {
        if (other != track) {
            EXPECT_FALSE(game.audio.is_playing(other)) << other << " plays beside " << track;
        }
    }
}

double saved_chapter(HeadlessGame& game) {
    if (!game.save.text_) {
        return 0;
    }
    SavedValues saved{};
    read_saved_values(*game.save.text_, saved);
    return saved.current_chapter;
}

// Plays chapter `script` from its card, which must be showing, through its
// end frame and restart frame, answering each choice as `answers` say.
void play_chapter(HeadlessGame& game, const ChapterScript& script, const std::vector<int>& answers) {
    const int chapter = script.number;
    ChapterObject* object = chapter_of(game);
    ASSERT_NE(object, nullptr) << "no chapter object at the card of chapter " << chapter;
    ASSERT_EQ(object->name(), ChapterObject::object_name(chapter));
    ASSERT_EQ(game.store().story_frame, 0) << "the card shows while frame is 0";
    EXPECT_EQ(object->background_picture(), card_background);
    expect_only_track_playing(game, script.music);

    std::optional<int> picture = card_background;
    std::string track = script.music;
    int last_answer = 0;
    std::size_t choices_met = 0;
    bool frame_already_shown = false;  // the answer's own press ran the next frame

    for (int frame = 0; frame <= script.end_frame; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const ScriptEntry* entry = entry_on_path(script, frame, last_answer);
        ASSERT_NE(entry, nullptr) << "no entry runs at frame " << frame;
        if (!frame_already_shown) {
            game.tap(open_screen_x, open_screen_y);
        }
        frame_already_shown = false;
        object = chapter_of(game);
        ASSERT_NE(object, nullptr);

        if (entry->kind == EntryKind::choice) {
            ASSERT_LT(choices_met, answers.size()) << "more choices than the path has answers";
            EXPECT_EQ(game.store().story_frame, frame) << "a choice keeps the frame until it is answered";
            EXPECT_EQ(object->shown_line, entry->line);
            EXPECT_EQ(object->speaker_key, narration_speaker);
            std::vector<int> offered(entry->options.size());
            std::iota(offered.begin(), offered.end(), 0);
            ASSERT_EQ(answers_standing(game), offered);

            const int answer = answers[choices_met++];
            const std::size_t answers_before = game.records("answer").size();
            const AnswerButtonKind& button = answer_button_kind(answer);
            game.tap(button.x, button.y);
            EXPECT_EQ(game.records("answer").size(), answers_before + 1) << "one press records one answer";
            EXPECT_EQ(game.store().last_answer, answer);
            EXPECT_TRUE(answers_standing(game).empty()) << "every answer button goes with the answer";
            last_answer = answer;
            // Whether the answer's press also runs the next frame is the
            // machine's choice; either way the frame moves on by exactly one.
            if (game.store().story_frame == frame + 2) {
                frame_already_shown = true;
            } else {
                ASSERT_EQ(game.store().story_frame, frame + 1) << "the answer moves the frame on by one";
            }
            continue;
        }

        if (entry->background) {
            picture = *entry->background;
        }
        if (entry->music) {
            track = *entry->music;
        }
        EXPECT_EQ(object->background_picture(), picture);
        expect_only_track_playing(game, track);
        EXPECT_EQ(game.store().story_frame, frame + 1) << "each press runs one frame";

        if (entry->kind == EntryKind::end) {
            EXPECT_EQ(frame, script.end_frame);
            EXPECT_EQ(object->shown_line, "");
            EXPECT_EQ(object->speaker_key, narration_speaker);
            EXPECT_EQ(object->background_picture(), end_picture);
            EXPECT_EQ(game.store().current_chapter, chapter + 1);
            EXPECT_EQ(saved_chapter(game), chapter + 1) << "the end frame saves the next chapter";
            EXPECT_TRUE(answers_standing(game).empty());
        } else {
            ASSERT_EQ(entry->kind, EntryKind::line);
            EXPECT_LT(frame, script.end_frame);
            EXPECT_EQ(object->shown_line, entry->line);
            EXPECT_EQ(object->speaker_key, entry->speaker);
        }
    }
    EXPECT_EQ(choices_met, answers.size()) << "the path met fewer choices than it has answers";

    // The restart frame: the room starts again with the next chapter, or
    // after the last chapter moves on to the closing screen.
    const std::size_t rooms_before = game.records("room").size();
    game.tap(open_screen_x, open_screen_y);
    EXPECT_GT(game.records("room").size(), rooms_before) << "the restart frame restarts the chapter room";
    EXPECT_EQ(saved_chapter(game), chapter + 1);
    if (chapter == ScriptLibrary::chapter_count) {
        EXPECT_EQ(game.runtime().room_name(), staytuned_room_name);
        EXPECT_EQ(chapter_of(game), nullptr);
        return;
    }
    EXPECT_EQ(game.runtime().room_name(), chapter_room_name);
    object = chapter_of(game);
    ASSERT_NE(object, nullptr) << "the restart opens no chapter";
    EXPECT_EQ(object->name(), ChapterObject::object_name(chapter + 1));
    EXPECT_EQ(game.store().story_frame, 0);
    EXPECT_EQ(game.store().last_answer, 0);
    EXPECT_EQ(object->background_picture(), card_background);
}

class EveryPath : public ::testing::TestWithParam<int> {};

TEST_P(EveryPath, EachCombinationOfAnswersReachesTheEndAndOpensTheNextChapter) {
    const int chapter = GetParam();
    const std::vector<ChapterScript> scripts = all_scripts();
    ASSERT_FALSE(HasFailure()) << "a chapter script does not read without faults";
    const auto own = std::find_if(scripts.begin(), scripts.end(),
                                  [&](const ChapterScript& script) { return script.number == chapter; });
    ASSERT_NE(own, scripts.end());

    for (const std::vector<int>& answers : every_path(*own)) {
        SCOPED_TRACE("chapter " + std::to_string(chapter) + ", " + path_text(answers));
        HeadlessGame game(scripts);
        game.start("rm_chapter", chapter);
        play_chapter(game, *own, answers);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, EveryPath, ::testing::Range(1, ScriptLibrary::chapter_count + 1),
                         [](const auto& instance) {
                             char name[16];
                             std::snprintf(name, sizeof name, "chapter_%02d", instance.param);
                             return std::string(name);
                         });

TEST(ChapterPaths, ChapterTwelveHasTwelveCombinationsOfAnswers) {
    EXPECT_EQ(every_path(script_from_file(script_file(12))).size(), 12u);
}

TEST(WholeStory, PlaysFromChapterOneToTheClosingScreen) {
    const std::vector<ChapterScript> scripts = all_scripts();
    ASSERT_FALSE(HasFailure()) << "a chapter script does not read without faults";
    HeadlessGame game(scripts);
    game.start("rm_chapter", 1);
    for (const ChapterScript& script : scripts) {
        SCOPED_TRACE("chapter " + std::to_string(script.number));
        const std::vector<int> first_answers(every_path(script).front());
        play_chapter(game, script, first_answers);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(game.runtime().room_name(), staytuned_room_name);
    EXPECT_EQ(game.store().current_chapter, 17);
    EXPECT_EQ(saved_chapter(game), 17);
}

}  // namespace
}  // namespace velune::testing
