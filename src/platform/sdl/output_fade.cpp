/*
 * Multiplies the mixed samples by a gain that moves one step a frame, steered by an atomic phase
 * that both threads change. The game thread starts a fall or a rise, and apply ends them as silent
 * or steady. A fall may cut into a rise, but a rise starts only from silence.
 */
#include "platform/sdl/output_fade.h"

#include <algorithm>
#include <cmath>

namespace velune {

// At 48000 Hz a full fall takes 3840 frames and a full rise 1440.
OutputFade::OutputFade(int frequency, int channels)
    : channels_(std::max(1, channels)),
      fall_per_frame_(1.0 / (fade_out_seconds * frequency)),
      rise_per_frame_(1.0 / (fade_in_seconds * frequency)) {}

void OutputFade::fade_out() {
    Phase phase = phase_.load();
    // A failed exchange reloads `phase`, so a rise that has just become steady is still turned
    // into a fall.
    while ((phase == Phase::steady || phase == Phase::rising) &&
           !phase_.compare_exchange_weak(phase, Phase::falling)) {
    }
}

void OutputFade::fade_in() {
    Phase expected = Phase::silent;
    phase_.compare_exchange_strong(expected, Phase::rising);
}

bool OutputFade::stopping() const {
    const Phase phase = phase_.load();
    return phase == Phase::falling || phase == Phase::silent;
}

void OutputFade::apply(Sint16* samples, int sample_count) {
    const int frames = sample_count / channels_;
    for (int frame = 0; frame < frames; ++frame) {
        Phase phase = phase_.load(std::memory_order_relaxed);
        if (phase == Phase::steady) {
            return;  // the rest of the buffer sounds as it was mixed
        }
        if (phase == Phase::falling) {
            gain_ = std::max(0.0, gain_ - fall_per_frame_);
            if (gain_ == 0.0) {
                phase_.compare_exchange_strong(phase, Phase::silent);
            }
        } else if (phase == Phase::silent) {
            gain_ = 0;
        } else {
            gain_ = std::min(1.0, gain_ + rise_per_frame_);
            if (gain_ == 1.0) {
                // Fails when fade_out has come in between, so the fall it asked for is not
                // overwritten.
                phase_.compare_exchange_strong(phase, Phase::steady);
            }
        }
        Sint16* sample = samples + static_cast<std::ptrdiff_t>(frame) * channels_;
        for (int channel = 0; channel < channels_; ++channel) {
            sample[channel] = static_cast<Sint16>(std::lround(sample[channel] * gain_));
        }
    }
}

}  // namespace velune
