#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "platform/sdl/sdl_libraries.h"

namespace velune {
namespace {

constexpr int buffer_frames = 2048;

}  // namespace

SdlAudio::SdlAudio(const AssetBook& catalogue, DeviceOpening opening)
    : mixed_(std::make_unique<MixedAudio>(catalogue)) {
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
    if (audio_started_ &&
        Mix_OpenAudioDevice(MixedAudio::rate, AUDIO_S16SYS, 2, buffer_frames, nullptr, 0) == 0) {
        device_open_ = true;
        Mix_HookMusic(
            [](void* mixed, Uint8* stream, int bytes) {
                static_cast<MixedAudio*>(mixed)->render(reinterpret_cast<Sint16*>(stream),
                                                        bytes / static_cast<int>(2 * sizeof(Sint16)));
            },
            mixed_.get());
    } else {
        std::cerr << "velune: no audio device (" << (audio_started_ ? Mix_GetError() : SDL_GetError())
                  << "); the game plays on without sound\n";
        mixed_.reset();
    }
}

SdlAudio::~SdlAudio() {
    if (device_open_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();  // the audio thread has stopped: nothing reads the mix any more
    }
    mixed_.reset();
    if (audio_started_) {
        stop_sdl_subsystems(SDL_INIT_AUDIO);
    }
}

void SdlAudio::play(std::string_view sound, bool loop, int priority) {
    if (loop) {
        silent_loops_.emplace(sound);
    }
    if (mixed_) {
        mixed_->play(sound, loop, priority);
    }
}

void SdlAudio::stop_all() {
    silent_loops_.clear();
    if (mixed_) {
        mixed_->stop_all();
    }
}

bool SdlAudio::is_playing(std::string_view sound) const {
    return mixed_ ? mixed_->is_playing(sound) : silent_loops_.contains(sound);
}

void SdlAudio::set_master_gain(double gain) {
    if (mixed_) {
        mixed_->set_master_gain(gain);
    }
}

void SdlAudio::set_volumes(double music, double effects) {
    if (mixed_) {
        mixed_->set_volumes(music, effects);
    }
}

}  // namespace velune
