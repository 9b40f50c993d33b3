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
        if (equals != key.size() ||
            !std::equal(key.begin(), key.end(), comment.begin(), [](char wanted, char seen) {
                return wanted == std::toupper(static_cast<unsigned char>(seen));
            })) {
            continue;
        }
        long value = 0;
        const std::string_view text = comment.substr(equals + 1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && value >= 0) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<TrackDecoder> TrackDecoder::open(std::shared_ptr<const std::vector<unsigned char>> file,
                                                 bool loop, std::string& fault) {
    if (!file || file->empty() || file->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        fault = "the file is empty or too large";
        return nullptr;
    }
    int error = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(file->data(), static_cast<int>(file->size()), &error, nullptr);
    if (vorbis == nullptr) {
        fault = "it is not Ogg Vorbis (decoder error " + std::to_string(error) + ")";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels != 2 || info.sample_rate != rate) {
        stb_vorbis_close(vorbis);
        fault = "it is not stereo at 44100 Hz";
        return nullptr;
    }
    return std::unique_ptr<TrackDecoder>(new TrackDecoder(std::move(file), vorbis, loop));
}

TrackDecoder::TrackDecoder(std::shared_ptr<const std::vector<unsigned char>> file, stb_vorbis* vorbis,
                           bool loop)
    : file_(std::move(file)), vorbis_(vorbis), loop_(loop) {
    const long length = static_cast<long>(stb_vorbis_stream_length_in_samples(vorbis_));
    loop_end_ = length;
    const stb_vorbis_comment comments = stb_vorbis_get_comment(vorbis_);
    const auto start = comment_samples(comments, "LOOPSTART");
    const auto count = comment_samples(comments, "LOOPLENGTH");
    if (start && count && *count > 0 && *start + *count <= length) {
        loop_start_ = *start;
        loop_end_ = *start + *count;
    }
}

long TrackDecoder::samples() const {
    return static_cast<long>(stb_vorbis_stream_length_in_samples(vorbis_));
}

TrackDecoder::~TrackDecoder() {
    stb_vorbis_close(vorbis_);
}

void TrackDecoder::skip_intro() {
    if (loop_start_ > 0 && stb_vorbis_seek(vorbis_, static_cast<unsigned int>(loop_start_)) != 0) {
        position_ = loop_start_;
    }
}

int TrackDecoder::read(float* samples, int frames) {
    int written = 0;
    bool turned_without_sound = false;  // a loop that yields nothing must not spin
    while (written < frames) {
        if (loop_ && position_ >= loop_end_) {
            if (turned_without_sound ||
                stb_vorbis_seek(vorbis_, static_cast<unsigned int>(loop_start_)) == 0) {
                break;
            }
            position_ = loop_start_;
            turned_without_sound = true;
        }
        int wanted = frames - written;
        if (loop_) {
            wanted = static_cast<int>(std::min<long>(wanted, loop_end_ - position_));
        }
        const int got =
            stb_vorbis_get_samples_float_interleaved(vorbis_, 2, samples + 2 * written, 2 * wanted);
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
    std::fill(samples + 2 * written, samples + 2 * frames, 0.0f);
    return written;
}

}  // namespace velune
