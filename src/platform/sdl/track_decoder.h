// One music track decoded from its Ogg Vorbis file as it plays, with the
// loop the file's comments LOOPSTART and LOOPLENGTH (in samples) mark: the
// intro before the loop plays once, then the loop repeats sample for sample
// for ever. A looping file without them loops whole. The file is held in
// memory, so that the audio thread never waits on a disk. A file in mono,
// in more channels or at another rate is converted as it plays (by SDL's
// audio stream) to the stereo at 44.1 kHz the mix takes; the loop is kept
// in the file's own samples, so it still repeats unbroken.
#pragma once

#include <SDL_audio.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/track_source.h"

struct stb_vorbis;

namespace velune {

class TrackDecoder final : public TrackSource {
  public:
    static constexpr int rate = 44100;

    // The decoder of a whole Ogg Vorbis file, or nothing (and `fault` says
    // why) when it is not Ogg Vorbis or its sound cannot be converted.
    static std::unique_ptr<TrackDecoder> open(std::shared_ptr<const std::vector<unsigned char>> file,
                                              bool loop, std::string& fault);
    ~TrackDecoder() override;
    TrackDecoder(const TrackDecoder&) = delete;
    TrackDecoder& operator=(const TrackDecoder&) = delete;

    int read(float* samples, int frames) override;
    // Goes straight to the start of the loop, past the intro.
    void skip_intro();
    // The frames of the whole file, at the output's rate.
    long samples() const;
    long loop_start() const { return loop_start_; }
    long loop_end() const { return loop_end_; }

  private:
    TrackDecoder(std::shared_ptr<const std::vector<unsigned char>> file, stb_vorbis* vorbis, bool loop,
                 SDL_AudioStream* conversion);
    // The file's own frames, in its own channels, round the loop.
    int read_file(float* samples, int frames);

    std::shared_ptr<const std::vector<unsigned char>> file_;
    stb_vorbis* vorbis_;
    bool loop_;
    int channels_ = 2;
    long file_rate_ = rate;
    SDL_AudioStream* conversion_;  // none when the file is stereo at the output's rate
    std::vector<float> unconverted_;
    bool file_ended_ = false;
    long converted_ = 0;  // the frames the conversion has handed over
    long loop_start_ = 0;
    long loop_end_ = 0;  // the first sample after the loop
    long position_ = 0;
};

}  // namespace velune
