/*
 * Turns a volume setting into decibels and then into a sample factor.
 */
#include "engine/volume_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velune {

double volume_decibels(double setting) {
    const double clamped = std::clamp(setting, 0.0, 1.0);
    if (clamped <= 0) {
        return -std::numeric_limits<double>::infinity();
    }
    return (clamped - 1.0) * 10.0 * volume_decibels_per_tenth;
}

double volume_gain(double setting) {
    const double decibels = volume_decibels(setting);
    // Tests for silence first; a setting of 0.9 gives -3 dB, a factor of about 0.71.
    return std::isinf(decibels) ? 0.0 : std::pow(10.0, decibels / 20.0);
}

}  // namespace velune
