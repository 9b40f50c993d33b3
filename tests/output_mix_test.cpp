// The output mix on made-up sounds, sample by sample: a change of track
// crossfades at constant power without a step, a stop fades the music over
// its second and the effects over 80 ms but lets a short pop finish, the
// music ducks under a voice and comes back, the sound switch and the
// volumes glide, and the limiter keeps the sum under its ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/sdl/output_mix.h"

namespace velune::testing {
namespace {

constexpr int rate = 44100;

// A sine at a level, for ever, or for `frames` frames when played once.
class Tone final : public TrackSource {
  public:
    Tone(double frequency, double level, int frames = -1)
        : frequency_(frequency), level_(level), left_(frames) {}
    int read(float* samples, int frames) override {
        int written = 0;
        for (; written < frames && left_ != 0; ++written, --left_) {
            const auto value =
                static_cast<float>(level_ * std::sin(2 * std::numbers::pi * frequency_ * at_++ / rate));
            samples[2 * written] = value;
            samples[2 * written + 1] = value;
        }
        std::fill(samples + 2 * written, samples + 2 * frames, 0.0f);
        return written;
    }

  private:
    double frequency_;
    double level_;
    int left_;
    long at_ = 0;
};

// The next `frames` frames of the mix, the left channel as floats.
std::vector<double> heard(OutputMix& mix, int frames) {
    std::vector<Sint16> samples(2 * static_cast<std::size_t>(frames));
    mix.render(samples.data(), frames);
    std::vector<double> left(static_cast<std::size_t>(frames));
    for (std::size_t frame = 0; frame < left.size(); ++frame) {
        left[frame] = samples[2 * frame] / 32767.0;
    }
    return left;
}

double rms(const std::vector<double>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += samples[i] * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

double largest_step(const std::vector<double>& samples) {
    double largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    }
    return largest;
}

// A flat effect: `frames` frames at one level.
std::vector<Sint16> flat_effect(int frames, Sint16 level) {
    return std::vector<Sint16>(2 * static_cast<std::size_t>(frames), level);
}

TEST(OutputMix, AChangeOfTrackCrossfadesOverASecondAtConstantPowerWithoutAStep) {
    OutputMix mix(rate);
    mix.play_track(std::make_unique<Tone>(220, 0.4), 1);
    const std::vector<double> alone = heard(mix, rate);
    EXPECT_TRUE(mix.music_loud());
    mix.stop_all();
    EXPECT_FALSE(mix.track_sounding(1));
    mix.play_track(std::make_unique<Tone>(331, 0.4), 2);
    EXPECT_TRUE(mix.track_sounding(2));
    const std::vector<double> crossing = heard(mix, 2 * rate);
    // The loudness holds through the change, 50 ms at a time, within 1.5 dB.
    const double before = rms(alone, rate / 2, rate / 2);
    for (std::size_t from = 0; from + rate / 20 <= crossing.size(); from += rate / 20) {
        const double level = rms(crossing, from, rate / 20);
        EXPECT_NEAR(20 * std::log10(level / before), 0, 1.5) << "at frame " << from;
    }
    // The old tone is gone after a second: what is left is the new one alone.
    const std::vector<double> after = heard(mix, rate / 2);
    EXPECT_NEAR(rms(after, 0, rate / 2), before, before * 0.02);
    // At constant power the two gains g and h have g^2 + h^2 = 1, so the
    // sum never steps further than the hypotenuse of the tones' own steps;
    // a gain that jumped would.
    const double own = std::hypot(largest_step(alone), largest_step(after));
    EXPECT_LE(largest_step(crossing), 1.01 * own);
}

TEST(OutputMix, ATrackOutOfSilenceRisesInAtOnceAndOneStoppedFadesOverItsSecond) {
    OutputMix mix(rate);
    mix.play_track(std::make_unique<Tone>(220, 0.4), 1);
    const std::vector<double> start = heard(mix, rate / 10);
    EXPECT_GT(rms(start, rate / 50, rate / 50), 0.25) << "at full strength after 10 ms";
    mix.stop_all();
    const std::vector<double> fading = heard(mix, 2 * rate);
    EXPECT_GT(rms(fading, rate / 2 - 500, 1000), 0.05) << "still sounding half way";
    EXPECT_EQ(rms(fading, rate + 100, rate / 2), 0) << "silent after a second";
}

TEST(OutputMix, TheSameTrackAgainRightAfterAStopGoesOnUnbroken) {
    OutputMix mix(rate);
    mix.play_track(std::make_unique<Tone>(220, 0.4), 7);
    heard(mix, rate / 2);
    mix.stop_all();
    heard(mix, rate / 100);
    EXPECT_TRUE(mix.resume_track(7));
    EXPECT_TRUE(mix.track_sounding(7));
    const std::vector<double> on = heard(mix, rate);
    EXPECT_NEAR(rms(on, rate / 2, rate / 2), 0.4 / std::sqrt(2), 0.01);
    EXPECT_FALSE(mix.resume_track(8));
}

TEST(OutputMix, AStopFadesALongEffectOver80MsAndLetsAShortPopFinish) {
    OutputMix mix(rate);
    const std::vector<Sint16> long_effect = flat_effect(rate, 8000);
    const std::vector<Sint16> pop = flat_effect(rate / 20, 8000);  // 50 ms
    mix.play_effect({long_effect.data(), rate}, false);
    heard(mix, 100);
    mix.stop_all();
    EXPECT_FALSE(mix.effect_sounding(long_effect.data()));
    const std::vector<double> fading = heard(mix, rate / 5);
    const auto fade_frames = static_cast<std::size_t>(OutputMix::effect_fade_seconds * rate);
    const std::size_t late = PeakLimiter::look_ahead_frames;
    EXPECT_GT(fading[fade_frames / 2 + late], 0.05);
    EXPECT_EQ(fading[fade_frames + late + 10], 0);
    EXPECT_LE(largest_step(fading), 0.01);

    mix.play_effect({pop.data(), rate / 20}, false);
    heard(mix, 10);
    mix.stop_all();
    const std::vector<double> finishing = heard(mix, rate / 10);
    EXPECT_NEAR(finishing[rate / 25 - 10], 8000 / 32767.0, 0.001) << "the pop at full level to its end";
    EXPECT_EQ(finishing[rate / 20 + late + 10], 0);
}

TEST(OutputMix, TheMusicDucks6DecibelsUnderAVoiceAndComesBackSmoothly) {
    OutputMix mix(rate);
    mix.play_track(std::make_unique<Tone>(220, 0.4), 1);
    const double full = rms(heard(mix, rate / 2), rate / 4, rate / 4);
    const std::vector<Sint16> voice = flat_effect(rate / 2, 0);  // a silent voice: only the duck is heard
    mix.play_effect({voice.data(), rate / 2}, true);
    const std::vector<double> under = heard(mix, rate / 2);
    EXPECT_NEAR(20 * std::log10(rms(under, rate / 4, rate / 4) / full), OutputMix::duck_decibels, 0.3);
    const std::vector<double> after = heard(mix, 3 * rate);
    EXPECT_NEAR(rms(after, 2 * rate, rate / 2), full, full * 0.02) << "back after the voice";
    EXPECT_LT(rms(after, rate / 20, rate / 20), 0.9 * full) << "and not at once";
    EXPECT_LE(largest_step(after), 1.05 * largest_step(heard(mix, rate / 4)));
}

TEST(OutputMix, TheSoundSwitchAndTheVolumesGlideInsteadOfJumping) {
    OutputMix mix(rate);
    mix.play_track(std::make_unique<Tone>(220, 0.4), 1);
    const std::vector<double> on = heard(mix, rate / 2);
    const double steps_alone = largest_step(on);
    mix.set_master_gain(0);
    const std::vector<double> muting = heard(mix, rate / 10);
    mix.set_master_gain(1);
    const std::vector<double> unmuting = heard(mix, rate / 10);
    const auto ramp = static_cast<std::size_t>(OutputMix::switch_seconds * rate);
    const std::size_t late = PeakLimiter::look_ahead_frames;
    EXPECT_GT(std::fabs(muting[late + ramp / 4]) + std::fabs(muting[late + ramp / 4 + 50]), 0) << "not cut";
    EXPECT_EQ(rms(muting, late + ramp + 5, rate / 20), 0) << "silent once the ramp is over";
    EXPECT_NEAR(rms(unmuting, late + ramp + 5, rate / 20), rms(on, 0, rate / 2), 0.01);
    EXPECT_LE(largest_step(muting), 1.01 * steps_alone);
    EXPECT_LE(largest_step(unmuting), 1.01 * steps_alone);
    mix.set_volumes(0.5, 1);
    const std::vector<double> softer = heard(mix, rate / 2);
    EXPECT_NEAR(rms(softer, rate / 4, rate / 4), 0.5 * rms(on, 0, rate / 2), 0.005);
    EXPECT_LE(largest_step(softer), 1.01 * steps_alone);
}

TEST(OutputMix, TheLimiterHoldsTheSumUnderTheCeiling) {
    OutputMix mix(rate);
    mix.play_track(std::make_unique<Tone>(110, 0.8), 1);
    const std::vector<Sint16> loud = flat_effect(rate / 4, 20000);
    heard(mix, rate / 4);
    mix.play_effect({loud.data(), rate / 4}, false);
    const std::vector<double> summed = heard(mix, rate / 2);
    const double peak = std::fabs(*std::max_element(
        summed.begin(), summed.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); }));
    EXPECT_LE(peak, OutputMix::ceiling + 1e-4);
    EXPECT_GT(peak, OutputMix::ceiling - 0.02) << "held at the ceiling, not far under it";
}

}  // namespace
}  // namespace velune::testing
