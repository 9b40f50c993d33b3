// The headless audio backend: plays nothing, but keeps what it was asked
// (every call, in order) and which looping tracks would be sounding now, so
// that "is this sound playing" answers as a real device would. Effects are
// taken to end at once.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"

namespace velune {

class HeadlessAudio final : public Audio {
  public:
    void play(std::string_view sound, bool loop, int priority) override;
    void stop_all() override;
    bool is_playing(std::string_view sound) const override;
    void set_master_gain(double gain) override;
    void set_volumes(double music, double effects) override;

    double master_gain() const { return gain_; }
    double music_volume() const { return music_; }
    double effects_volume() const { return effects_; }
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    std::vector<std::string> looping_;
    std::vector<std::string> calls_;
    double gain_ = 1;
    double music_ = 1;
    double effects_ = 1;
};

}  // namespace velune
