// Everything the game sounds, mixed sample by sample in one stage before it
// reaches the device:
//   - the music: a change of track crossfades over a second (equal power),
//     and the new track comes in at the start of its loop, at full
//     strength, when the old one was still loud; one that starts out of
//     quiet plays its intro. A stop of all sound lets the track fade out
//     over the same second;
//   - the effects, over the music; a stop of all sound fades each out over
//     80 ms, but an effect with no more than 200 ms left (a button's pop)
//     plays to its end;
//   - the music ducks 6 dB under a voice and comes back smoothly after it;
//   - the player's volumes of the music and of the effects, and the master
//     gain of the sound switch, each glide to a new value (the switch over
//     25 ms) instead of jumping;
//   - a peak limiter holds the sum under -1 dBFS.
// The game thread asks for changes; the audio thread renders. Every call
// takes the one lock, which the audio thread holds while it renders a
// buffer.
#pragma once

#include <SDL_stdinc.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sdl/peak_limiter.h"
#include "platform/sdl/track_source.h"

namespace velune {

// A level that glides to where it is sent in a straight line, at its own
// pace, so that no change of gain steps.
class GainGlide {
  public:
    GainGlide(double value, double frames_for_whole_range);
    void aim(double target) { target_ = target; }
    void jump(double target) { value_ = target_ = target; }
    void set_pace(double frames_for_whole_range);
    double next();
    double value() const { return value_; }
    double target() const { return target_; }
    bool arrived() const { return value_ == target_; }

  private:
    double value_;
    double target_;
    double step_;
};

// An effect's samples, interleaved stereo 16-bit frames at the output rate.
struct EffectSamples {
    const Sint16* frames = nullptr;
    int frame_count = 0;
};

class OutputMix {
  public:
    static constexpr double crossfade_seconds = 1.0;
    static constexpr double effect_fade_seconds = 0.080;
    static constexpr double effect_finishes_within_seconds = 0.200;
    static constexpr double switch_seconds = 0.025;
    static constexpr double rise_seconds = 0.010;  // a track entering out of silence
    static constexpr double volume_glide_seconds = 0.030;
    static constexpr double duck_decibels = -6.0;
    static constexpr double duck_attack_seconds = 0.060;
    static constexpr double duck_release_seconds = 0.400;
    static constexpr double ceiling = 0.891;  // -1 dBFS
    // The music counts as loud above this mean square level (-36 dBFS).
    static constexpr double loud_level = 2.5e-4;

    explicit OutputMix(int frequency);

    // Game thread. The track to play now, in place of any playing: it
    // crossfades with what still sounds, or rises in over a few
    // milliseconds out of silence. `id` names it for track_sounding.
    void play_track(std::unique_ptr<TrackSource> track, std::uint64_t id);
    // Game thread: brings back the track `id` while it is still fading out
    // after a stop of all sound, as if it had never been stopped; false
    // when it is not fading out.
    bool resume_track(std::uint64_t id);
    // Game thread: whether the music heard now is loud, so that a new
    // track should come in at full strength rather than with its intro.
    bool music_loud() const;
    void play_effect(EffectSamples samples, bool voice);
    void stop_all();
    void set_master_gain(double gain);
    void set_volumes(double music_gain, double effects_gain);
    // Game thread: the track `id` is the current one and still sounding.
    bool track_sounding(std::uint64_t id) const;
    // Game thread: an effect with these samples sounds and was not stopped.
    bool effect_sounding(const Sint16* frames) const;

    // Audio thread: the next frames of the mix, interleaved stereo.
    void render(Sint16* samples, int frames);

  private:
    struct Track {
        std::unique_ptr<TrackSource> source;
        std::uint64_t id = 0;
        GainGlide level;  // 0 to 1; the gain is its quarter sine
        bool leaving = false;
        bool ended = false;
    };
    struct Effect {
        EffectSamples samples;
        int position = 0;
        bool voice = false;
        bool stopped = false;
        GainGlide level;
    };
    void render_block(float* mix, int frames);
    void set_level(GainGlide& level, double value);  // the lock held

    mutable std::mutex lock_;
    int frequency_;
    std::vector<Track> tracks_;  // the current one last, unless it leaves
    std::vector<Effect> effects_;
    GainGlide master_;
    GainGlide music_volume_;
    GainGlide effects_volume_;
    double duck_ = 1;
    double duck_attack_;
    double duck_release_;
    double music_energy_ = 0;  // a running mean square of the music
    double energy_pole_;
    PeakLimiter limiter_;
    std::vector<float> track_buffer_;
    bool rendered_ = false;  // the audio thread has asked for frames
};

}  // namespace velune
