// The keys of the whole game under every overlay the player can open, in
// every room: Z, X, Backspace and the splash's 7 do exactly what they do with
// nothing open, and Escape closes the overlay and does nothing else, quitting
// only when nothing is open.
#include <gtest/gtest.h>

#include "core/room_names.h"
#include "core/store.h"
#include "engine/key_names.h"
#include "headless_game.h"

namespace velune::testing {
namespace {

enum class Overlay { none, history, help, settings, hidden_box };

struct RoomCase {
    std::string_view room;
    std::vector<Overlay> overlays;  // what can be opened there
};

std::string_view name_of(Overlay overlay) {
    switch (overlay) {
        case Overlay::none:
            return "nothing";
        case Overlay::history:
            return "the history";
        case Overlay::help:
            return "the help";
        case Overlay::settings:
            return "the settings";
        case Overlay::hidden_box:
            return "the hidden box";
    }
    return {};
}

// The game in the room (in the chapter room, on its first line), with the
// overlay opened by its key; without one, a tick passes instead.
std::unique_ptr<HeadlessGame> game_in(std::string_view room, Overlay overlay) {
    auto game = std::make_unique<HeadlessGame>(
        std::vector<ChapterScript>{script_from_file("tests/data/scripts/branching.txt")});
    if (room == chapter_room_name) {
        game->start(room, 2);
        game->tap();
    } else {
        game->start(room);
    }
    switch (overlay) {
        case Overlay::none:
            game->tick();
            break;
        case Overlay::history:
            game->key(keys::h);
            break;
        case Overlay::help:
            game->key(keys::f1);
            break;
        case Overlay::settings:
            game->key(keys::o);
            break;
        case Overlay::hidden_box:
            game->key(keys::d);
            break;
    }
    return game;
}

bool is_open(HeadlessGame& game, Overlay overlay) {
    ReadingComforts& comforts = game.comforts();
    switch (overlay) {
        case Overlay::none:
            return false;
        case Overlay::history:
            return comforts.history_open();
        case Overlay::help:
            return comforts.help_open();
        case Overlay::settings:
            return comforts.settings_open();
        case Overlay::hidden_box:
            return comforts.box_hidden();
    }
    return false;
}

// What the tick traced, without its tick and without the overlays' own records.
std::vector<std::string> traced_in_tick(const HeadlessGame& game, std::int64_t tick) {
    std::vector<std::string> traced;
    for (TraceRecord record : game.trace.records()) {
        const bool overlays_own = record.event == "history" || record.event == "help" ||
                                  record.event == "settings" || record.event == "hide";
        if (record.tick == tick && !overlays_own) {
            record.tick = 0;
            traced.push_back(record.to_json());
        }
    }
    return traced;
}

const RoomCase rooms[] = {
    {splash_room_name, {Overlay::help, Overlay::settings}},
    {title_room_name, {Overlay::help, Overlay::settings}},
    {menu_room_name, {Overlay::help, Overlay::settings}},
    {credits_room_name, {Overlay::help, Overlay::settings}},
    {staytuned_room_name, {Overlay::help, Overlay::settings}},
    {chapter_room_name, {Overlay::history, Overlay::help, Overlay::settings, Overlay::hidden_box}},
};

TEST(GlobalKeys, KeepTheirMeaningWhateverStandsOverTheRoom) {
    for (const RoomCase& room : rooms) {
        for (const Overlay overlay : room.overlays) {
            for (const int key : {keys::z, keys::x, keys::backspace, keys::digit_7}) {
                SCOPED_TRACE(std::string(key_name(key)) + " in " + std::string(room.room) + " under " +
                             std::string(name_of(overlay)));
                const auto plain = game_in(room.room, Overlay::none);
                const auto covered = game_in(room.room, overlay);
                ASSERT_TRUE(is_open(*covered, overlay));
                plain->key(key);
                covered->key(key);
                const std::int64_t tick = plain->runtime().tick_count();
                ASSERT_EQ(covered->runtime().tick_count(), tick);
                EXPECT_EQ(traced_in_tick(*covered, tick), traced_in_tick(*plain, tick));
                EXPECT_EQ(covered->runtime().ended(), plain->runtime().ended());
                EXPECT_EQ(covered->runtime().room_name(), plain->runtime().room_name());
                EXPECT_EQ(covered->store().current_chapter, plain->store().current_chapter);
                EXPECT_EQ(covered->save.text_, plain->save.text_);
                // Any key closes the help and brings the box back; the history
                // and the settings stay open while the room stays (Backspace
                // starts the game again).
                if (key != keys::backspace && covered->runtime().room_name() == room.room) {
                    EXPECT_EQ(is_open(*covered, overlay),
                              overlay == Overlay::settings || overlay == Overlay::history);
                }
            }
        }
    }
}

TEST(GlobalKeys, EscapeClosesWhatStandsOverTheRoomAndOnlyThenQuits) {
    for (const RoomCase& room : rooms) {
        for (const Overlay overlay : room.overlays) {
            SCOPED_TRACE(std::string(room.room) + " under " + std::string(name_of(overlay)));
            const auto game = game_in(room.room, overlay);
            const std::size_t records = game->trace.records().size();
            game->key(keys::escape);
            EXPECT_FALSE(is_open(*game, overlay));
            EXPECT_FALSE(game->runtime().ended());
            ASSERT_EQ(game->trace.records().size(), records + 1) << "anything but the closing";
            EXPECT_EQ(game->runtime().room_name(), room.room);
            game->key(keys::escape);
            EXPECT_TRUE(game->runtime().ended()) << "with nothing open Escape quits";
        }
    }
}

// The pad's B closes what is open as Escape does; with nothing open it is the
// history's button.
TEST(GlobalKeys, ThePadsBClosesWhatStandsOpen) {
    for (const Overlay overlay : {Overlay::history, Overlay::help, Overlay::settings, Overlay::hidden_box}) {
        SCOPED_TRACE(name_of(overlay));
        const auto game = game_in(chapter_room_name, overlay);
        game->tick({InputEvent::pad_button(pad_buttons::b)});
        EXPECT_FALSE(is_open(*game, overlay));
        EXPECT_FALSE(game->comforts().history_open());
    }
}

}  // namespace
}  // namespace velune::testing
