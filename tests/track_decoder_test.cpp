// A track decoded as it plays: the intro once, then the loop sample for
// sample as the file's comments mark it, the same whether it is reached
// from the intro, from its own end or straight away; a jingle that ends;
// files in mono or at another rate, heard as stereo at 44.1 kHz; and files
// the decoder will not take. (The tones in tests/data/sound were made with
// sox's synth and oggenc: 441 Hz in mono at 22050 Hz for half a second, and
// 480 Hz in stereo at 48 kHz whose loop, 4800 samples in, lasts 96000.)
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "headless_game.h"
#include "platform/sdl/track_decoder.h"

namespace velune::testing {
namespace {

std::shared_ptr<const std::vector<unsigned char>> asset_bytes(const std::string& relative) {
    std::ifstream stream(source_path("assets/" + relative), std::ios::binary);
    return std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(stream),
                                                        std::istreambuf_iterator<char>());
}

std::vector<float> read_frames(TrackDecoder& decoder, long frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    long done = 0;
    while (done < frames) {
        const int chunk = static_cast<int>(std::min<long>(4096, frames - done));
        const int got = decoder.read(samples.data() + 2 * done, chunk);
        done += got;
        if (got < chunk) {
            break;
        }
    }
    samples.resize(2 * static_cast<std::size_t>(done));
    return samples;
}

TEST(TrackDecoder, TheLoopRepeatsSampleForSampleWhereverItIsEnteredFrom) {
    std::string fault;
    const auto file = asset_bytes("music/bgm_romance.ogg");
    auto through = TrackDecoder::open(file, true, fault);
    ASSERT_NE(through, nullptr) << fault;
    const long start = through->loop_start();
    const long end = through->loop_end();
    ASSERT_GT(start, 0) << "the theme has an intro";
    ASSERT_GT(end, start + 44100);
    constexpr long after = 20000;
    const std::vector<float> played = read_frames(*through, end + after);
    ASSERT_EQ(played.size(), 2 * static_cast<std::size_t>(end + after));
    auto straight = TrackDecoder::open(file, true, fault);
    straight->skip_intro();
    const std::vector<float> loop = read_frames(*straight, after);
    // Round its end, the loop goes on exactly as it began, and skipping the
    // intro lands on the same first sample.
    for (long frame = 0; frame < after; ++frame) {
        for (long channel = 0; channel < 2; ++channel) {
            ASSERT_EQ(played[2 * (end + frame) + channel], loop[2 * frame + channel]) << "frame " << frame;
            ASSERT_EQ(played[2 * (start + frame) + channel], loop[2 * frame + channel]) << "frame " << frame;
        }
    }
}

TEST(TrackDecoder, AJinglePlayedOnceEnds) {
    std::string fault;
    auto jingle = TrackDecoder::open(asset_bytes("music/bgm_tolvary.ogg"), false, fault);
    ASSERT_NE(jingle, nullptr) << fault;
    const std::vector<float> whole = read_frames(*jingle, 44100L * 60);
    EXPECT_GT(whole.size(), 2u * 44100);
    EXPECT_LT(whole.size(), 2u * 44100 * 30);
    float rest[64];
    EXPECT_EQ(jingle->read(rest, 32), 0);
}

// The largest step from one sample to the next, in either channel.
float largest_step(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float largest = 0;
    for (std::size_t index = 2 * from + 2; index < 2 * to; ++index) {
        largest = std::max(largest, std::abs(samples[index] - samples[index - 2]));
    }
    return largest;
}

TEST(TrackDecoder, AMonoFileAtAnotherRateIsHeardInStereoAt44100) {
    std::string fault;
    auto tone = TrackDecoder::open(asset_bytes("../tests/data/sound/tone_mono_22050.ogg"), false, fault);
    ASSERT_NE(tone, nullptr) << fault;
    EXPECT_NEAR(tone->samples(), 22050, 2) << "half a second at the output's rate";
    const std::vector<float> heard = read_frames(*tone, 44100);
    ASSERT_NEAR(static_cast<double>(heard.size()) / 2, 22050, 64);
    int rises = 0;  // upward crossings of zero: one a period of the tone
    for (std::size_t frame = 1; frame < heard.size() / 2; ++frame) {
        EXPECT_EQ(heard[2 * frame], heard[2 * frame + 1])
            << "both sides hear the one channel, frame " << frame;
        rises += heard[2 * (frame - 1)] < 0 && heard[2 * frame] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(rises, 441 / 2, 3) << "the tone keeps its pitch";
}

TEST(TrackDecoder, ALoopAtAnotherRateRepeatsWithoutAStep) {
    std::string fault;
    auto tone = TrackDecoder::open(asset_bytes("../tests/data/sound/tone_loop_48000.ogg"), true, fault);
    ASSERT_NE(tone, nullptr) << fault;
    // The intro (4800 samples at 48 kHz) and two rounds of the loop, in
    // frames of the output.
    constexpr long intro = 4410;
    constexpr long loop = 88200;
    const std::vector<float> heard = read_frames(*tone, intro + 2 * loop + 4410);
    ASSERT_EQ(heard.size(), 2u * (intro + 2 * loop + 4410)) << "a loop never ends";
    const float own = largest_step(heard, intro + 1000, intro + loop - 1000);
    ASSERT_GT(own, 0.01f);
    for (const long seam : {intro + loop, intro + 2 * loop}) {
        EXPECT_LE(largest_step(heard, seam - 200, seam + 200), own * 1.1f) << "round the seam at " << seam;
    }
    // Skipping the intro lands at the start of the loop, within a few samples of
    // where the intro would have led (the resampler starts afresh, a tenth
    // of a millisecond off).
    auto straight = TrackDecoder::open(asset_bytes("../tests/data/sound/tone_loop_48000.ogg"), true, fault);
    straight->skip_intro();
    const std::vector<float> skipped = read_frames(*straight, 2000);
    double nearest = 1e9;
    for (long lag = -5; lag <= 5; ++lag) {
        double error = 0;
        for (long frame = 200; frame < 2000; ++frame) {
            error = std::max<double>(error, std::abs(skipped[2 * frame] - heard[2 * (intro + frame + lag)]));
        }
        nearest = std::min(nearest, error);
    }
    EXPECT_LT(nearest, 0.05);
    EXPECT_LE(largest_step(skipped, 0, 2000), own * 1.1f) << "from its first sample";
}

TEST(TrackDecoder, RefusesWhatIsNotOggVorbis) {
    std::string fault;
    EXPECT_EQ(TrackDecoder::open(std::make_shared<std::vector<unsigned char>>(1000, 'x'), true, fault),
              nullptr);
    EXPECT_NE(fault.find("not Ogg Vorbis"), std::string::npos) << fault;
    EXPECT_EQ(TrackDecoder::open(std::make_shared<std::vector<unsigned char>>(), true, fault), nullptr);
}

}  // namespace
}  // namespace velune::testing
