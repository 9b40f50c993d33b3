// What a player hears of the game's changes of music, worked out frame for
// frame: the real game plays headless from the splash through the title,
// New game, the first chapter's opening music and its first music cue, and
// two presses of the sound switch; every call it made of its audio is then
// played at its tick through the real mix, the real decoders and the real
// tracks, with the effects muted (so that a button's own attack is not
// counted; the duck under the voices stays). No change may step further than
// 1.2 times the largest step the tracks around it make on their own, and two
// seconds after a track comes in, its loudness is within 3 LU of its own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input_event.h"
#include "headless_game.h"
#include "heard_sound.h"
#include "platform/sdl/mixed_audio.h"
#include "screens_test_support.h"

namespace velune::testing {
namespace {

constexpr std::size_t rate = MixedAudio::rate;
constexpr std::size_t frames_per_tick = rate / 60;

// The audio calls of a play, with their ticks, as the trace keeps them.
struct AudioCall {
    std::int64_t tick;
    TraceRecord record;
};

std::vector<AudioCall> play_the_opening() {
    HeadlessGame game({script_from_file("content/chapters/chapter_01.txt")});
    game.start("myroom_splash");
    for (int tick = 0; tick < 2000 && game.runtime().room_name() != "myroom_title"; ++tick) {
        game.tick();
    }
    EXPECT_EQ(game.runtime().room_name(), "myroom_title");
    game.ticks(300);  // the title says its word at 260
    game.tap();
    game.ticks(120);
    tap_on(game, "button_newgame");
    const auto cue_heard = [&game] {
        for (const TraceRecord& record : game.records("play")) {
            if (const auto* sound = record.field("sound");
                sound && *sound == TraceRecord::Value("bgm_possible")) {
                return true;
            }
        }
        return false;
    };
    for (int line = 0; line < 200 && !cue_heard(); ++line) {
        game.ticks(40);
        game.tap();
    }
    EXPECT_TRUE(cue_heard()) << "the first chapter's music cue was reached";
    game.ticks(300);
    game.key(keys::m);
    game.ticks(90);
    game.key(keys::m);
    game.ticks(300);
    std::vector<AudioCall> calls;
    for (const TraceRecord& record : game.trace.records()) {
        if (record.event == "play" || record.event == "stop_all" || record.event == "gain") {
            calls.push_back({record.tick, record});
        }
    }
    return calls;
}

std::string text_field(const TraceRecord& record, const char* name) {
    const auto* value = record.field(name);
    return value != nullptr && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                           : "";
}

// The whole recording of the play, as floats.
std::vector<float> hear(const std::vector<AudioCall>& calls, std::int64_t last_tick) {
    MixedAudio audio(real_catalogue());
    audio.set_volumes(1, 0);
    std::vector<float> heard;
    std::vector<Sint16> buffer(2 * frames_per_tick);
    std::size_t next = 0;
    for (std::int64_t tick = 0; tick <= last_tick; ++tick) {
        for (; next < calls.size() && calls[next].tick == tick; ++next) {
            const TraceRecord& record = calls[next].record;
            if (record.event == "stop_all") {
                audio.stop_all();
            } else if (record.event == "gain") {
                audio.set_master_gain(std::get<double>(*record.field("value")));
            } else {
                audio.play(text_field(record, "sound"), std::get<bool>(*record.field("loop")), 1);
            }
        }
        audio.render(buffer.data(), static_cast<int>(frames_per_tick));
        for (const Sint16 sample : buffer) {
            heard.push_back(static_cast<float>(sample) / 32767.0f);
        }
    }
    return heard;
}

TEST(HeardGame, EveryChangeOfMusicFlowsWithoutAStepAndEntersAtTheTracksLoudness) {
    const std::vector<AudioCall> calls = play_the_opening();
    ASSERT_FALSE(calls.empty());
    const std::vector<float> heard = hear(calls, calls.back().tick + 300);
    const std::vector<double> weighted = k_weighted(heard);

    std::map<std::string, double> own_step;
    std::map<std::string, double> own_loudness;
    std::string sounding;  // the track heard before each change
    int changes = 0;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        const TraceRecord& record = calls[index].record;
        const std::size_t at = static_cast<std::size_t>(calls[index].tick) * frames_per_tick;
        std::string entering = sounding;
        if (record.event == "play") {
            const std::string sound = text_field(record, "sound");
            if (sound.rfind("bgm_", 0) != 0) {
                continue;  // an effect, muted here
            }
            entering = sound;
        } else if (record.event == "stop_all" && index + 1 < calls.size() &&
                   calls[index + 1].tick == calls[index].tick && calls[index + 1].record.event == "play") {
            continue;  // the play that follows in the same tick is the change
        }
        for (const std::string& name : {sounding, entering}) {
            if (!name.empty() && !own_step.contains(name)) {
                const std::vector<float> alone = track_alone(name);
                own_step[name] = largest_step(alone, 0, alone.size() / 2);
                own_loudness[name] = loudness(k_weighted(alone), 0, alone.size() / 2);
            }
        }
        const double allowed =
            1.2 * std::max(sounding.empty() ? 0.0 : own_step[sounding], own_step[entering]);
        const double stepped = largest_step(heard, at, at + 3 * rate / 2);
        SCOPED_TRACE(record.event + " " + entering + " at tick " + std::to_string(calls[index].tick));
        EXPECT_LE(stepped, allowed) << "from " << sounding;
        if (record.event == "play" && record.field("loop") && std::get<bool>(*record.field("loop"))) {
            const double entered = loudness(weighted, at + 2 * rate, at + 5 * rate);
            EXPECT_NEAR(entered, own_loudness[entering], 3.0) << "short-term loudness 2 s in";
        }
        sounding = entering;
        ++changes;
    }
    EXPECT_GE(changes, 6) << "the jingle, the theme, the chapter's music, its cue and the two presses";
}

}  // namespace
}  // namespace velune::testing
