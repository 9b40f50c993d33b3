// A track decoded as it plays: the intro once, then the loop sample for
// sample as the file's comments mark it, the same whether it is reached
// from the intro, from its own end or straight away; a jingle that ends;
// and files the decoder will not take.
#include <gtest/gtest.h>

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

TEST(TrackDecoder, RefusesWhatIsNotStereoVorbisAt44100) {
    std::string fault;
    EXPECT_EQ(TrackDecoder::open(std::make_shared<std::vector<unsigned char>>(1000, 'x'), true, fault),
              nullptr);
    EXPECT_NE(fault.find("not Ogg Vorbis"), std::string::npos) << fault;
    EXPECT_EQ(TrackDecoder::open(std::make_shared<std::vector<unsigned char>>(), true, fault), nullptr);
}

}  // namespace
}  // namespace velune::testing
