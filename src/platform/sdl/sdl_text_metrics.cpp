/*
 * Answers from the real fonts until the first failure, then from the estimate for as long as the
 * object lives, whichever font is asked for.
 */
#include "platform/sdl/sdl_text_metrics.h"

#include <iostream>

#include "platform/sdl/asset_failure.h"

namespace velune {

SdlTextMetrics::SdlTextMetrics(const AssetBook& catalogue) : catalogue_(catalogue) {}

SdlTextMetrics::~SdlTextMetrics() = default;

double SdlTextMetrics::width(std::string_view font, std::string_view line) {
    if (!given_up_ && !measure_) {
        std::string error;
        measure_ = SdlTextMeasure::start(catalogue_, error);
        if (!measure_) {
            std::cerr << "velune: text is laid out by an estimate: " << error << '\n';
            given_up_ = true;
        }
    }
    // When starting failed just above, given_up_ is already set, so measure_ is never null here.
    if (!given_up_) {
        try {
            return measure_->in_font(font)(line);
        } catch (const AssetFailure& failure) {
            std::cerr << "velune: text is laid out by an estimate: " << failure.what() << '\n';
            given_up_ = true;
            measure_.reset();
        }
    }
    return estimate_.width(font, line);
}

}  // namespace velune
