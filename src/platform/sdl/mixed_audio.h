// What the game asks of its sound, answered by the output mix
// (output_mix.h), without a device of its own: the device's callback (or a
// test) takes the mixed frames from render. Tracks and jingles stream from
// their Ogg files as they play; effects are decoded whole when first played.
// A sound that does not load is reported once and then stays silent.
//
// "Is this playing" answers from what the game asked, at once: a stopped
// track is no longer playing while it fades out, and a new one plays from
// the moment it was asked for. The same looping track played again right
// after a stop of all sound goes on where it is, unbroken; a new one comes
// in at the start of its loop while the music before it is still loud, and
// with its intro out of quiet.
#pragma once

#include <SDL_stdinc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/asset_book.h"
#include "engine/audio.h"
#include "platform/sdl/output_mix.h"

namespace velune {

class MixedAudio final : public Audio {
  public:
    static constexpr int rate = 44100;

    explicit MixedAudio(const AssetBook& catalogue);

    void play(std::string_view sound, bool loop, int priority) override;
    void stop_all() override;
    bool is_playing(std::string_view sound) const override;
    void set_master_gain(double gain) override;
    // The settings from 0 to 1, heard in even steps of decibels.
    void set_volumes(double music, double effects) override;

    // The next frames of the mix, interleaved stereo 16-bit at `rate`.
    void render(Sint16* samples, int frames) { mix_.render(samples, frames); }

  private:
    struct Loaded {
        std::shared_ptr<const std::vector<unsigned char>> music;  // the Ogg file of a track or jingle
        std::vector<Sint16> effect;                               // an effect's frames, decoded
        bool voice = false;
    };
    const Loaded* load(const std::string& name);
    void play_track(const Loaded& sound, const std::string& name, bool loop);

    const AssetBook& catalogue_;
    OutputMix mix_;
    std::map<std::string, Loaded, std::less<>> loaded_;
    std::set<std::string, std::less<>> unloadable_;
    std::string track_name_;       // the track the game last started, until a stop
    std::uint64_t track_id_ = 0;   // and its number in the mix
    std::string last_track_name_;  // the looping track before the last stop, which may come back
    std::uint64_t last_track_id_ = 0;
    bool last_looping_ = false;  // whether the track last started loops
};

}  // namespace velune
