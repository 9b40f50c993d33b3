// What the front-end tests share: the whole game headless over a tiny inline
// chapter library, and plain readings of its trace (rooms entered, sounds
// played) and of its objects.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "headless_game.h"

namespace velune::testing {

// A chapter of one line: its card, the line, the end and the restart.
inline ChapterScript tiny_chapter(int number, const std::string& music) {
    const std::string label = number < 10 ? "0" + std::to_string(number) : std::to_string(number);
    return script_from_text("chapter: " + std::to_string(number) + "\nlabel: Chapter " + label +
                            "\ntitle: \"  Tiny Test\"\nmusic: " + music +
                            "\n\nstory bg=61: One short line.\nend\nrestart\n");
}

inline std::vector<ChapterScript> tiny_library() {
    std::vector<ChapterScript> scripts;
    scripts.push_back(tiny_chapter(1, "bgm_calm"));
    scripts.push_back(tiny_chapter(3, "bgm_possible"));
    scripts.push_back(tiny_chapter(16, "bgm_drama"));
    return scripts;
}

inline std::string save_file_at_chapter(int chapter) {
    return "[save1]\ncash=148\nfollowers=20\nsexpref=2\ncurrent_chapter=" + std::to_string(chapter) + "\n";
}

struct SoundPlayed {
    std::int64_t tick;
    std::string sound;
    bool loop;
    friend bool operator==(const SoundPlayed&, const SoundPlayed&) = default;
};

inline std::vector<SoundPlayed> sounds_played(const HeadlessGame& game) {
    std::vector<SoundPlayed> played;
    for (const TraceRecord& record : game.records("play")) {
        const TraceRecord::Value* loop = record.field("loop");
        played.push_back(
            SoundPlayed{record.tick, record.text("sound"), loop != nullptr && std::get<bool>(*loop)});
    }
    return played;
}

inline std::vector<SoundPlayed> sounds_named(const HeadlessGame& game, std::string_view sound) {
    std::vector<SoundPlayed> played;
    for (const SoundPlayed& one : sounds_played(game)) {
        if (one.sound == sound) {
            played.push_back(one);
        }
    }
    return played;
}

// The events of one tick, in order, as "event" or "play sound".
inline std::vector<std::string> events_at(const HeadlessGame& game, std::int64_t tick) {
    std::vector<std::string> events;
    for (const TraceRecord& record : game.trace.records()) {
        if (record.tick == tick) {
            events.push_back(record.event == "play" ? "play " + record.text("sound") : record.event);
        }
    }
    return events;
}

// The ticks of every record of an event, in order.
inline std::vector<std::int64_t> ticks_of(const HeadlessGame& game, std::string_view event) {
    std::vector<std::int64_t> ticks;
    for (const TraceRecord& record : game.records(event)) {
        ticks.push_back(record.tick);
    }
    return ticks;
}

struct RoomEntered {
    std::int64_t tick;
    std::string room;
    friend bool operator==(const RoomEntered&, const RoomEntered&) = default;
};

inline std::vector<RoomEntered> rooms_entered(const HeadlessGame& game) {
    std::vector<RoomEntered> rooms;
    for (const TraceRecord& record : game.records("room")) {
        rooms.push_back(RoomEntered{record.tick, record.text("room")});
    }
    return rooms;
}

// The one live object of that name, or nothing (and a failure) otherwise.
inline Object* only_object(HeadlessGame& game, std::string_view name) {
    const std::vector<Object*> found = game.runtime().objects_named(name);
    EXPECT_EQ(found.size(), 1u) << "objects named " << name;
    return found.size() == 1 ? found.front() : nullptr;
}

template <typename T>
T* only(HeadlessGame& game) {
    const std::vector<T*> found = game.runtime().all<T>();
    EXPECT_EQ(found.size(), 1u);
    return found.size() == 1 ? found.front() : nullptr;
}

// A tap (press and release) on the named object's origin, which for the
// buttons of the front end is their middle.
inline void tap_on(HeadlessGame& game, std::string_view name) {
    const Object* object = only_object(game, name);
    ASSERT_NE(object, nullptr);
    game.tap(object->x, object->y);
}

// Every draw of the sprite in the tick just run, in drawing order.
inline std::vector<DrawCommand> sprites_drawn(const HeadlessGame& game, std::string_view sprite) {
    std::vector<DrawCommand> drawn;
    for (const DrawCommand& command : game.frame().commands()) {
        if (command.kind == DrawCommand::Kind::sprite && command.name == sprite) {
            drawn.push_back(command);
        }
    }
    return drawn;
}

inline std::ostream& operator<<(std::ostream& out, const SoundPlayed& played) {
    return out << played.sound << (played.loop ? " looping" : " once") << " at tick " << played.tick;
}

inline std::ostream& operator<<(std::ostream& out, const RoomEntered& entered) {
    return out << entered.room << " at tick " << entered.tick;
}

}  // namespace velune::testing
