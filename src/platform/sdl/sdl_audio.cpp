#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/sdl/sdl_libraries.h"

namespace velune {

SdlAudio::SdlAudio(const AssetBook& catalogue, DeviceOpening opening) : catalogue_(catalogue) {
    if (opening == DeviceOpening::now) {
        open_device();
    }
}

void SdlAudio::open_device() {
    if (device_asked_for_) {
        return;
    }
    device_asked_for_ = true;
    audio_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audio_started_ && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 2048) == 0) {
        device_open_ = true;
        Mix_AllocateChannels(effect_channels);
        int frequency = MIX_DEFAULT_FREQUENCY;
        Uint16 format = AUDIO_S16SYS;
        int channels = 2;
        Mix_QuerySpec(&frequency, &format, &channels);
        fade_ = std::make_unique<OutputFade>(frequency, channels);
        Mix_SetPostMix(
            [](void* fade, Uint8* stream, int bytes) {
                static_cast<OutputFade*>(fade)->apply(reinterpret_cast<Sint16*>(stream),
                                                      bytes / static_cast<int>(sizeof(Sint16)));
            },
            fade_.get());
        apply_volumes();
    } else {
        std::cerr << "velune: no audio device (" << (audio_started_ ? Mix_GetError() : SDL_GetError())
                  << "); the game plays on without sound\n";
    }
    std::vector<Waiting> played_before;
    played_before.swap(waiting_);
    for (const Waiting& sound : played_before) {
        play(sound.name, sound.loop, 0);
    }
}

SdlAudio::~SdlAudio() {
    if (device_open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& [name, sound] : loaded_) {
            if (sound.music != nullptr) {
                Mix_FreeMusic(sound.music);
            }
            if (sound.chunk != nullptr) {
                Mix_FreeChunk(sound.chunk);
            }
        }
        Mix_CloseAudio();
    }
    if (audio_started_) {
        stop_sdl_subsystems(SDL_INIT_AUDIO);
    }
}

const SdlAudio::Loaded* SdlAudio::load(const std::string& name) {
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
    if (asset->music) {
        sound.music = Mix_LoadMUS(file.c_str());
    } else {
        sound.chunk = Mix_LoadWAV(file.c_str());
    }
    if (sound.music == nullptr && sound.chunk == nullptr) {
        std::cerr << "velune: the sound " << name << " (" << file << ") does not play: " << Mix_GetError()
                  << '\n';
        unloadable_.insert(name);
        return nullptr;
    }
    return &loaded_.emplace(name, sound).first->second;
}

void SdlAudio::play(std::string_view sound, bool loop, int /*priority: every sound has the same*/) {
    const std::string name(sound);
    if (!device_asked_for_) {
        wait_for_the_device(name, loop);
        return;
    }
    if (!device_open_) {
        if (loop) {
            silent_loops_.insert(name);
        }
        return;
    }
    const Loaded* loaded = load(name);
    if (loaded == nullptr) {
        return;
    }
    if (fade_->stopping()) {
        if (loaded->music != nullptr) {
            // One track at a time: a later track takes the place of an earlier one.
            std::erase_if(waiting_,
                          [this](const Waiting& other) { return loaded_.at(other.name).music != nullptr; });
        }
        waiting_.push_back({name, loop});
        return;
    }
    start(*loaded, name, loop);
}

void SdlAudio::wait_for_the_device(const std::string& name, bool loop) {
    const auto is_music = [this](const std::string& sound) {
        const SoundAsset* asset = catalogue_.sound(sound);
        return asset != nullptr && asset->music;
    };
    if (is_music(name)) {
        // One track at a time, as with the device.
        std::erase_if(waiting_, [&](const Waiting& other) { return is_music(other.name); });
    }
    waiting_.push_back({name, loop});
}

void SdlAudio::start(const Loaded& sound, const std::string& name, bool loop) {
    if (sound.music != nullptr) {
        if (Mix_PlayMusic(sound.music, loop ? -1 : 1) == 0) {
            music_playing_ = name;
        }
    } else {
        // The channels keep the gain times the effects volume; with all of them busy
        // the effect is left out rather than cutting another short.
        Mix_PlayChannel(-1, sound.chunk, loop ? -1 : 0);
    }
}

void SdlAudio::stop_all() {
    silent_loops_.clear();
    if (!device_asked_for_) {
        waiting_.clear();
    }
    if (!device_open_) {
        return;
    }
    waiting_.clear();
    music_playing_.clear();
    fade_->fade_out();
}

void SdlAudio::on_tick() {
    if (!device_open_ || !fade_->silent()) {
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // The rise begins before the sounds start, so that none of their first
    // samples is lost to the silence; should the audio thread run the whole
    // rise before they start, they still start cleanly, each from silence.
    fade_->fade_in();
    for (const Waiting& sound : waiting_) {
        start(loaded_.at(sound.name), sound.name, sound.loop);
    }
    waiting_.clear();
}

bool SdlAudio::is_playing(std::string_view sound) const {
    if (!device_asked_for_) {
        return std::any_of(waiting_.begin(), waiting_.end(),
                           [sound](const Waiting& waiting) { return waiting.name == sound; });
    }
    if (!device_open_) {
        return silent_loops_.contains(sound);
    }
    if (fade_->stopping()) {
        // What sounds now is fading away; what waits counts as playing.
        return std::any_of(waiting_.begin(), waiting_.end(),
                           [sound](const Waiting& waiting) { return waiting.name == sound; });
    }
    if (sound == music_playing_ && Mix_PlayingMusic() != 0) {
        return true;
    }
    const auto found = loaded_.find(sound);
    if (found == loaded_.end() || found->second.chunk == nullptr) {
        return false;
    }
    for (int channel = 0; channel < effect_channels; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == found->second.chunk) {
            return true;
        }
    }
    return false;
}

void SdlAudio::set_master_gain(double gain) {
    gain_ = std::clamp(gain, 0.0, 1.0);
    apply_volumes();
}

void SdlAudio::set_volumes(double music, double effects) {
    music_volume_ = std::clamp(music, 0.0, 1.0);
    effects_volume_ = std::clamp(effects, 0.0, 1.0);
    apply_volumes();
}

void SdlAudio::apply_volumes() const {
    if (!device_open_) {
        return;
    }
    const auto mixer_volume = [this](double volume) {
        return static_cast<int>(std::lround(gain_ * volume * MIX_MAX_VOLUME));
    };
    Mix_VolumeMusic(mixer_volume(music_volume_));
    Mix_Volume(-1, mixer_volume(effects_volume_));
}

}  // namespace velune
