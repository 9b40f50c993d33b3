// How loud a volume setting sounds: the player's music and effects volumes
// run from 0 to 1 in even steps, and each step is the same number of
// decibels, so that every press of a volume row changes the loudness by the
// same amount. 1 is the sound as it was made; 0 is silence.
#pragma once

namespace velune {

// The decibels a whole setting of 1 lowers by at a setting of 0.1, the
// softest one above silence: 3 dB for each tenth.
inline constexpr double volume_decibels_per_tenth = 3.0;

// The level of a setting in decibels (0 at 1, -3 at 0.9 ... -27 at 0.1);
// minus infinity at 0.
double volume_decibels(double setting);

// The factor on the samples for a setting: 1 at 1, 0 at 0, and between them
// even steps in decibels.
double volume_gain(double setting);

}  // namespace velune
