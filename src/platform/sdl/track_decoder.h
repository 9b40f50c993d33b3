// One music track decoded from its Ogg Vorbis file as it plays, with the
// loop the file's comments LOOPSTART and LOOPLENGTH (in samples) mark: the
// intro before the loop plays once, then the loop repeats sample for sample
// for ever. A looping file without them loops whole. The file is held in
// memory, so that the audio thread never waits on a disk.
#pragma once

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
    // why) when it is not stereo at 44.1 kHz or does not decode.
    static std::unique_ptr<TrackDecoder> open(std::shared_ptr<const std::vector<unsigned char>> file,
                                              bool loop, std::string& fault);
    ~TrackDecoder() override;
    TrackDecoder(const TrackDecoder&) = delete;
    TrackDecoder& operator=(const TrackDecoder&) = delete;

    int read(float* samples, int frames) override;
    // Goes straight to the start of the loop, past the intro.
    void skip_intro();
    // The frames of the whole file.
    long samples() const;
    long loop_start() const { return loop_start_; }
    long loop_end() const { return loop_end_; }

  private:
    TrackDecoder(std::shared_ptr<const std::vector<unsigned char>> file, stb_vorbis* vorbis, bool loop);

    std::shared_ptr<const std::vector<unsigned char>> file_;
    stb_vorbis* vorbis_;
    bool loop_;
    long loop_start_ = 0;
    long loop_end_ = 0;  // the first sample after the loop
    long position_ = 0;
};

}  // namespace velune
