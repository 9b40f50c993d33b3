// Measures of what a player hears, for the tests of the sound: a track's
// own sound, decoded whole; the largest step between neighbouring samples;
// and loudness as a broadcast meter reads
// it (K-weighted, in LUFS) over a stretch of interleaved stereo frames.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "headless_game.h"
#include "platform/sdl/track_decoder.h"

namespace velune::testing {

// A track's own sound from the real catalogue, decoded whole (for a loop,
// its intro and one pass), as interleaved stereo floats.
inline std::vector<float> track_alone(const std::string& name) {
    const SoundAsset* asset = real_catalogue().sound(name);
    std::vector<float> frames;
    if (asset == nullptr) {
        ADD_FAILURE() << "no sound " << name;
        return frames;
    }
    std::ifstream stream(real_catalogue().folder() / asset->file, std::ios::binary);
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(stream),
                                                              std::istreambuf_iterator<char>());
    std::string fault;
    auto decoder = TrackDecoder::open(bytes, false, fault);
    if (!decoder) {
        ADD_FAILURE() << name << ": " << fault;
        return frames;
    }
    std::vector<float> buffer(2 * 4096);
    for (int got = 4096; got == 4096;) {
        got = decoder->read(buffer.data(), 4096);
        frames.insert(frames.end(), buffer.begin(), buffer.begin() + 2 * got);
    }
    return frames;
}

// The largest step of either channel from frame to frame, in [from, to).
inline double largest_step(const std::vector<float>& frames, std::size_t from, std::size_t to) {
    double largest = 0;
    to = std::min(to, frames.size() / 2);
    for (std::size_t frame = std::max<std::size_t>(from, 1); frame < to; ++frame) {
        for (std::size_t channel = 0; channel < 2; ++channel) {
            largest = std::max(largest, static_cast<double>(std::fabs(frames[2 * frame + channel] -
                                                                      frames[2 * (frame - 1) + channel])));
        }
    }
    return largest;
}

// The two filters of the loudness meter, at 44.1 kHz, run over the frames.
inline std::vector<double> k_weighted(const std::vector<float>& frames) {
    struct Biquad {
        double b0, b1, b2, a1, a2;
    };
    const auto shelf = [] {
        const double gain = 3.99984385397, quality = 0.7071752369554193, centre = 1681.974450955533;
        const double amplitude = std::pow(10.0, gain / 40), omega = 2 * std::numbers::pi * centre / 44100;
        const double alpha = std::sin(omega) / (2 * quality), root = 2 * std::sqrt(amplitude) * alpha;
        const double cosine = std::cos(omega);
        const double a0 = (amplitude + 1) - (amplitude - 1) * cosine + root;
        return Biquad{amplitude * ((amplitude + 1) + (amplitude - 1) * cosine + root) / a0,
                      -2 * amplitude * ((amplitude - 1) + (amplitude + 1) * cosine) / a0,
                      amplitude * ((amplitude + 1) + (amplitude - 1) * cosine - root) / a0,
                      2 * ((amplitude - 1) - (amplitude + 1) * cosine) / a0,
                      ((amplitude + 1) - (amplitude - 1) * cosine - root) / a0};
    }();
    const auto high_pass = [] {
        const double quality = 0.5003270373253953, centre = 38.13547087613982;
        const double omega = 2 * std::numbers::pi * centre / 44100;
        const double alpha = std::sin(omega) / (2 * quality), cosine = std::cos(omega);
        const double a0 = 1 + alpha;
        return Biquad{(1 + cosine) / 2 / a0, -(1 + cosine) / a0, (1 + cosine) / 2 / a0, -2 * cosine / a0,
                      (1 - alpha) / a0};
    }();
    std::vector<double> weighted(frames.begin(), frames.end());
    for (const Biquad& filter : {shelf, high_pass}) {
        for (std::size_t channel = 0; channel < 2; ++channel) {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (std::size_t index = channel; index < weighted.size(); index += 2) {
                const double x = weighted[index];
                const double y =
                    filter.b0 * x + filter.b1 * x1 + filter.b2 * x2 - filter.a1 * y1 - filter.a2 * y2;
                x2 = x1, x1 = x, y2 = y1, y1 = y;
                weighted[index] = y;
            }
        }
    }
    return weighted;
}

// Gated loudness in LUFS of the K-weighted frames [from, to): 400 ms blocks
// every 100 ms, with the absolute and relative gates (over a 3 s stretch,
// this is the short-term loudness; over a whole track, its integrated one).
inline double loudness(const std::vector<double>& weighted, std::size_t from, std::size_t to) {
    constexpr std::size_t hop = 4410;
    to = std::min(to, weighted.size() / 2);
    std::vector<double> blocks;
    for (std::size_t start = from; start + 4 * hop <= to; start += hop) {
        double sum = 0;
        for (std::size_t index = 2 * start; index < 2 * (start + 4 * hop); ++index) {
            sum += weighted[index] * weighted[index];
        }
        blocks.push_back(sum / (4 * hop));
    }
    const auto gated_mean = [&blocks](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (-0.691 + 10 * std::log10(block + 1e-30) > gate) {
                sum += block;
                ++count;
            }
        }
        return count == 0 ? 0.0 : sum / count;
    };
    const double absolute = gated_mean(-70);
    if (absolute <= 0) {
        return -200;
    }
    const double relative = gated_mean(-0.691 + 10 * std::log10(absolute) - 10);
    return -0.691 + 10 * std::log10(relative);
}

}  // namespace velune::testing
