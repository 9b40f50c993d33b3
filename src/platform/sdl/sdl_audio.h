// The audio backend over SDL_mixer. Looping tracks stream as music, one at a
// time; jingles and effects follow the catalogue (music streams, effects are
// loaded whole as chunks) and effects play over the track on their own
// channels. Every sound plays at the same priority, so none ever pushes
// another off. The master gain turns the volume of everything down to
// nothing and back without stopping anything, so a track goes on where it
// has got to; the player's volumes of the music stream and of the effect
// channels sound under it. Without an audio device the game plays on in silence, and
// "is this playing" answers as if the sounds were heard.
//
// A stop of all sound fades everything out over 80 ms instead of cutting it
// (a cut clicks). What is played during that fade waits for it to end and
// then fades in over 30 ms; on_tick, called every tick, starts it, so the
// game loop never waits. "Is this playing" answers for the waiting sounds at
// once, so the game sees no difference.
//
// The window opens the device only once its first frame is on the screen,
// so that the frame never waits on the sound system: what the game plays
// before waits for the device as it waits for a fade, and starts with it.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/asset_book.h"
#include "engine/audio.h"
#include "platform/sdl/output_fade.h"

namespace velune {

class SdlAudio final : public Audio {
  public:
    enum class DeviceOpening { now, when_asked };
    // Opens the audio device, now or at open_device(); without one the game
    // plays on silently.
    explicit SdlAudio(const AssetBook& catalogue, DeviceOpening opening = DeviceOpening::now);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(std::string_view sound, bool loop, int priority) override;
    void stop_all() override;
    bool is_playing(std::string_view sound) const override;
    void set_master_gain(double gain) override;
    void set_volumes(double music, double effects) override;

    // Once a fade-out has ended, stops what was fading and starts what was
    // played meanwhile. Call once a tick, or at least each tick while
    // settling().
    void on_tick();
    // A fade-out runs, and what was played meanwhile waits for its end.
    bool settling() const { return device_open_ && fade_->stopping(); }

    // Opens the device asked for later, and starts what was played before.
    void open_device();

    bool has_device() const { return device_open_; }
    static constexpr int effect_channels = 16;

  private:
    struct Loaded {
        Mix_Music* music = nullptr;
        Mix_Chunk* chunk = nullptr;
    };
    // Loads a sound when it is first played; a sound that does not load is
    // reported once and then stays silent.
    const Loaded* load(const std::string& name);
    void start(const Loaded& sound, const std::string& name, bool loop);
    void wait_for_the_device(const std::string& name, bool loop);
    // The gain times each volume, to SDL_mixer's music and every channel.
    void apply_volumes() const;

    const AssetBook& catalogue_;
    bool audio_started_ = false;
    bool device_asked_for_ = false;  // opened, or tried, and the waiting sounds started
    bool device_open_ = false;
    std::map<std::string, Loaded, std::less<>> loaded_;
    std::set<std::string, std::less<>> unloadable_;
    std::unique_ptr<OutputFade> fade_;  // with a device only
    std::string music_playing_;         // the sound in the music stream
    struct Waiting {
        std::string name;
        bool loop = false;
    };
    std::vector<Waiting> waiting_;                     // played while a stop of all sound fades out,
                                                       // or before the device was asked for
    std::set<std::string, std::less<>> silent_loops_;  // what would be sounding, without a device
    double gain_ = 1;
    double music_volume_ = 1;
    double effects_volume_ = 1;
};

}  // namespace velune
