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
//
// The browser fetches each music track when it is first wanted: a track
// whose file is not here yet counts as playing, waits for its file (what
// played before playing on meanwhile) and starts as soon as it arrives.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/asset_book.h"
#include "engine/audio.h"
#include "platform/sdl/mixed_audio.h"

namespace velune {

// Where music files come from when they are not all there at the start.
class LateSoundFiles {
  public:
    virtual ~LateSoundFiles() = default;
    // True when the file (relative to the catalogue's folder) is here;
    // otherwise it is fetched, before any other, and SdlAudio::arrived follows.
    virtual bool here_or_fetch(const std::string& file) = 0;
};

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
    // Music comes through `files`; `started_late` hears of each track that
    // starts only once its file has arrived.
    void fetch_late_with(LateSoundFiles& files, std::function<void(std::string_view sound)> started_late);
    // A file asked for has arrived: the track that waits for it starts now.
    void arrived(const std::string& file);

    bool has_device() const { return device_open_; }

  private:
    struct Arriving {
        std::string name;
        bool loop = false;
        int priority = 0;
    };
    // True when the sound is a track whose file is on its way: it waits.
    bool waits_for_its_file(const std::string& name, bool loop, int priority);

    const AssetBook& catalogue_;
    LateSoundFiles* late_files_ = nullptr;
    std::function<void(std::string_view)> started_late_;
    std::optional<Arriving> arriving_;  // the track whose file is on its way
    bool device_asked_for_ = false;     // opened, or tried
    bool audio_started_ = false;
    bool device_open_ = false;
    std::unique_ptr<MixedAudio> mixed_;                // until the device is found missing
    std::set<std::string, std::less<>> silent_loops_;  // what would be sounding, without a device
};

}  // namespace velune
