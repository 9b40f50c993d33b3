/*
 * Calls are logged as text and looping tracks are kept by name in looping_, which is_playing
 * searches. One-shot sounds are logged but never enter looping_.
 */
#include "engine/headless/headless_audio.h"

#include <algorithm>

#include "engine/json_writer.h"

namespace velune {

void HeadlessAudio::play(std::string_view sound, bool loop, int priority) {
    calls_.push_back("play " + std::string(sound) + (loop ? " loop" : " once") + " " +
                     std::to_string(priority));
    if (loop) {
        // Removing the name before adding it keeps a restarted loop listed once, now at the end.
        std::erase(looping_, std::string(sound));
        looping_.emplace_back(sound);
    }
}

// Clears the loops but keeps the call log.
void HeadlessAudio::stop_all() {
    calls_.emplace_back("stop_all");
    looping_.clear();
}

bool HeadlessAudio::is_playing(std::string_view sound) const {
    return std::find(looping_.begin(), looping_.end(), sound) != looping_.end();
}

void HeadlessAudio::set_master_gain(double gain) {
    calls_.push_back("gain " + json::number(gain));
    gain_ = gain;
}

void HeadlessAudio::set_volumes(double music, double effects) {
    calls_.push_back("volumes " + json::number(music) + " " + json::number(effects));
    music_ = music;
    effects_ = effects;
}

}  // namespace velune
