// Where the music the output mix plays comes from: a track hands over its
// samples a buffer at a time, as interleaved stereo floats at the output's
// rate, and says when it has come to its end (a track that loops never does).
#pragma once

namespace velune {

class TrackSource {
  public:
    virtual ~TrackSource() = default;
    // Writes up to `frames` stereo frames; fewer only once a track played
    // once has ended.
    virtual int read(float* samples, int frames) = 0;
};

}  // namespace velune
