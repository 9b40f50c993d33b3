#include "platform/sdl/mixed_audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/outside_file.h"
#include "engine/volume_curve.h"
#include "platform/sdl/asset_file.h"
#include "platform/sdl/track_decoder.h"

namespace velune {
namespace {

// The whole of a file, or nothing when it cannot be read.
// The whole file, read as scripts are: only a regular file within the
// limit, never blocking on a FIFO or reading a device without end; nothing
// (and `fault` says why) when it cannot be had.
std::shared_ptr<const std::vector<unsigned char>> read_whole(const std::filesystem::path& file,
                                                             std::string& fault) {
    const OutsideFile read = read_outside_file(file, largest_sound_file);
    if (!read.is_read()) {
        fault = read.outcome == OutsideFile::Outcome::missing ? "the file is missing"
                                                              : "the file cannot be read: " + read.reason;
        return nullptr;
    }
    return std::make_shared<std::vector<unsigned char>>(read.text.begin(), read.text.end());
}

// Every frame of a short file, as 16-bit samples.
std::vector<Sint16> decode_whole(TrackDecoder& decoder) {
    std::vector<Sint16> frames;
    std::vector<float> buffer(2 * 4096);
    for (;;) {
        const int got = decoder.read(buffer.data(), 4096);
        for (int index = 0; index < 2 * got; ++index) {
            const float scaled =
                std::round(std::clamp(buffer[static_cast<std::size_t>(index)], -1.0f, 1.0f) * 32767.0f);
            frames.push_back(static_cast<Sint16>(scaled));
        }
        if (got < 4096) {
            return frames;
        }
    }
}

}  // namespace

MixedAudio::MixedAudio(const AssetBook& catalogue) : catalogue_(catalogue), mix_(rate) {}

const MixedAudio::Loaded* MixedAudio::load(const std::string& name) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) {
        return &found->second;
    }
    if (unloadable_.contains(name)) {
        return nullptr;
    }
    const SoundAsset* asset = catalogue_.sound(name);
    if (asset == nullptr) {
        unloadable_.insert(name);
        return nullptr;
    }
    const std::string file = (catalogue_.folder() / asset->file).string();
    Loaded sound;
    sound.voice = asset->voice;
    std::string fault;
    std::shared_ptr<const std::vector<unsigned char>> bytes = read_whole(file, fault);
    std::unique_ptr<TrackDecoder> decoder = bytes ? TrackDecoder::open(bytes, false, fault) : nullptr;
    // An effect is decoded whole, at ten megabytes a minute: a valid effect
    // of an hour would take a gigabyte, and seconds, at its first press.
    if (decoder && !asset->music && decoder->samples() > longest_effect_seconds * TrackDecoder::rate) {
        fault = "the sound lasts " + std::to_string(decoder->samples() / TrackDecoder::rate) +
                " seconds, longer than the " + std::to_string(static_cast<int>(longest_effect_seconds)) +
                " seconds an effect may last";
        decoder = nullptr;
    }
    if (decoder && asset->music) {
        sound.music = std::move(bytes);
    } else if (decoder) {
        sound.effect = decode_whole(*decoder);
        if (sound.effect.empty()) {
            decoder = nullptr;
            fault = "it holds no sound";
        }
    }
    if (!decoder) {
        std::cerr << "velune: the sound " << name << " (" << file << ") does not play: " << fault << '\n';
        unloadable_.insert(name);
        return nullptr;
    }
    return &loaded_.emplace(name, std::move(sound)).first->second;
}

void MixedAudio::play(std::string_view sound, bool loop, int /*priority: every sound has the same*/) {
    const std::string name(sound);
    const Loaded* loaded = load(name);
    if (loaded == nullptr) {
        return;
    }
    if (loaded->music) {
        play_track(*loaded, name, loop);
        return;
    }
    mix_.play_effect({loaded->effect.data(), static_cast<int>(loaded->effect.size() / 2)}, loaded->voice);
}

void MixedAudio::play_track(const Loaded& sound, const std::string& name, bool loop) {
    if (loop && track_name_.empty() && name == last_track_name_ && mix_.resume_track(last_track_id_)) {
        track_name_ = name;
        track_id_ = last_track_id_;
        return;
    }
    std::string fault;
    std::unique_ptr<TrackDecoder> decoder = TrackDecoder::open(sound.music, loop, fault);
    if (!decoder) {
        return;  // it opened when it was loaded: nothing new to say
    }
    if (loop && mix_.music_loud()) {
        decoder->skip_intro();
    }
    track_name_ = name;
    track_id_ += 1;
    last_track_name_.clear();
    mix_.play_track(std::move(decoder), track_id_);
    last_looping_ = loop;
}

void MixedAudio::stop_all() {
    if (!track_name_.empty() && last_looping_) {
        last_track_name_ = track_name_;
        last_track_id_ = track_id_;
    }
    track_name_.clear();
    mix_.stop_all();
}

bool MixedAudio::is_playing(std::string_view sound) const {
    if (!track_name_.empty() && sound == track_name_) {
        return mix_.track_sounding(track_id_);
    }
    const auto found = loaded_.find(sound);
    return found != loaded_.end() && !found->second.effect.empty() &&
           mix_.effect_sounding(found->second.effect.data());
}

void MixedAudio::set_master_gain(double gain) {
    mix_.set_master_gain(gain);
}

void MixedAudio::set_volumes(double music, double effects) {
    mix_.set_volumes(volume_gain(music), volume_gain(effects));
}

}  // namespace velune
