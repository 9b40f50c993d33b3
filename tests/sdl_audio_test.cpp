// The SDL_mixer backend on SDL's silent and file-writing audio drivers: one
// looping track at a time, effects that end by themselves, "is this
// playing", a gain of 0 that silences without stopping, a change of track
// that fades instead of clicking, and a game that plays on when there is no
// audio device at all. Also the fade itself, on samples.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "headless_game.h"
#include "platform/sdl/output_fade.h"
#include "platform/sdl/sdl_audio.h"

namespace velune::testing {
namespace {

using namespace std::chrono_literals;

// Picks SDL's audio driver for the audio opened while it lives.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

TEST(SdlAudio, OneLoopingTrackPlaysAtATimeUntilEverythingStops) {
    AudioDriver silent("dummy");
    SdlAudio audio(real_catalogue());
    ASSERT_TRUE(audio.has_device());
    audio.play("bgm_calm", true, 1);
    EXPECT_TRUE(audio.is_playing("bgm_calm"));
    EXPECT_FALSE(audio.is_playing("bgm_romance"));
    audio.stop_all();
    audio.play("bgm_romance", true, 1);
    EXPECT_TRUE(audio.is_playing("bgm_romance"));
    EXPECT_FALSE(audio.is_playing("bgm_calm"));
    audio.stop_all();
    EXPECT_FALSE(audio.is_playing("bgm_romance"));
}

TEST(SdlAudio, AnEffectPlaysOverTheTrackAndEndsByItself) {
    AudioDriver silent("dummy");
    SdlAudio audio(real_catalogue());
    ASSERT_TRUE(audio.has_device());
    audio.play("bgm_calm", true, 1);
    audio.play("sfx_button", false, 1);
    EXPECT_TRUE(audio.is_playing("sfx_button"));
    EXPECT_TRUE(audio.is_playing("bgm_calm"));
    const auto give_up = std::chrono::steady_clock::now() + 3s;
    while (audio.is_playing("sfx_button") && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(audio.is_playing("sfx_button"));
    EXPECT_TRUE(audio.is_playing("bgm_calm"));
}

TEST(SdlAudio, GainZeroSilencesWithoutStoppingAndGainOneRestores) {
    AudioDriver silent("dummy");
    SdlAudio audio(real_catalogue());
    ASSERT_TRUE(audio.has_device());
    audio.play("bgm_calm", true, 1);
    audio.set_master_gain(0);
    EXPECT_TRUE(audio.is_playing("bgm_calm"));
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    // Started at gain 0, a sound is silent from its start.
    audio.play("sfx_button", false, 1);
    EXPECT_TRUE(audio.is_playing("sfx_button"));
    audio.set_master_gain(1);
    EXPECT_TRUE(audio.is_playing("bgm_calm"));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST(SdlAudio, ThePlayersVolumesSoundUnderTheGainAndHoldForWhatPlaysNext) {
    AudioDriver silent("dummy");
    SdlAudio audio(real_catalogue());
    ASSERT_TRUE(audio.has_device());
    audio.set_volumes(0.5, 0.3);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), 38);
    // The sound switch off: silent, whatever the volumes become.
    audio.set_master_gain(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.set_volumes(1, 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio.set_volumes(0.5, 0.3);
    audio.set_master_gain(1);
    // A track and an effect started now play at those volumes.
    audio.play("bgm_calm", true, 1);
    audio.play("sfx_button", false, 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    for (int channel = 0; channel < SdlAudio::effect_channels; ++channel) {
        EXPECT_EQ(Mix_Volume(channel, -1), 38) << "channel " << channel;
    }
}

// The window opens the device after its first frame: what the game played
// before waits, counts as playing and starts with the device, at the volumes
// set meanwhile; a stop of all sound before it lets go of what waited.
TEST(SdlAudio, WhatIsPlayedBeforeTheDeviceOpensStartsWithIt) {
    AudioDriver silent("dummy");
    {
        SdlAudio audio(real_catalogue(), SdlAudio::DeviceOpening::when_asked);
        EXPECT_FALSE(audio.has_device());
        audio.set_volumes(0.5, 0.3);
        audio.play("bgm_calm", true, 1);
        audio.play("bgm_romance", true, 1);
        audio.play("sfx_button", false, 1);
        EXPECT_TRUE(audio.is_playing("bgm_romance"));
        EXPECT_FALSE(audio.is_playing("bgm_calm"));
        EXPECT_TRUE(audio.is_playing("sfx_button"));
        audio.open_device();
        ASSERT_TRUE(audio.has_device());
        EXPECT_TRUE(audio.is_playing("bgm_romance"));
        EXPECT_FALSE(audio.is_playing("bgm_calm"));
        EXPECT_TRUE(audio.is_playing("sfx_button"));
        EXPECT_NE(Mix_PlayingMusic(), 0);
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    }
    {
        SdlAudio audio(real_catalogue(), SdlAudio::DeviceOpening::when_asked);
        audio.play("bgm_calm", true, 1);
        audio.stop_all();
        EXPECT_FALSE(audio.is_playing("bgm_calm"));
        audio.open_device();
        ASSERT_TRUE(audio.has_device());
        EXPECT_FALSE(audio.is_playing("bgm_calm"));
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

// What the speakers would get: SDL's disk driver writes it to a file while
// the test plays, and the samples (interleaved stereo) are read back.
class Recording {
  public:
    Recording()
        : file_(std::filesystem::temp_directory_path() /
                ("velune_heard_" + std::to_string(getpid()) + ".raw")) {
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    ~Recording() {
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(file_);
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // The stereo frames the driver has written so far (a few buffers behind
    // what it has mixed, as the file is written through a buffer of its own).
    std::size_t frames_written() const {
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file_, error);
        return error ? 0 : static_cast<std::size_t>(bytes / (2 * sizeof(Sint16)));
    }

    // Waits until the driver has written `frames` stereo frames in all. The
    // driver writes at the speed of a real device, but on a busy machine its
    // thread can fall behind: a test counts what was heard in frames, never
    // in the time it slept.
    void wait_for_frames(std::size_t frames) const {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (frames_written() < frames && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_GE(frames_written(), frames) << "the audio driver stopped writing";
    }

    std::vector<Sint16> samples() const {
        std::ifstream file(file_, std::ios::binary);
        std::vector<Sint16> samples;
        Sint16 sample = 0;
        while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
            samples.push_back(sample);
        }
        return samples;
    }

  private:
    std::filesystem::path file_;
};

// Runs the audio's ticks, 60 a second, for a while.
void play_ticks(SdlAudio& audio, std::chrono::milliseconds length) {
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
        audio.on_tick();
        std::this_thread::sleep_for(16ms);
    }
}

TEST(SdlAudio, WhatIsHeardGoesQuietAtGainZeroWhileTheTrackRunsOn) {
    constexpr std::size_t rate = MIX_DEFAULT_FREQUENCY;
    // What was mixed before the gain went to 0 but not yet in the file then:
    // the driver's own buffer, the file's and the device's, with room to spare.
    constexpr std::size_t still_on_the_way = rate / 4;
    Recording recording;
    std::size_t gain_zero_at = 0;
    {
        AudioDriver disk("disk");
        SdlAudio audio(real_catalogue());
        ASSERT_TRUE(audio.has_device());
        audio.play("bgm_calm", true, 1);
        recording.wait_for_frames(rate / 2);
        audio.set_master_gain(0);
        gain_zero_at = recording.frames_written();
        recording.wait_for_frames(gain_zero_at + still_on_the_way + rate / 4);
        EXPECT_TRUE(audio.is_playing("bgm_calm"));
    }
    const std::vector<Sint16> samples = recording.samples();
    ASSERT_GE(samples.size(), 2 * (gain_zero_at + still_on_the_way + rate / 4));
    // What was heard before the gain went to 0 sounds; everything mixed after it is silent.
    int loudest_early = 0;
    for (std::size_t i = 0; i < 2 * gain_zero_at; ++i) {
        loudest_early = std::max(loudest_early, std::abs(static_cast<int>(samples[i])));
    }
    int loudest_late = 0;
    for (std::size_t i = 2 * (gain_zero_at + still_on_the_way); i < samples.size(); ++i) {
        loudest_late = std::max(loudest_late, std::abs(static_cast<int>(samples[i])));
    }
    EXPECT_GT(loudest_early, 1000);
    EXPECT_EQ(loudest_late, 0);
}

// The loudness (root mean square) of the first frames of a track as heard
// at this music volume, from its first sound (the device starts before it).
double opening_loudness(double music_volume, std::size_t frames) {
    Recording recording;
    {
        AudioDriver disk("disk");
        SdlAudio audio(real_catalogue());
        EXPECT_TRUE(audio.has_device());
        audio.set_volumes(music_volume, 1);
        audio.play("bgm_calm", true, 1);
        // The track starts within a few buffers of the device.
        recording.wait_for_frames(frames + MIX_DEFAULT_FREQUENCY / 2);
    }
    const std::vector<Sint16> samples = recording.samples();
    const auto first = static_cast<std::size_t>(
        std::find_if(samples.begin(), samples.end(), [](Sint16 sample) { return sample != 0; }) -
        samples.begin());
    const std::size_t start = first - first % 2;
    EXPECT_GE(samples.size(), start + 2 * frames);
    double sum = 0;
    for (std::size_t i = start; i < std::min(samples.size(), start + 2 * frames); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(2 * frames));
}

TEST(SdlAudio, MusicAtHalfItsVolumeIsHeardAtHalfTheLoudness) {
    constexpr std::size_t frames = 44100 / 4;  // the first quarter of a second
    const double full = opening_loudness(1, frames);
    const double half = opening_loudness(0.5, frames);
    ASSERT_GT(full, 500);
    EXPECT_NEAR(half / full, 0.5, 0.01);
}

int largest_step(const std::vector<Sint16>& samples, std::size_t first_frame, std::size_t end_frame) {
    int largest = 0;
    for (std::size_t frame = std::max<std::size_t>(first_frame, 1); frame < end_frame; ++frame) {
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const int step = samples[2 * frame + channel] - samples[2 * (frame - 1) + channel];
            largest = std::max(largest, std::abs(step));
        }
    }
    return largest;
}

// The silences between tracks, as [first frame, end frame).
std::vector<std::pair<std::size_t, std::size_t>> silences(const std::vector<Sint16>& samples) {
    constexpr std::size_t shortest = 64;
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::size_t start = 0;
    const std::size_t frames = samples.size() / 2;
    for (std::size_t frame = 0; frame <= frames; ++frame) {
        const bool quiet = frame < frames && samples[2 * frame] == 0 && samples[2 * frame + 1] == 0;
        if (!quiet) {
            if (frame - start >= shortest && start > 0) {
                found.emplace_back(start, frame);
            }
            start = frame + 1;
        }
    }
    return found;
}

// The title's theme, then a chapter's opening music and one of its music
// cues, each after a stop of all sound, as the game plays them. (The button
// of New game, pressed just before the stop, fades out with the theme.)
TEST(SdlAudio, AChangeOfTrackFadesOutAndInWithoutAClick) {
    Recording recording;
    {
        AudioDriver disk("disk");
        SdlAudio audio(real_catalogue());
        ASSERT_TRUE(audio.has_device());
        audio.stop_all();
        audio.play("bgm_romance", true, 1);
        play_ticks(audio, 1500ms);
        audio.stop_all();
        audio.play("bgm_calm", true, 1);
        // The next track counts as playing at once, though it waits for the fade.
        EXPECT_TRUE(audio.is_playing("bgm_calm"));
        EXPECT_FALSE(audio.is_playing("bgm_romance"));
        play_ticks(audio, 1500ms);
        EXPECT_TRUE(audio.is_playing("bgm_calm"));
        audio.stop_all();
        audio.play("bgm_possible", true, 1);
        EXPECT_TRUE(audio.is_playing("bgm_possible"));
        play_ticks(audio, 1500ms);
        EXPECT_TRUE(audio.is_playing("bgm_possible"));
    }
    const std::vector<Sint16> samples = recording.samples();
    constexpr std::size_t rate = MIX_DEFAULT_FREQUENCY;
    const auto changes = silences(samples);
    ASSERT_EQ(changes.size(), 2u) << "each stop of all sound leaves one short silence";
    for (const auto& [first, end] : changes) {
        SCOPED_TRACE("silence at frame " + std::to_string(first));
        // Faded out over 80 ms; the new track follows within a few ticks.
        EXPECT_LT(end - first, rate / 4);
        // A click would be a step where the old track is cut or the new one
        // starts: from the start of the fade-out to the first 5 ms of the
        // new track no step may be larger than the tracks themselves make
        // in the second before the fade and the second after the silence.
        const std::size_t fade_from = first - rate * 9 / 100;
        const std::size_t new_track_started = end + rate / 200;
        const int music_near = std::max(largest_step(samples, fade_from - rate, fade_from),
                                        largest_step(samples, end, std::min(end + rate, samples.size() / 2)));
        EXPECT_GT(music_near, 0);
        EXPECT_LE(largest_step(samples, fade_from, new_track_started), music_near);
    }
}

// A whole buffer of one level shows the shape of the fade.
std::vector<Sint16> faded(OutputFade& fade, std::size_t frames, Sint16 level = 10000) {
    std::vector<Sint16> samples(2 * frames, level);
    fade.apply(samples.data(), static_cast<int>(samples.size()));
    return samples;
}

TEST(OutputFade, GlidesToSilenceAndBackWithoutAStep) {
    constexpr int rate = 44100;
    OutputFade fade(rate, 2);
    EXPECT_EQ(faded(fade, 100), std::vector<Sint16>(200, 10000)) << "untouched until a fade is asked for";
    fade.fade_out();
    EXPECT_TRUE(fade.stopping());
    const std::vector<Sint16> falling = faded(fade, rate / 10);
    const std::size_t silent_from = static_cast<std::size_t>(rate * OutputFade::fade_out_seconds);
    EXPECT_TRUE(fade.silent());
    EXPECT_EQ(falling[2 * silent_from], 0);
    EXPECT_GT(falling[2 * (silent_from - 100)], 0);
    for (std::size_t i = 2; i < falling.size(); ++i) {
        EXPECT_LE(falling[i], falling[i - 2]);
        ASSERT_LE(falling[i - 2] - falling[i], 4) << "at sample " << i;
    }
    EXPECT_EQ(faded(fade, 100), std::vector<Sint16>(200, 0)) << "silent until faded in";
    fade.fade_in();
    EXPECT_FALSE(fade.stopping());
    const std::vector<Sint16> rising = faded(fade, rate / 20);
    const std::size_t full_from = static_cast<std::size_t>(rate * OutputFade::fade_in_seconds) + 1;
    for (std::size_t i = 2; i < 2 * full_from; ++i) {
        EXPECT_GE(rising[i], rising[i - 2]);
        ASSERT_LE(rising[i] - rising[i - 2], 9) << "at sample " << i;
    }
    EXPECT_EQ(rising[2 * full_from], 10000);
    EXPECT_EQ(faded(fade, 100), std::vector<Sint16>(200, 10000));
}

TEST(OutputFade, AStopWhileRisingFallsFromWhereTheGainHasGot) {
    OutputFade fade(44100, 2);
    fade.fade_out();
    faded(fade, 44100 / 10);
    fade.fade_in();
    const Sint16 reached = faded(fade, 400).back();
    fade.fade_out();
    const std::vector<Sint16> falling = faded(fade, 10);
    EXPECT_GT(reached, 0);
    EXPECT_LE(falling.front(), reached);
    EXPECT_GE(falling.front(), reached - 4);
    // Asking again while it falls changes nothing.
    fade.fade_out();
    EXPECT_LE(faded(fade, 1).front(), falling.back());
    EXPECT_FALSE(fade.silent());
}

TEST(SdlAudio, WithoutADeviceTheGamePlaysOnAndStillKnowsItsTrack) {
    AudioDriver none("no_such_audio_driver");
    SdlAudio audio(real_catalogue());
    EXPECT_FALSE(audio.has_device());
    audio.play("bgm_romance", true, 1);
    audio.play("sfx_button", false, 1);
    audio.set_master_gain(0);
    EXPECT_TRUE(audio.is_playing("bgm_romance"));
    EXPECT_FALSE(audio.is_playing("sfx_button"));
    audio.stop_all();
    EXPECT_FALSE(audio.is_playing("bgm_romance"));
}

TEST(SdlAudio, ASoundThatIsNotInTheCatalogueIsSilentlyLeftOut) {
    AudioDriver silent("dummy");
    SdlAudio audio(real_catalogue());
    ASSERT_TRUE(audio.has_device());
    audio.play("bgm_no_such_track", true, 1);
    EXPECT_FALSE(audio.is_playing("bgm_no_such_track"));
}

}  // namespace
}  // namespace velune::testing
