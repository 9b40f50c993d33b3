#include "platform/sdl/peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velune {

PeakLimiter::PeakLimiter(int frequency, double ceiling)
    : ceiling_(ceiling), release_per_frame_(1.0 / (release_seconds * std::max(1, frequency))) {
    needed_.fill(1);
    held_history_.fill(1);
}

void PeakLimiter::process(float& left, float& right) {
    const double peak = std::max(std::fabs(left), std::fabs(right));
    double& need = needed_[static_cast<std::size_t>(needed_at_)];
    needing_less_ -= need < 1.0 ? 1 : 0;
    need = peak > ceiling_ ? ceiling_ / peak : 1.0;
    needing_less_ += need < 1.0 ? 1 : 0;
    needed_at_ = (needed_at_ + 1) % window;
    // The lowest gain any frame still in the look-ahead needs. Music mastered
    // under the ceiling almost never asks for less than full gain, so the
    // scan (65 comparisons a frame, less than keeping a queue in order) is
    // made only while some frame does.
    const double lowest = needing_less_ == 0 ? 1.0 : *std::min_element(needed_.begin(), needed_.end());
    held_ = std::min(lowest, held_ + release_per_frame_);
    // The mean of the held gains over the look-ahead. Every one of them is
    // at most what the frame about to leave needs, since each window holds
    // that frame, so the mean never lets it over the ceiling.
    double& oldest = held_history_[static_cast<std::size_t>(history_at_)];
    smoothed_sum_ += held_ - oldest;
    oldest = held_;
    history_at_ = (history_at_ + 1) % look_ahead_frames;
    if (++frames_since_exact_sum_ == 1 << 14) {  // rounding in the running sum never builds up
        smoothed_sum_ = std::accumulate(held_history_.begin(), held_history_.end(), 0.0);
        frames_since_exact_sum_ = 0;
    }
    const double applied = std::min(1.0, smoothed_sum_ / look_ahead_frames);
    float& out_left = delayed_[static_cast<std::size_t>(2 * delayed_at_)];
    float& out_right = delayed_[static_cast<std::size_t>(2 * delayed_at_ + 1)];
    const float going_left = out_left;
    const float going_right = out_right;
    out_left = left;
    out_right = right;
    delayed_at_ = (delayed_at_ + 1) % look_ahead_frames;
    left = static_cast<float>(going_left * applied);
    right = static_cast<float>(going_right * applied);
}

}  // namespace velune
