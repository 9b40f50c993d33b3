// The game's one source of randomness. In play it is seeded, so that a
// headless run with the same seed plays the same way every time; a test may
// put in a source of its own that hands out the draws it chooses.
#pragma once

#include <cstdint>
#include <random>

namespace velune {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A real number drawn uniformly from [0, limit).
    virtual double real(double limit) = 0;
};

class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double real(double limit) override { return std::uniform_real_distribution<double>(0.0, limit)(engine_); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace velune
