// How wide a line of text is drawn, for game UI that lays out its own lines
// (the history's list). The platform measures with the real fonts; where no
// fonts are open (tests of the platform-free game) an estimate of a fixed
// width a character stands in.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/text_layout.h"

namespace velune {

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // The drawn width of one line of text in the named font, in room pixels.
    virtual double width(std::string_view font, std::string_view line) = 0;
};

class EstimatedTextMetrics final : public TextMetrics {
  public:
    explicit EstimatedTextMetrics(double pixels_per_character = 12) : per_character_(pixels_per_character) {}
    double width(std::string_view, std::string_view line) override {
        return per_character_ * static_cast<double>(character_count(line));
    }

  private:
    double per_character_;
};

}  // namespace velune
