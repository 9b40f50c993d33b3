// The soak's random player: each tick, maybe a press somewhere (often on or
// near an answer button), a release, or a key, with the global keys Z, X and
// Backspace among them; and now and then a burst of several at once.
#pragma once

#include <random>
#include <vector>

#include "engine/input_event.h"

namespace velune::soak {

class RandomPlayer {
  public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

    // The input of one tick. `chapter` is the chapter to play next, which Z
    // and X walk: the player leans back towards the sixteen chapters when the
    // walk strays far beyond them.
    std::vector<InputEvent> next_tick(double chapter);

  private:
    InputEvent press_somewhere(bool release);
    int key(double chapter);
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    std::size_t index_below(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    std::mt19937_64 random_;
};

}  // namespace velune::soak
