/*
 * Decodes an Ogg Vorbis file held in memory into stereo floats a buffer at a time. read_file pulls
 * frames in the file's own channels and rate and turns back at the loop's end; read passes them
 * straight on, or through an SDL audio stream where the format differs. Two counts are kept apart:
 * position_ is in the file's samples, converted_ in the output's frames.
 */
#include "platform/sdl/track_decoder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

namespace velune {
namespace {

// The value of a comment KEY=VALUE whose key is `key` in any case, as a
// count of samples.
std::optional<long> comment_samples(const stb_vorbis_comment& comments, std::string_view key) {
    for (int index = 0; index < comments.comment_list_length; ++index) {
        const std::string_view comment(comments.comment_list[index]);
        const auto equals = comment.find('=');
        // With no '=' the position is npos, which fails the length test too, so std::equal has
        // key.size() characters to read. Only the comment's side is raised to upper case, so `key`
        // must be given in capitals.
        if (equals != key.size() ||
            !std::equal(key.begin(), key.end(), comment.begin(), [](char wanted, char seen) {
                return wanted == std::toupper(static_cast<unsigned char>(seen));
            })) {
            continue;
        }
        long value = 0;
        const std::string_view text = comment.substr(equals + 1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "500x", a negative or one too big for a long is passed
        // over, and a later comment with the same key may still serve.
        if (error == std::errc() && end == text.data() + text.size() && value >= 0) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<TrackDecoder> TrackDecoder::open(std::shared_ptr<const std::vector<unsigned char>> file,
                                                 bool loop, std::string& fault) {
    // The decoder takes the length as an int, hence the upper limit.
    if (!file || file->empty() || file->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        fault = "the file is empty or too large";
        return nullptr;
    }
    int error = 0;
    // The decoder reads from these bytes without copying them, so the object keeps `file` for as
    // long as the decoder is open.
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(file->data(), static_cast<int>(file->size()), &error, nullptr);
    if (vorbis == nullptr) {
        fault = "it is not Ogg Vorbis (decoder error " + std::to_string(error) + ")";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    SDL_AudioStream* conversion = nullptr;
    if (info.channels != 2 || info.sample_rate != rate) {
        conversion = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels),
                                        static_cast<int>(info.sample_rate), AUDIO_F32SYS, 2, rate);
        if (conversion == nullptr) {
            // No TrackDecoder owns the decoder yet, so it is closed by hand here.
            stb_vorbis_close(vorbis);
            fault = "its " + std::to_string(info.channels) + " channels at " +
                    std::to_string(info.sample_rate) + " Hz cannot be converted to stereo at " +
                    std::to_string(rate) + " Hz: " + SDL_GetError();
            return nullptr;
        }
    }
    return std::unique_ptr<TrackDecoder>(new TrackDecoder(std::move(file), vorbis, loop, conversion));
}

TrackDecoder::TrackDecoder(std::shared_ptr<const std::vector<unsigned char>> file, stb_vorbis* vorbis,
                           bool loop, SDL_AudioStream* conversion)
    : file_(std::move(file)), vorbis_(vorbis), loop_(loop), conversion_(conversion) {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    channels_ = info.channels;
    file_rate_ = static_cast<long>(info.sample_rate);
    const long length = static_cast<long>(stb_vorbis_stream_length_in_samples(vorbis_));
    loop_end_ = length;
    const stb_vorbis_comment comments = stb_vorbis_get_comment(vorbis_);
    const auto start = comment_samples(comments, "LOOPSTART");
    const auto count = comment_samples(comments, "LOOPLENGTH");
    // Both comments must be there and the loop must fit the file, or the whole file is the loop.
    // In a file of 6000 samples, start 1000 with length 5000 is taken and 5001 is not.
    if (start && count && *count > 0 && *start + *count <= length) {
        loop_start_ = *start;
        loop_end_ = *start + *count;
    }
}

long TrackDecoder::samples() const {
    const long long length = stb_vorbis_stream_length_in_samples(vorbis_);
    // The product is worked out in long long because a long may have 32 bits: 100000 samples times
    // 44100 already passes that. 1000 samples at 22050 Hz give 2000 frames.
    return static_cast<long>(length * rate / file_rate_);
}

TrackDecoder::~TrackDecoder() {
    if (conversion_ != nullptr) {
        SDL_FreeAudioStream(conversion_);
    }
    stb_vorbis_close(vorbis_);
}

void TrackDecoder::skip_intro() {
    if (loop_start_ > 0 && stb_vorbis_seek(vorbis_, static_cast<unsigned int>(loop_start_)) != 0) {
        position_ = loop_start_;
        if (conversion_ != nullptr) {
            // A conversion started afresh, as at the start of the file.
            SDL_AudioStream* fresh = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels_),
                                                        static_cast<int>(file_rate_), AUDIO_F32SYS, 2, rate);
            if (fresh != nullptr) {
                SDL_FreeAudioStream(conversion_);
                conversion_ = fresh;
            } else {
                // Without a new stream the old one is at least emptied, so sound from before the
                // jump does not play after it.
                SDL_AudioStreamClear(conversion_);
            }
        }
    }
}

int TrackDecoder::read(float* samples, int frames) {
    if (conversion_ == nullptr) {
        return read_file(samples, frames);
    }
    // The file's frames go into the conversion a piece at a time until it
    // holds enough of the output's. Past the file's end it takes a piece of
    // silence, so that the resampler lets the last of the sound through, and
    // hands over as many frames as the file lasts at the output's rate.
    constexpr int piece = 1024;
    constexpr int frame_bytes = 2 * static_cast<int>(sizeof(float));
    unconverted_.resize(static_cast<std::size_t>(piece * channels_));
    // The stream counts in bytes, 8 to a stereo frame: 512 frames wait for 4096 bytes.
    while (!file_ended_ && SDL_AudioStreamAvailable(conversion_) < frames * frame_bytes) {
        const int got = read_file(unconverted_.data(), piece);
        // read_file falls short only when the track is over or its loop cannot go on, so nothing
        // more is read from the file after this.
        if (got < piece) {
            std::fill(unconverted_.begin() + got * channels_, unconverted_.end(), 0.0f);
            file_ended_ = true;
        }
        if (SDL_AudioStreamPut(conversion_, unconverted_.data(),
                               piece * channels_ * static_cast<int>(sizeof(float))) != 0) {
            break;
        }
    }
    // The resampler holds back a few hundred frames until more follow:
    // silence after the end lets them through.
    for (int padding = 0;
         file_ended_ && !loop_ && padding < 16 &&
         SDL_AudioStreamAvailable(conversion_) < (this->samples() - converted_) * frame_bytes;
         ++padding) {
        // At most 16 pieces go in, so the loop ends even if the stream never yields the expected
        // count.
        std::fill(unconverted_.begin(), unconverted_.end(), 0.0f);
        SDL_AudioStreamPut(conversion_, unconverted_.data(),
                           piece * channels_ * static_cast<int>(sizeof(float)));
    }
    long wanted = frames;
    if (!loop_) {
        // Keeps the padding out of the track: with 1000 frames in all and 900 handed over, a call
        // for 512 gets 100, and the short count tells the caller of the end.
        wanted = std::clamp(this->samples() - converted_, 0L, wanted);
    }
    const int bytes = SDL_AudioStreamGet(conversion_, samples, static_cast<int>(wanted) * frame_bytes);
    // SDL returns -1 on an error, which counts as no frames.
    const int written = std::max(0, bytes) / frame_bytes;
    converted_ += written;
    std::fill(samples + 2 * written, samples + 2 * frames, 0.0f);
    return written;
}

int TrackDecoder::read_file(float* samples, int frames) {
    int written = 0;
    bool turned_without_sound = false;  // a loop that yields nothing must not spin
    while (written < frames) {
        if (loop_ && position_ >= loop_end_) {
            // A second turn with no sound since the first, or a failed seek (0), ends the read.
            if (turned_without_sound ||
                stb_vorbis_seek(vorbis_, static_cast<unsigned int>(loop_start_)) == 0) {
                break;
            }
            position_ = loop_start_;
            turned_without_sound = true;
        }
        int wanted = frames - written;
        if (loop_) {
            // Stops the decoder exactly at the loop's end. With the end at 6000, position_ at 5900
            // and 512 frames wanted, 100 are read here and 412 from the loop's start on the next
            // pass.
            wanted = static_cast<int>(std::min<long>(wanted, loop_end_ - position_));
        }
        // Takes the room in floats but returns frames, so only the arguments are multiplied by
        // channels_.
        const int got = stb_vorbis_get_samples_float_interleaved(
            vorbis_, channels_, samples + channels_ * written, channels_ * wanted);
        if (got <= 0) {
            if (!loop_) {
                break;
            }
            position_ = loop_end_;  // the file ends early: turn round now
            continue;
        }
        turned_without_sound = false;
        written += got;
        position_ += got;
    }
    std::fill(samples + channels_ * written, samples + channels_ * frames, 0.0f);
    return written;
}

}  // namespace velune
