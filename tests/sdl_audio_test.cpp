// The SDL_mixer backend on SDL's silent and file-writing audio drivers: one
// looping track at a time, effects that end by themselves, "is this
// playing", a gain of 0 that silences without stopping, and a game that
// plays on when there is no audio device at all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "headless_game.h"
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

// What the speakers would get, written to a file by SDL's disk driver.
TEST(SdlAudio, WhatIsHeardGoesQuietAtGainZeroWhileTheTrackRunsOn) {
    const std::filesystem::path heard =
        std::filesystem::temp_directory_path() / ("velune_heard_" + std::to_string(getpid()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    {
        AudioDriver disk("disk");
        SdlAudio audio(real_catalogue());
        ASSERT_TRUE(audio.has_device());
        audio.play("bgm_calm", true, 1);
        std::this_thread::sleep_for(500ms);
        audio.set_master_gain(0);
        std::this_thread::sleep_for(500ms);
        EXPECT_TRUE(audio.is_playing("bgm_calm"));
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream file(heard, std::ios::binary);
    std::vector<Sint16> samples;
    Sint16 sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    std::filesystem::remove(heard);
    ASSERT_GT(samples.size(), 8000u);
    // The first stretch sounds; the last fifth, well after the gain went to 0, is silent.
    const std::size_t fifth = samples.size() / 5;
    int loudest_early = 0;
    for (std::size_t i = 0; i < 2 * fifth; ++i) {
        loudest_early = std::max(loudest_early, std::abs(static_cast<int>(samples[i])));
    }
    int loudest_late = 0;
    for (std::size_t i = samples.size() - fifth; i < samples.size(); ++i) {
        loudest_late = std::max(loudest_late, std::abs(static_cast<int>(samples[i])));
    }
    EXPECT_GT(loudest_early, 1000);
    EXPECT_EQ(loudest_late, 0);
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
