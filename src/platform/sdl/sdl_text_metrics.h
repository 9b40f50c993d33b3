// The widths that the game's own UI lays its lines out by, measured with the
// real fonts through SDL_ttf, as the renderer will draw them. SDL_ttf starts
// on the first question, so a run that never lays out a line never opens a
// font; where SDL_ttf or a font cannot be had, an estimate stands in, and
// the reason is said once on stderr.
#pragma once

#include <memory>
#include <string>

#include "engine/asset_book.h"
#include "engine/text_metrics.h"
#include "platform/sdl/sdl_text_measure.h"

namespace velune {

class SdlTextMetrics final : public TextMetrics {
  public:
    explicit SdlTextMetrics(const AssetBook& catalogue);
    ~SdlTextMetrics() override;

    double width(std::string_view font, std::string_view line) override;

  private:
    const AssetBook& catalogue_;
    std::unique_ptr<SdlTextMeasure> measure_;
    bool given_up_ = false;
    EstimatedTextMetrics estimate_;
};

}  // namespace velune
