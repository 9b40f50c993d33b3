// The audio service: start a sound once or looping at a priority, stop every
// sound, ask whether a sound is playing, set the master gain, and set the
// player's own volumes of the music (the looping tracks and the jingles) and
// of the effects. A gain of 0 silences without stopping, so a track goes on
// where it has got to; the volumes sound under the gain, so a gain of 0 stays
// silent whatever they are.
#pragma once

#include <string>
#include <string_view>

namespace velune {

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(std::string_view sound, bool loop, int priority) = 0;
    virtual void stop_all() = 0;
    virtual bool is_playing(std::string_view sound) const = 0;
    virtual void set_master_gain(double gain) = 0;
    // Each from 0 (silent) to 1 (as the sound was made).
    virtual void set_volumes(double music, double effects) = 0;
};

}  // namespace velune
