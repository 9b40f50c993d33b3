// The SDL backend on SDL's silent and file-writing audio drivers: one
// looping track at a time, effects that end by themselves, "is this
// playing", a gain of 0 that silences without stopping, volumes in even
// steps of decibels, a change of track that crossfades instead of
// clicking, and a game that plays on when there is no audio device at all.
// An effect whose file is a FIFO, a folder or a device, or one far longer
// than an effect may be, never plays, never blocks, and is named once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/asset_catalogue.h"
#include "engine/volume_curve.h"
#include "headless_game.h"
#include "heard_sound.h"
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

struct HostileSound {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
    const char* says;
};

void PrintTo(const HostileSound& sound, std::ostream* out) {
    *out << sound.name;
}

const HostileSound hostile_sounds[] = {
    {"a_fifo", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
     "it is a FIFO, not a regular file"},
    {"a_folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
     "it is a folder"},
    {"a_device",
     [](const std::filesystem::path& file) {
         if (::mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
             ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
         }
     },
     ", not a regular file"},
    // A whole track of two and a half minutes where the effect belongs.
    {"a_track",
     [](const std::filesystem::path& file) {
         std::filesystem::copy_file(source_path("assets/music/bgm_calm.ogg"), file);
     },
     "seconds, longer than the 30 seconds an effect may last"},
};

class HostileEffect : public ::testing::TestWithParam<HostileSound> {};

TEST_P(HostileEffect, NeverPlaysNorBlocksAndIsNamedOnce) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         ("velune_hostile_sound_" + std::string(GetParam().name));
    std::filesystem::remove_all(folder);
    const std::filesystem::path button = "sound/sfx_button.ogg";
    mirror_with_links(source_path("assets"), folder, button);
    GetParam().make(folder / button);
    std::vector<ScriptFault> faults;
    const AssetCatalogue catalogue = AssetCatalogue::load(folder, faults);
    AudioDriver silent("dummy");
    SdlAudio audio(catalogue);
    ASSERT_TRUE(audio.has_device());
    ::testing::internal::CaptureStderr();
    audio.play("sfx_button", false, 1);
    audio.play("sfx_button", false, 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.is_playing("sfx_button"));
    EXPECT_NE(said.find((folder / button).string()), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
    EXPECT_EQ(said.find("does not play"), said.rfind("does not play")) << "said more than once: " << said;
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileEffect, ::testing::ValuesIn(hostile_sounds),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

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

// The window opens the device after its first frame: what the game played
// before waits, counts as playing and starts with the device; a stop of all
// sound before it lets go of what waited.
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
    }
    {
        SdlAudio audio(real_catalogue(), SdlAudio::DeviceOpening::when_asked);
        audio.play("bgm_calm", true, 1);
        audio.stop_all();
        EXPECT_FALSE(audio.is_playing("bgm_calm"));
        audio.open_device();
        ASSERT_TRUE(audio.has_device());
        EXPECT_FALSE(audio.is_playing("bgm_calm"));
    }
}

// Files that are not here until the test says they have arrived, as the
// browser's music is.
class FilesOnTheirWay final : public LateSoundFiles {
  public:
    bool here_or_fetch(const std::string& file) override {
        asked.push_back(file);
        return here.contains(file);
    }
    std::set<std::string> here;
    std::vector<std::string> asked;
};

// A track whose file is on its way counts as playing, gives way to a later
// track, is let go by a stop of all sound, and starts when its file arrives,
// telling who asked.
TEST(SdlAudio, ATrackWhoseFileIsOnItsWayStartsWhenItArrives) {
    AudioDriver silent("dummy");
    SdlAudio audio(real_catalogue());
    ASSERT_TRUE(audio.has_device());
    FilesOnTheirWay files;
    std::vector<std::string> started_late;
    audio.fetch_late_with(files, [&](std::string_view sound) { started_late.emplace_back(sound); });
    audio.play("bgm_calm", true, 1);
    EXPECT_EQ(files.asked, std::vector<std::string>{"music/bgm_calm.ogg"});
    EXPECT_TRUE(audio.is_playing("bgm_calm"));
    audio.play("bgm_romance", true, 1);
    EXPECT_FALSE(audio.is_playing("bgm_calm"));
    audio.arrived("music/bgm_calm.ogg");
    EXPECT_TRUE(started_late.empty()) << "a track given way to stays quiet";
    files.here.insert("music/bgm_romance.ogg");
    audio.arrived("music/bgm_romance.ogg");
    EXPECT_EQ(started_late, std::vector<std::string>{"bgm_romance"});
    EXPECT_TRUE(audio.is_playing("bgm_romance"));
    audio.stop_all();
    audio.play("bgm_drama", true, 1);
    audio.stop_all();
    EXPECT_FALSE(audio.is_playing("bgm_drama"));
    files.here.insert("music/bgm_drama.ogg");
    audio.arrived("music/bgm_drama.ogg");
    EXPECT_FALSE(audio.is_playing("bgm_drama"));
    EXPECT_EQ(started_late.size(), 1U);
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

TEST(SdlAudio, WhatIsHeardGoesQuietAtGainZeroWhileTheTrackRunsOn) {
    constexpr std::size_t rate = MixedAudio::rate;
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
        recording.wait_for_frames(frames + MixedAudio::rate / 2);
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

TEST(SdlAudio, EachStepOfTheMusicVolumeLowersItByTheSameDecibels) {
    constexpr std::size_t frames = 44100 / 4;  // the first quarter of a second
    const double full = opening_loudness(1, frames);
    ASSERT_GT(full, 300);
    for (const double setting : {0.9, 0.5, 0.1}) {
        const double decibels = 20 * std::log10(opening_loudness(setting, frames) / full);
        EXPECT_NEAR(decibels, (setting - 1) * 10 * volume_decibels_per_tenth, 0.2) << "at " << setting;
    }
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

// The title's theme, then a chapter's opening music, each after a stop of
// all sound, as the game plays them, heard through the device: the second
// track crossfades with the first, with no gap of silence and no step larger
// than the tracks make on their own around it.
TEST(SdlAudio, AChangeOfTrackCrossfadesWithoutAGapOrAClick) {
    Recording recording;
    {
        AudioDriver disk("disk");
        SdlAudio audio(real_catalogue());
        ASSERT_TRUE(audio.has_device());
        audio.stop_all();
        audio.play("bgm_romance", true, 1);
        std::this_thread::sleep_for(2500ms);
        audio.stop_all();
        audio.play("bgm_calm", true, 1);
        // The next track counts as playing at once, the old one no longer.
        EXPECT_TRUE(audio.is_playing("bgm_calm"));
        EXPECT_FALSE(audio.is_playing("bgm_romance"));
        std::this_thread::sleep_for(2500ms);
        EXPECT_TRUE(audio.is_playing("bgm_calm"));
    }
    const std::vector<Sint16> samples = recording.samples();
    constexpr std::size_t rate = MixedAudio::rate;
    const std::size_t frames = samples.size() / 2;
    const auto first = static_cast<std::size_t>(std::find_if(samples.begin(), samples.end(),
                                                             [](Sint16 sample) { return sample != 0; }) -
                                                samples.begin()) /
                       2;
    ASSERT_GT(frames, first + 4 * rate);
    // From the theme's first sound on, no run of silence as long as 3 ms.
    std::size_t quiet = 0;
    std::size_t longest_quiet = 0;
    for (std::size_t frame = first; frame < frames; ++frame) {
        quiet = samples[2 * frame] == 0 && samples[2 * frame + 1] == 0 ? quiet + 1 : 0;
        longest_quiet = std::max(longest_quiet, quiet);
    }
    EXPECT_LT(longest_quiet, rate * 3 / 1000);
    // Through the change, around 2.5 s after the theme began, and its second
    // of crossfade, no step is larger than 1.2 times the largest either
    // track makes on its own.
    const std::vector<float> romance = track_alone("bgm_romance");
    const std::vector<float> calm = track_alone("bgm_calm");
    const double alone = 32767 * std::max(testing::largest_step(romance, 0, romance.size() / 2),
                                          testing::largest_step(calm, 0, calm.size() / 2));
    const std::size_t change = first + rate * 5 / 2;
    EXPECT_LE(largest_step(samples, change - rate / 2, change + rate * 3 / 2), 1.2 * alone);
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
