// The headless speech backend: it keeps every text it was asked to say, in
// order, and is never still speaking, so a headless run stays exact to the
// tick. A test may give it a clock and a time each text takes to say, to
// stand in for a voice that is still speaking.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/speech.h"

namespace velune {

class RecordingSpeech final : public Speech {
  public:
    void say(std::string_view text) override {
        said_.emplace_back(text);
        if (clock_) {
            said_until_ = clock_() + saying_ticks_;
        }
    }
    void stop() override {
        ++stops_;
        said_until_ = 0;
    }
    bool speaking() const override { return clock_ && clock_() < said_until_; }

    // Each text takes this many ticks of the clock to say, or until the next.
    void speak_for(std::int64_t ticks, std::function<std::int64_t()> clock) {
        saying_ticks_ = ticks;
        clock_ = std::move(clock);
    }

    const std::vector<std::string>& said() const { return said_; }
    int stops() const { return stops_; }

  private:
    std::vector<std::string> said_;
    int stops_ = 0;
    std::function<std::int64_t()> clock_;
    std::int64_t saying_ticks_ = 0;
    std::int64_t said_until_ = 0;
};

}  // namespace velune
