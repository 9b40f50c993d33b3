/*
 * Carries out the check and inspect commands and returns their exit status, 0 for success and 1
 * for failure. A check gathers the faults of loading, of the assets and of the text measurements
 * in one list, then prints either that list or a summary. An inspection prints one chapter, as
 * JSON or as a listing for the terminal. Faults go to standard error and results to standard
 * output, so the output can be piped on.
 */
#include "app/content_commands.h"

#include <iostream>

#include "app/data_folder.h"
#include "app/game_data.h"
#include "engine/json_writer.h"
#include "engine/utf8.h"
#include "platform/posix/ending_request.h"
#include "platform/sdl/asset_failure.h"
#include "platform/sdl/sdl_asset_verifier.h"
#include "platform/sdl/sdl_text_measure.h"
#include "story/answer_plate.h"
#include "story/shown_glyphs.h"
#include "story/shown_text_fit.h"
#include "story/story_drawing.h"

namespace velune {

namespace {

// These words appear in both the JSON and the listing. The switch has no default case, so a
// compiler can warn when a new kind has no name here; the last return serves only a value outside
// the enum.
const char* kind_name(EntryKind kind) {
    switch (kind) {
        case EntryKind::line:
            return "line";
        case EntryKind::choice:
            return "choice";
        case EntryKind::end:
            return "end";
        case EntryKind::restart:
            return "restart";
    }
    return "line";
}

// Every text a chapter shows, measured in the font it is drawn in: each
// answer against its plate, each line and question against the rows of the
// dialogue box, each title against the card. Left out when a script, the
// plate or a font is itself at fault, which has been reported already.
void check_texts_fit(GameData& data) {
    const SpriteAsset* plate = data.catalogue.sprite(AnswerPlate::sprite);
    if (plate == nullptr || !data.ok()) {
        return;
    }
    std::string error;
    const auto measure = SdlTextMeasure::start(data.catalogue, error);
    if (!measure) {
        data.faults.push_back(ScriptFault{"texts", 0, "cannot measure the texts: " + error});
        return;
    }
    const auto add = [&](std::vector<ScriptFault> faults) {
        for (ScriptFault& fault : faults) {
            data.faults.push_back(std::move(fault));
        }
    };
    // A failure while measuring ends the remaining text checks, but the faults added before it
    // stay in the list and the failure joins them.
    try {
        const TextMeasure dialogue = measure->in_font(font_dialogue);
        add(answers_off_their_plate(data.scripts, plate->shape, dialogue));
        add(lines_off_the_dialogue_box(data.scripts, dialogue));
        add(titles_off_their_card(data.scripts, measure->in_font(font_chapter_title),
                                  measure->line_height(font_chapter_title)));
        add(texts_not_seen(data.scripts, measure->glyphs_in(font_dialogue),
                           measure->glyphs_in(font_chapter_title)));
    } catch (const AssetFailure& failure) {
        data.faults.push_back(ScriptFault{failure.file(), 0, failure.what()});
    }
}

}  // namespace

int run_check(const CommandLine& command_line) {
    // Ended within a second of a request, even in the middle of a picture.
    ending_request::listen();
    GameData data = load_game_data(data_folder(command_line.data_folder));
    verify_assets(data.catalogue, data.faults);
    // Has to come after verify_assets: it does nothing once the list holds a fault, so the texts
    // are measured only with assets that passed.
    check_texts_fit(data);
    if (!data.ok()) {
        print_faults(std::cerr, data.faults);
        std::cerr << "velune check: " << data.faults.size()
                  << (data.faults.size() == 1 ? " fault" : " faults") << '\n';
        return 1;
    }
    std::cout << "velune check: 16 chapters, " << data.cast.rows().size() << " speakers, the credits and "
              << data.catalogue.sprites().size() << " sprites, " << data.catalogue.backgrounds().size()
              << " backgrounds, " << data.catalogue.sounds().size() << " sounds and "
              << data.catalogue.fonts().size() << " fonts are in order\n";
    return 0;
}

int run_inspect(const CommandLine& command_line) {
    GameData data = load_game_data(data_folder(command_line.data_folder));
    const ChapterScript* script = data.scripts.chapter(command_line.inspect_chapter);
    // Only the wanted chapter has to be there. Faults elsewhere in the data neither stop the
    // inspection nor get printed when this chapter was read.
    if (script == nullptr) {
        print_faults(std::cerr, data.faults);
        std::cerr << "velune inspect: chapter " << command_line.inspect_chapter << " could not be read\n";
        return 1;
    }
    if (command_line.json) {
        write_chapter_json(std::cout, *script);
    } else {
        write_chapter_listing(std::cout, *script);
    }
    return 0;
}

// Texts go through quote() and numbers are written bare. Optional parts are left out or null by
// kind, so a change to the keys here changes what a reader of the JSON must expect.
void write_chapter_json(std::ostream& out, const ChapterScript& script) {
    using json::quote;
    out << "{\"number\":" << script.number << ",\"label\":" << quote(script.label)
        << ",\"title\":" << quote(script.title) << ",\"music\":" << quote(script.music)
        << ",\"end\":" << script.end_frame << ",\"entries\":[";
    // The separator is written before each entry, so no comma trails after the last one, and a
    // chapter with no entries still gives a valid empty array.
    bool first = true;
    for (const ScriptEntry& entry : script.entries) {
        out << (first ? "\n" : ",\n") << "{\"frame\":" << entry.frame
            << ",\"kind\":" << quote(kind_name(entry.kind));
        first = false;
        // A restart entry gets none of these keys, only its frame and kind, and its answers when
        // it is in a branch.
        if (entry.kind == EntryKind::line || entry.kind == EntryKind::end) {
            out << ",\"speaker\":" << quote(entry.speaker) << ",\"line\":" << quote(entry.line)
                << ",\"bg\":" << (entry.background ? std::to_string(*entry.background) : "null")
                << ",\"music\":" << (entry.music ? quote(*entry.music) : "null");
            // Written only when true; a reader must take a missing key as false.
            if (entry.typed) {
                out << ",\"typed\":true";
            }
        }
        if (entry.kind == EntryKind::choice) {
            out << ",\"options\":[";
            for (std::size_t i = 0; i < entry.options.size(); ++i) {
                out << (i ? "," : "") << quote(entry.options[i]);
            }
            // A choice keeps its question in the same field that holds a line's text, so it is
            // given its own key here.
            out << "],\"question\":" << quote(entry.line);
        }
        if (entry.in_branch()) {
            out << ",\"answers\":[";
            for (std::size_t i = 0; i < entry.answers.size(); ++i) {
                // Answers count from 0 here, while the listing shows letters: answers 0 and 2 are
                // [0,2] in the JSON and [a,c] in the listing.
                out << (i ? "," : "") << entry.answers[i];
            }
            out << "]";
        }
        out << "}";
    }
    out << "\n]}\n";
}

// For the terminal: every text from the script is printed through printable().
void write_chapter_listing(std::ostream& out, const ChapterScript& script) {
    out << printable(script.label) << " \"" << printable(script.title) << "\"  opening music "
        << printable(script.music) << ", end frame " << script.end_frame << "\n";
    for (const ScriptEntry& entry : script.entries) {
        // Tabs part the columns: frame and branch, then kind and its marks, then the text. A line
        // at frame 12 under the first answer begins "12 [a]", a tab, "line".
        out << entry.frame;
        if (entry.in_branch()) {
            out << " [";
            for (std::size_t i = 0; i < entry.answers.size(); ++i) {
                // Without the cast the sum would be an int and print as a number: answer 1 would
                // show as 98, not b.
                out << (i ? "," : "") << static_cast<char>('a' + entry.answers[i]);
            }
            out << "]";
        }
        out << "\t" << kind_name(entry.kind);
        if (entry.background) {
            out << " bg=" << *entry.background;
        }
        if (entry.music) {
            out << " music=" << printable(*entry.music);
        }
        if (entry.typed) {
            out << " typed";
        }
        // An end entry stops after its kind and marks; its speaker and line are written only in
        // the JSON.
        if (entry.kind == EntryKind::line) {
            out << "\t" << printable(entry.speaker) << ": " << printable(entry.line);
        } else if (entry.kind == EntryKind::choice) {
            out << "\t" << printable(entry.line);
            for (std::size_t i = 0; i < entry.options.size(); ++i) {
                // Lettered the same way as the branches above, so entries marked [b] are those
                // that follow option (b).
                out << "  (" << static_cast<char>('a' + i) << ") " << printable(entry.options[i]);
            }
        }
        out << "\n";
    }
}

}  // namespace velune
