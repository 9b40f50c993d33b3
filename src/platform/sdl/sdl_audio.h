// The audio backend over SDL: SDL_mixer opens the device at 44.1 kHz
// stereo (SDL converts for a device that wants another rate), and its
// callback takes every frame from the game's own mix (mixed_audio.h:
// streaming tracks that crossfade, effects, the duck under a voice, gliding
// volumes and switch, and the limiter). Without an audio device the game
// plays on in silence, and "is this playing" answers as if the sounds were
// heard.
//
// The window opens the device only once its first frame is on the screen,
// so that the frame never waits on the sound system: what the game plays
// before that waits in the mix, which does not run until the device does,
// and starts with it.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/asset_book.h"
#include "engine/audio.h"
#include "platform/sdl/mixed_audio.h"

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

    // Opens the device asked for later, which starts what was played before.
    void open_device();

    bool has_device() const { return device_open_; }

  private:
    bool device_asked_for_ = false;  // opened, or tried
    bool audio_started_ = false;
    bool device_open_ = false;
    std::unique_ptr<MixedAudio> mixed_;                // until the device is found missing
    std::set<std::string, std::less<>> silent_loops_;  // what would be sounding, without a device
};

}  // namespace velune
