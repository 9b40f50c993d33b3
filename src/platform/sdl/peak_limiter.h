// The last safeguard of the output: holds every sample of the mix at or
// under a ceiling, however the music and the effects fall on each other,
// without clipping and without a click. It looks ahead by a millisecond and
// a half (so the output runs that much late): the gain a loud sample needs is
// held from that long before it to that long after it and smoothed over the
// same span, so it glides down before the peak and never lets one over; then
// it climbs back slowly, over a tenth of a second, rather than pumping.
#pragma once

#include <array>
#include <cstddef>

namespace velune {

class PeakLimiter {
  public:
    static constexpr int look_ahead_frames = 64;
    static constexpr double release_seconds = 0.100;

    PeakLimiter(int frequency, double ceiling);

    // Takes one stereo frame in and gives the frame look_ahead_frames
    // earlier out, limited.
    void process(float& left, float& right);
    double gain() const { return smoothed_sum_ / look_ahead_frames; }

  private:
    static constexpr int window = look_ahead_frames + 1;
    double ceiling_;
    double release_per_frame_;
    // The frames waiting to go out.
    std::array<float, 2 * look_ahead_frames> delayed_{};
    int delayed_at_ = 0;
    // The gains each frame needs, for the minimum over the look-ahead.
    std::array<double, window> needed_{};
    int needed_at_ = 0;
    int needing_less_ = 0;  // how many of needed_ ask for less than full gain
    double held_ = 1;       // the minimum, climbing back no faster than the release
    // The held gains of the last look_ahead_frames frames, for their mean.
    std::array<double, look_ahead_frames> held_history_{};
    int history_at_ = 0;
    double smoothed_sum_ = look_ahead_frames;
    int frames_since_exact_sum_ = 0;
};

}  // namespace velune
