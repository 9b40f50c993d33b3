/*
 * Plays one chapter as a small state machine over the store's story_frame. Each advance looks up
 * the script entry for that frame and the last answer and runs it as a line, a choice, the end or
 * a restart; drawing then reads the fields the entry left behind. Lines and the end move the frame
 * on themselves, while a choice leaves that to the answer button that is pressed. A separate path
 * looks a few frames ahead and lists the pictures and texts to prepare.
 */
#include "story/chapter_object.h"

#include <cstdio>

#include "core/store.h"
#include "engine/display_list.h"
#include "engine/runtime.h"
#include "story/answer_button.h"
#include "story/cast_table.h"
#include "story/chapter_room.h"
#include "story/message_plate.h"
#include "story/story_drawing.h"
#include "story/story_listener.h"

namespace velune {

std::string ChapterObject::object_name(int chapter) {
    char name[16];
    // Pads to two digits, so chapter 7 is named chapter_07.
    std::snprintf(name, sizeof name, "chapter_%02d", chapter);
    return name;
}

namespace {

// How many of the script's next backgrounds are prepared ahead, and over how
// many of its next frames the speakers' portraits and the lines' texts are.
constexpr std::size_t backgrounds_prepared_ahead = 2;
constexpr int frames_of_portraits_prepared_ahead = 3;
constexpr int frames_of_texts_prepared_ahead = 2;
// A choice puts up the buttons of its first three answers.
constexpr std::size_t answers_shown = 3;

}  // namespace

ChapterObject::ChapterObject(const ChapterScript& script, const CastTable& cast, Store& store,
                             StoryListener* listener, const DialogueBoxLook* box_look)
    : Object(object_name(script.number)),
      script_(script),
      cast_(cast),
      store_(store),
      listener_(listener),
      box_look_(box_look) {}

void ChapterObject::on_create() {
    // Silence has to come before the music starts, or it would stop the chapter's own track too.
    runtime().stop_all_sounds();
    runtime().play_sound(script_.music, true);
    store_.story_frame = 0;
    store_.last_answer = 0;
    speaker_key.clear();
    shown_line.clear();
    portrait_image = 0;
    chapter_title = script_.title;
    chapter_number = script_.label;
    store_.current_chapter = script_.number;
    // The layer is fetched before the card is set, because set_picture does nothing while the
    // pointer is null.
    background_layer = runtime().layer(background_layer_name);
    set_picture(card_background);
    if (listener_ != nullptr) {
        listener_->card_shown(script_.number, chapter_number, chapter_title);
    }
}

void ChapterObject::set_picture(int picture_id) {
    if (background_layer != nullptr) {
        background_layer->background_picture = picture_id;
    }
}

std::optional<int> ChapterObject::background_picture() const {
    return background_layer != nullptr ? background_layer->background_picture : std::nullopt;
}

void ChapterObject::on_press_anywhere(double, double) {
    advance();
}

void ChapterObject::advance() {
    portrait_image = 0;
    const ScriptEntry* entry = script_.entry_for(store_.story_frame, store_.last_answer);
    // An entry runs only if it belongs to exactly this frame. Otherwise the text and background
    // stay as they are, though portrait_image has been reset and the step is still traced.
    if (entry != nullptr && entry->frame == store_.story_frame) {
        switch (entry->kind) {
            case EntryKind::line:
                run_line(*entry);
                break;
            case EntryKind::choice:
                run_choice(*entry);
                break;
            case EntryKind::end:
                run_end();
                break;
            case EntryKind::restart:
                runtime().restart_room();
                break;
        }
    }
    trace_step();
}

void ChapterObject::run_line(const ScriptEntry& entry) {
    speaker_key = entry.speaker;
    // A line that names no background or music keeps what was set before it.
    if (entry.background) {
        set_picture(*entry.background);
    }
    if (entry.music) {
        runtime().stop_all_sounds();
        runtime().play_sound(*entry.music, true);
    }
    shown_line = entry.line;
    shown_typed = entry.typed;
    // From here story_frame names the next entry, not the one on screen. The line of frame 0
    // leaves it at 1, which also makes on_draw change from the chapter's opening card to the
    // dialogue.
    store_.story_frame += 1;
    if (listener_ != nullptr) {
        listener_->line_shown(speaker_key, shown_line);
    }
}

void ChapterObject::run_choice(const ScriptEntry& entry) {
    speaker_key = narration_speaker;
    std::string Store::*const texts[answers_shown] = {&Store::choice_a, &Store::choice_b, &Store::choice_c};
    // The texts go into the store before any button is made, since the buttons read them from
    // there. The frame stays put: a choice at frame 5 remains at 5 until a pressed button raises
    // it to 6.
    for (std::size_t answer = 0; answer < entry.options.size() && answer < answers_shown; ++answer) {
        store_.*texts[answer] = entry.options[answer];
    }
    // A press beside the buttons runs this frame again: it puts up only the
    // buttons that are not standing, so one set stands however often the
    // player misses, and the screen does not change under the miss.
    std::vector<bool> standing(entry.options.size(), false);
    for (const AnswerButton* button : runtime().all<AnswerButton>()) {
        // The list has one slot for each option, while a button's answer can be as high as 3, so
        // an answer beyond the options is passed over instead of written out of bounds.
        if (button->answer() >= 0 && static_cast<std::size_t>(button->answer()) < standing.size()) {
            standing[static_cast<std::size_t>(button->answer())] = true;
        }
    }
    for (std::size_t answer = 0; answer < entry.options.size() && answer < answers_shown; ++answer) {
        if (!standing[answer]) {
            runtime().create<AnswerButton>(x, y, AnswerButton::default_depth, store_,
                                           static_cast<int>(answer), listener_);
        }
    }
    shown_line = entry.line;
    shown_typed = false;
    if (listener_ != nullptr) {
        // The listener gets the full list of options, even those past the third that have no
        // button, and hears the question again after each miss.
        listener_->question_shown(shown_line, entry.options);
    }
}

void ChapterObject::run_end() {
    speaker_key = narration_speaker;
    set_picture(end_picture);
    shown_line.clear();
    shown_typed = false;
    // Moves on as a line does, so the next press looks up the frame after the end.
    store_.story_frame += 1;
    end_chapter(store_);
    if (listener_ != nullptr) {
        listener_->end_shown();
    }
}

void ChapterObject::trace_step() {
    auto event = runtime().trace().event("step");
    // Written after the entry has run, so the frame is the one the entry left behind: a line at
    // frame 4 is traced with 5, a choice at frame 4 with 4.
    event.with("chapter", script_.number)
        .with("frame", store_.story_frame)
        .with("char", speaker_key)
        .with("dial", shown_line);
    if (const auto picture = background_picture()) {
        event.with("bg", *picture);
    } else {
        event.with_null("bg");
    }
}

// The answer keys press the answer buttons a, b and c while they stand,
// exactly as a tap on the button would.
void ChapterObject::take(PlayerAction action) {
    const std::optional<int> answer = answer_of(action);
    if (!answer) {
        return;
    }
    // The press is posted as input at the button's own position, so the answer is recorded by the
    // button's on_press and not a second time here. If no button for that answer stands, the key
    // does nothing.
    for (AnswerButton* button : runtime().all<AnswerButton>()) {
        if (button->answer() == *answer) {
            runtime().post_input(InputEvent::press(button->x, button->y));
            runtime().post_input(InputEvent::release(button->x, button->y));
            return;
        }
    }
}

int ChapterObject::line_characters_shown() const {
    // Without a listener there is no count to give, and -1 says so.
    return listener_ != nullptr ? listener_->line_characters_shown() : -1;
}

void ChapterObject::on_draw(Canvas& canvas) {
    if (store_.story_frame == 0) {
        draw_chapter_start(canvas, *this);
    } else if (store_.story_frame > 0) {
        draw_dialogue(canvas, *this);
        draw_character(canvas, *this);
        if (shown_typed) {
            draw_message_plate(canvas, *this);
        }
    }
}

void ChapterObject::add_upcoming_pictures(UpcomingPictures& upcoming) const {
    const int frame = store_.story_frame;
    for (const int picture : script_.upcoming_backgrounds(frame, backgrounds_prepared_ahead)) {
        upcoming.backgrounds.push_back(picture);
    }
    for (const ScriptEntry& entry : script_.entries) {
        // The window starts at the current frame: at frame 10 it covers 10, 11 and 12. The last
        // answer is not consulted, so the entries of each branch at those frames are included.
        if (entry.frame < frame || entry.frame >= frame + frames_of_portraits_prepared_ahead) {
            continue;
        }
        // A speaker without a row in the cast table, such as "story", adds no portrait.
        if (const CastRow* speaker = cast_.find(entry.speaker)) {
            upcoming.sprites.emplace_back(speaker->portrait);
        }
    }
    add_upcoming_texts(upcoming);
}

void ChapterObject::add_upcoming_texts(UpcomingPictures& upcoming) const {
    const int frame = store_.story_frame;
    // Drawn as the dialogue box, the portrait and the answer buttons will
    // draw them: the label and the answers in the dialogue font, which the
    // box has just chosen.
    DisplayList texts;
    for (const ScriptEntry& entry : script_.entries) {
        if (entry.frame < frame || entry.frame >= frame + frames_of_texts_prepared_ahead) {
            continue;
        }
        if ((entry.kind == EntryKind::line || entry.kind == EntryKind::choice) && !entry.line.empty()) {
            draw_dialogue_text(texts, entry.line, box_look().outline_opacity());
        }
        // Set again for each entry, because the dialogue text above is skipped for an empty line
        // and the label or answers would then be recorded in whatever font came before.
        texts.set_font(font_dialogue);
        if (const CastRow* speaker = entry.kind == EntryKind::line ? cast_.find(entry.speaker) : nullptr) {
            draw_name_label(texts, *speaker, box_look().outline_opacity());
            if (entry.typed) {
                draw_message_texts(texts, *speaker, entry.line);
            }
        }
        if (entry.kind == EntryKind::choice) {
            upcoming.sprites.emplace_back(AnswerButton::sprite_name);
            for (std::size_t answer = 0; answer < entry.options.size() && answer < answers_shown; ++answer) {
                // These buttons may not exist yet, so their places come from the same table that
                // on_create reads.
                const AnswerButtonKind& kind = answer_button_kind(static_cast<int>(answer));
                AnswerButton::draw_text(texts, kind.x, kind.y, entry.options[answer]);
            }
        }
    }
    // Replaces the list of texts, whereas backgrounds and sprites are added to what is already
    // there.
    upcoming.texts = texts.commands();
}

}  // namespace velune
