// The headless speech backend: it keeps every text it was asked to say, in
// order, and is never still speaking, so a headless run stays exact to the tick.
#pragma once

#include <string>
#include <vector>

#include "engine/speech.h"

namespace velune {

class RecordingSpeech final : public Speech {
  public:
    void say(std::string_view text) override { said_.emplace_back(text); }
    void stop() override { ++stops_; }
    bool speaking() const override { return false; }

    const std::vector<std::string>& said() const { return said_; }
    int stops() const { return stops_; }

  private:
    std::vector<std::string> said_;
    int stops_ = 0;
};

}  // namespace velune
