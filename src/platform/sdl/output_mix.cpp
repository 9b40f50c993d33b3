/*
 * Mixes music tracks and effects into interleaved 16-bit stereo. Callers change the lists and gain
 * targets under the lock; render, under the same lock, works in blocks and moves each gain frame
 * by frame towards its target. In a block the tracks are summed, measured and ducked, then the
 * effects are added, and the master gain and the limiter act on the sum. Once rendering has begun,
 * stopped sounds stay listed until a block finds them faded out or finished.
 */
#include "platform/sdl/output_mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velune {

// The step is for the range 0 to 1, so a shorter way takes less time: with 1200 frames, going from
// 1 to 0.5 takes 600. Less than one frame counts as one, which keeps the division defined.
GainGlide::GainGlide(double value, double frames_for_whole_range)
    : value_(value), target_(value), step_(1.0 / std::max(1.0, frames_for_whole_range)) {}

void GainGlide::set_pace(double frames_for_whole_range) {
    step_ = 1.0 / std::max(1.0, frames_for_whole_range);
}

double GainGlide::next() {
    if (value_ < target_) {
        // The clamp lands exactly on the target, which arrived() needs for its comparison.
        value_ = std::min(target_, value_ + step_);
    } else if (value_ > target_) {
        value_ = std::max(target_, value_ - step_);
    }
    return value_;
}

namespace {

constexpr int block_frames = 256;

// The gain of a crossfading track at a level from 0 to 1: a quarter sine,
// so that a track falling and one rising together keep the power constant.
double crossfade_gain(double level) {
    // Levels 0.25 and 0.75 give gains of about 0.383 and 0.924, whose squares add up to 1.
    return std::sin(level * std::numbers::pi / 2);
}

Sint16 to_sample(float value) {
    const float scaled = std::round(value * 32767.0f);
    // Clamped before the cast, since converting a float outside the range of the integer type is
    // undefined.
    return static_cast<Sint16>(std::clamp(scaled, -32768.0f, 32767.0f));
}

}  // namespace

// Each pole is the share of a difference left after one frame, so about 37% of it remains after
// the named time. The initialisers read frequency_, which must stay declared ahead of the members
// that use it.
OutputMix::OutputMix(int frequency)
    : frequency_(std::max(1, frequency)),
      master_(1, switch_seconds * frequency_),
      music_volume_(1, volume_glide_seconds * frequency_),
      effects_volume_(1, volume_glide_seconds * frequency_),
      duck_attack_(std::exp(-1.0 / (duck_attack_seconds * frequency_))),
      duck_release_(std::exp(-1.0 / (duck_release_seconds * frequency_))),
      energy_pole_(std::exp(-1.0 / (0.3 * frequency_))),
      limiter_(frequency_, ceiling),
      track_buffer_(2 * block_frames) {}

void OutputMix::play_track(std::unique_ptr<TrackSource> track, std::uint64_t id) {
    const std::lock_guard hold(lock_);
    const bool something_sounds = std::any_of(tracks_.begin(), tracks_.end(),
                                              [](const Track& other) { return other.level.value() > 0; });
    for (Track& other : tracks_) {
        other.leaving = true;
        // A track that rose out of silence still has the 10 ms pace and would otherwise leave that
        // fast.
        other.level.set_pace(crossfade_seconds * frequency_);
        other.level.aim(0);
    }
    const double entrance = (something_sounds ? crossfade_seconds : rise_seconds) * frequency_;
    Track entering{std::move(track), id, GainGlide(0, entrance)};
    entering.level.aim(1);
    // The current track has to be last: resume_track and track_sounding look only there.
    tracks_.push_back(std::move(entering));
}

bool OutputMix::resume_track(std::uint64_t id) {
    const std::lock_guard hold(lock_);
    if (tracks_.empty() || tracks_.back().id != id || !tracks_.back().leaving || tracks_.back().ended) {
        return false;
    }
    tracks_.back().leaving = false;
    // It climbs from the level it had fallen to, at the crossfade pace: from 0.4 that takes 0.6
    // seconds.
    tracks_.back().level.aim(1);
    return true;
}

bool OutputMix::music_loud() const {
    const std::lock_guard hold(lock_);
    return music_energy_ > loud_level;
}

void OutputMix::play_effect(EffectSamples samples, bool voice) {
    if (samples.frames == nullptr || samples.frame_count <= 0) {
        return;
    }
    const std::lock_guard hold(lock_);
    // Only the pointer is kept, so the samples must stay in place until the effect is dropped.
    effects_.push_back(Effect{samples, 0, voice, false, GainGlide(1, effect_fade_seconds * frequency_)});
}

void OutputMix::stop_all() {
    const std::lock_guard hold(lock_);
    if (!rendered_) {
        // Nothing has sounded yet (the device is still to open): what was
        // asked for goes, without a fade.
        tracks_.clear();
        effects_.clear();
        return;
    }
    for (Track& track : tracks_) {
        track.leaving = true;
        track.level.set_pace(crossfade_seconds * frequency_);
        track.level.aim(0);
    }
    // At 48000 Hz this is 9600 frames: an effect with 9600 left plays out at its level, one with
    // 9601 fades. Both count as stopped for effect_sounding.
    const int finishing = static_cast<int>(effect_finishes_within_seconds * frequency_);
    for (Effect& effect : effects_) {
        effect.stopped = true;
        if (effect.samples.frame_count - effect.position > finishing) {
            effect.level.aim(0);
        }
    }
}

void OutputMix::set_master_gain(double gain) {
    const std::lock_guard hold(lock_);
    set_level(master_, gain);
}

void OutputMix::set_volumes(double music_gain, double effects_gain) {
    const std::lock_guard hold(lock_);
    set_level(music_volume_, music_gain);
    set_level(effects_volume_, effects_gain);
}

void OutputMix::set_level(GainGlide& level, double value) {
    // While nothing sounds, a change is not heard: it takes effect at once,
    // so that what starts next starts at it.
    if (tracks_.empty() && effects_.empty()) {
        level.jump(std::clamp(value, 0.0, 1.0));
    } else {
        level.aim(std::clamp(value, 0.0, 1.0));
    }
}

bool OutputMix::track_sounding(std::uint64_t id) const {
    const std::lock_guard hold(lock_);
    return !tracks_.empty() && tracks_.back().id == id && !tracks_.back().leaving && !tracks_.back().ended;
}

bool OutputMix::effect_sounding(const Sint16* frames) const {
    const std::lock_guard hold(lock_);
    return std::any_of(effects_.begin(), effects_.end(), [frames](const Effect& effect) {
        return effect.samples.frames == frames && !effect.stopped;
    });
}

void OutputMix::render(Sint16* samples, int frames) {
    const std::lock_guard hold(lock_);
    rendered_ = true;
    float mix[2 * block_frames];
    for (int done = 0; done < frames;) {
        // A request for 1000 frames becomes blocks of 256, 256, 256 and 232, which fit the fixed
        // buffers.
        const int count = std::min(block_frames, frames - done);
        render_block(mix, count);
        for (int index = 0; index < 2 * count; ++index) {
            samples[2 * done + index] = to_sample(mix[index]);
        }
        done += count;
    }
}

void OutputMix::render_block(float* mix, int frames) {
    std::fill(mix, mix + 2 * frames, 0.0f);
    // The music, each track at its crossfade gain.
    for (Track& track : tracks_) {
        const int got = track.source->read(track_buffer_.data(), frames);
        if (got < frames) {
            track.ended = true;
        }
        for (int frame = 0; frame < frames; ++frame) {
            const bool gliding = !track.level.arrived();
            const double level = track.level.next();
            const auto gain = static_cast<float>(gliding || level < 1 ? crossfade_gain(level) : 1.0);
            mix[2 * frame] += track_buffer_[2 * frame] * gain;
            mix[2 * frame + 1] += track_buffer_[2 * frame + 1] * gain;
        }
    }
    std::erase_if(tracks_, [](const Track& track) {
        return track.ended || (track.leaving && track.level.value() <= 0);
    });
    // The music's level, for the next track's entrance, and the duck under a voice.
    const bool voice_sounds = std::any_of(effects_.begin(), effects_.end(), [](const Effect& effect) {
        // A voice told to fade lets the music back at once; one left to finish keeps it ducked.
        return effect.voice && effect.level.target() > 0;
    });
    // The target is about 0.501 under a voice. Starting from 1, the duck is near 0.685 after the
    // 60 ms attack time and keeps approaching.
    const double duck_target = voice_sounds ? std::pow(10.0, duck_decibels / 20.0) : 1.0;
    const double duck_pole = voice_sounds ? duck_attack_ : duck_release_;
    for (int frame = 0; frame < frames; ++frame) {
        const double left = mix[2 * frame];
        const double right = mix[2 * frame + 1];
        // Measured after the crossfade gain but before the duck and the music volume, so neither
        // changes what music_loud reports.
        music_energy_ = energy_pole_ * music_energy_ + (1 - energy_pole_) * (left * left + right * right) / 2;
        duck_ = duck_target + duck_pole * (duck_ - duck_target);
        const auto gain = static_cast<float>(duck_ * music_volume_.next());
        mix[2 * frame] *= gain;
        mix[2 * frame + 1] *= gain;
    }
    // The effects, each at its own fade, under the effects volume.
    float effects[2 * block_frames] = {};
    for (Effect& effect : effects_) {
        const int count = std::min(frames, effect.samples.frame_count - effect.position);
        const Sint16* from = effect.samples.frames + 2 * static_cast<std::ptrdiff_t>(effect.position);
        for (int frame = 0; frame < count; ++frame) {
            const auto gain = static_cast<float>(effect.level.next() / 32768.0);
            effects[2 * frame] += static_cast<float>(from[2 * frame]) * gain;
            effects[2 * frame + 1] += static_cast<float>(from[2 * frame + 1]) * gain;
        }
        effect.position += count;
    }
    std::erase_if(effects_, [](const Effect& effect) {
        return effect.position >= effect.samples.frame_count || effect.level.value() <= 0;
    });
    for (int frame = 0; frame < frames; ++frame) {
        // Stepped once a frame however many effects sound, which is why they are summed in their
        // own buffer first.
        const auto effects_gain = static_cast<float>(effects_volume_.next());
        const auto master = static_cast<float>(master_.next());
        float left = (mix[2 * frame] + effects[2 * frame] * effects_gain) * master;
        float right = (mix[2 * frame + 1] + effects[2 * frame + 1] * effects_gain) * master;
        // Comes after the master gain, so no later gain can lift a sample over the ceiling. It
        // replaces the frame put in with the one from 64 frames earlier.
        limiter_.process(left, right);
        mix[2 * frame] = left;
        mix[2 * frame + 1] = right;
    }
}

}  // namespace velune
