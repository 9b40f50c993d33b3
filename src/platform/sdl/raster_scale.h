// How large a sprite drawn scaled is rasterised. A sprite drawn larger than
// its own size is rasterised at the drawn size, rounded up to the next step
// of a short ladder (1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4), so it stays as
// crisp as the picture itself: it is only ever scaled down a little, never
// stretched. A sprite that grows or pulses is so rasterised a few times, once
// a step, not every tick. Sprites drawn at their own size or smaller use
// their own size; beyond 4 the largest step is stretched.
#pragma once

#include <array>

namespace velune {

inline constexpr std::array<double, 9> raster_scale_steps{1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};

// The step to rasterise at for a sprite drawn at `drawn_scale` (the larger of
// its two scales, without sign).
inline double raster_scale_for(double drawn_scale) {
    for (const double step : raster_scale_steps) {
        // A hair of slack, so a scale that lands on a step by arithmetic uses it.
        if (drawn_scale <= step + 1e-9) {
            return step;
        }
    }
    return raster_scale_steps.back();
}

// The step after `step`: what a growing sprite will want next.
inline double next_raster_scale(double step) {
    for (const double candidate : raster_scale_steps) {
        if (candidate > step + 1e-9) {
            return candidate;
        }
    }
    return raster_scale_steps.back();
}

}  // namespace velune
