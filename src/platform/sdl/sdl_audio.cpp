/*
 * Hands the game's sounds to one mix, which SDL_mixer's callback drains, and still answers the
 * game when no device opens. A request to play first passes the check for a late file: a track
 * that must wait is held in arriving_ and goes through play() again once arrived() names its file.
 * Whether mixed_ exists decides the mode: it is there before the device opens and while it runs,
 * and gone once opening has failed, after which silent_loops_ answers is_playing().
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>
#include <utility>

#include "platform/sdl/sdl_libraries.h"

namespace velune {
namespace {

// At 44.1 kHz one buffer holds about 46 ms of sound (2048 / 44100).
constexpr int buffer_frames = 2048;

}  // namespace

SdlAudio::SdlAudio(const AssetBook& catalogue, DeviceOpening opening)
    : catalogue_(catalogue), mixed_(std::make_unique<MixedAudio>(catalogue)) {
    if (opening == DeviceOpening::now) {
        open_device();
    }
}

void SdlAudio::open_device() {
    if (device_asked_for_) {
        return;
    }
    // Set before the attempt, so a failed opening is not tried again: by then the mix is gone.
    device_asked_for_ = true;
    audio_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audio_started_ &&
        Mix_OpenAudioDevice(MixedAudio::rate, AUDIO_S16SYS, 2, buffer_frames, nullptr, 0) == 0) {
        device_open_ = true;
        // The hook keeps a bare pointer to the mix, so the mix must outlive it. A stereo frame is
        // 4 bytes: 8192 bytes ask for 2048 frames.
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
    // The subsystem may have started although the device did not open, so it has its own flag.
    if (audio_started_) {
        stop_sdl_subsystems(SDL_INIT_AUDIO);
    }
}

void SdlAudio::play(std::string_view sound, bool loop, int priority) {
    if (loop) {
        // Noted even while the mix exists, since the device may yet be found missing. A sound
        // played once is not noted, so in silence it never counts as playing.
        silent_loops_.emplace(sound);
    }
    if (mixed_ && waits_for_its_file(std::string(sound), loop, priority)) {
        return;
    }
    if (mixed_) {
        mixed_->play(sound, loop, priority);
    }
}

void SdlAudio::fetch_late_with(LateSoundFiles& files,
                               std::function<void(std::string_view sound)> started_late) {
    late_files_ = &files;
    started_late_ = std::move(started_late);
}

bool SdlAudio::waits_for_its_file(const std::string& name, bool loop, int priority) {
    const SoundAsset* asset = late_files_ != nullptr ? catalogue_.sound(name) : nullptr;
    if (asset == nullptr || !asset->music) {
        return false;
    }
    // One track at a time: this one takes the place of one on its way.
    arriving_.reset();
    if (late_files_->here_or_fetch(asset->file)) {
        return false;
    }
    arriving_ = Arriving{name, loop, priority};
    return true;
}

void SdlAudio::arrived(const std::string& file) {
    if (!arriving_) {
        return;
    }
    const SoundAsset* asset = catalogue_.sound(arriving_->name);
    if (asset == nullptr || asset->file != file) {
        return;
    }
    // Copied first, because emptying arriving_ destroys the name that play() is about to read.
    const Arriving track = *arriving_;
    arriving_.reset();
    play(track.name, track.loop, track.priority);
    if (started_late_) {
        started_late_(track.name);
    }
}

void SdlAudio::stop_all() {
    arriving_.reset();
    silent_loops_.clear();
    if (mixed_) {
        mixed_->stop_all();
    }
}

bool SdlAudio::is_playing(std::string_view sound) const {
    if (arriving_ && arriving_->name == sound) {
        return true;
    }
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
