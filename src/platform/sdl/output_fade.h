// The fade of everything the game sounds, applied to the mixed output sample
// by sample: a stop of all sound glides to silence over 80 ms instead of
// cutting the wave off mid-swing (which clicks), and what starts after it
// rises from silence over 30 ms. The game thread asks for the fades and
// learns when the silence has been reached; the audio thread applies them.
#pragma once

#include <SDL_stdinc.h>

#include <atomic>

namespace velune {

class OutputFade {
  public:
    static constexpr double fade_out_seconds = 0.080;
    static constexpr double fade_in_seconds = 0.030;

    OutputFade(int frequency, int channels);

    // Game thread. Starts the glide to silence (from wherever the gain is);
    // nothing when it is already falling or silent.
    void fade_out();
    // Game thread: the fade-out has reached silence and nothing sounds.
    bool silent() const { return phase_.load() == Phase::silent; }
    // Game thread, once silent: the sounds started from here on rise in.
    void fade_in();
    // Game thread: a fade-out was asked for and has not been followed by a
    // fade-in yet.
    bool stopping() const;

    // Audio thread: applies the fade to interleaved 16-bit samples.
    void apply(Sint16* samples, int sample_count);

  private:
    enum class Phase { steady, falling, silent, rising };
    std::atomic<Phase> phase_{Phase::steady};
    int channels_;
    double fall_per_frame_;
    double rise_per_frame_;
    double gain_ = 1;  // audio thread only
};

}  // namespace velune
