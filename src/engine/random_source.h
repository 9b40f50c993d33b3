// The game's one source of randomness, seeded, so that a headless run with the
// same seed plays the same way every time.
#pragma once

#include <cstdint>
#include <random>

namespace velune {

class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
    // A real number drawn uniformly from [0, limit).
    double real(double limit) { return std::uniform_real_distribution<double>(0.0, limit)(engine_); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace velune
