#include "platform/sdl/kept_picture.h"

#include <SDL_image.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace velune {

namespace {

constexpr std::string_view png_signature("\x89PNG\r\n\x1a\n", 8);
// Where the chunk after a PNG's header begins: the signature, then the
// header's length, type, 13 bytes and check.
constexpr std::size_t after_the_header = 8 + 4 + 4 + 13 + 4;
// The game's own chunk (ancillary, private, and not to be copied into a
// picture whose pixels were changed), and the four numbers it holds: the
// width and height asked for, then those the rasteriser made.
constexpr std::string_view record_type = "vlSZ";
constexpr std::size_t record_length = 16;

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const Size&) const = default;
};

std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t byte = at; byte < at + 4; ++byte) {
        value = (value << 8) | static_cast<unsigned char>(bytes[byte]);
    }
    return value;
}

void append_big_endian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

// A PNG's width and height as its header gives them, read before anything is
// decoded; nothing when the bytes do not begin as a PNG.
std::optional<Size> png_size(std::string_view bytes) {
    if (bytes.size() < after_the_header || !bytes.starts_with(png_signature) || big_endian(bytes, 8) != 13 ||
        bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return Size{big_endian(bytes, 16), big_endian(bytes, 20)};
}

// The sizes asked for and made that the game's chunk after the header
// records; nothing when there is none there, or it is damaged.
std::optional<std::array<Size, 2>> recorded_sizes(std::string_view bytes) {
    const std::size_t at = after_the_header;
    if (bytes.size() < at + 12 + record_length || big_endian(bytes, at) != record_length ||
        bytes.substr(at + 4, 4) != record_type ||
        big_endian(bytes, at + 8 + record_length) !=
            SDL_crc32(0, bytes.data() + at + 4, record_type.size() + record_length)) {
        return std::nullopt;
    }
    const std::size_t data = at + 8;
    return std::array{Size{big_endian(bytes, data), big_endian(bytes, data + 4)},
                      Size{big_endian(bytes, data + 8), big_endian(bytes, data + 12)}};
}

// SDL_image writes a PNG to an SDL_RWops: this one appends to a string.
struct StringWriter {
    std::string& bytes;
    std::size_t at = 0;  // where the next byte goes

    static StringWriter& of(SDL_RWops* self) {
        return *static_cast<StringWriter*>(self->hidden.unknown.data1);
    }
};

SDL_RWops* writer_into(std::string& bytes) {
    SDL_RWops* writer = SDL_AllocRW();
    if (writer == nullptr) {
        return nullptr;
    }
    writer->hidden.unknown.data1 = new StringWriter{bytes};
    writer->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(StringWriter::of(self).bytes.size());
    };
    writer->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        StringWriter& into = StringWriter::of(self);
        const Sint64 from = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(into.at)
                                                    : static_cast<Sint64>(into.bytes.size());
        if (from + offset < 0) {
            return SDL_SetError("seek before the start");
        }
        into.at = static_cast<std::size_t>(from + offset);
        return from + offset;
    };
    writer->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    writer->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        StringWriter& into = StringWriter::of(self);
        const std::size_t length = size * count;
        if (into.bytes.size() < into.at + length) {
            into.bytes.resize(into.at + length);
        }
        into.bytes.replace(into.at, length, static_cast<const char*>(data), length);
        into.at += length;
        return count;
    };
    writer->close = [](SDL_RWops* self) -> int {
        delete &StringWriter::of(self);
        SDL_FreeRW(self);
        return 0;
    };
    return writer;
}

Size size_of(int width, int height) {
    return Size{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

}  // namespace

bool fits_the_size_asked(std::int64_t picture_width, std::int64_t picture_height, int width, int height) {
    // A side may come out a pixel larger where SDL_image rounds up.
    constexpr int rounding = 1;
    return picture_width >= 1 && picture_height >= 1 && picture_width <= width + rounding &&
           picture_height <= height + rounding &&
           (std::abs(picture_width - width) <= rounding || std::abs(picture_height - height) <= rounding);
}

std::string kept_picture_bytes(SDL_Surface* picture, int width, int height) {
    std::string png;
    SDL_RWops* writer = writer_into(png);
    if (writer == nullptr || IMG_SavePNG_RW(picture, writer, 1) != 0) {
        return {};
    }
    if (png_size(png) != size_of(picture->w, picture->h)) {
        return {};
    }
    std::string record;
    append_big_endian(record, static_cast<std::uint32_t>(record_length));
    record += record_type;
    for (const int number : {width, height, picture->w, picture->h}) {
        append_big_endian(record, static_cast<std::uint32_t>(number));
    }
    append_big_endian(record, SDL_crc32(0, record.data() + 4, record.size() - 4));
    png.insert(after_the_header, record);
    return png;
}

SDL_Surface* kept_picture(std::string_view bytes, int width, int height) {
    // An entry kept for another size, or of another size than the one the
    // rasteriser made then, is not what was kept here (and one of thousands
    // of pixels a side is not decoded at all).
    const auto size = png_size(bytes);
    const auto recorded = recorded_sizes(bytes);
    if (!size || !recorded || (*recorded)[0] != size_of(width, height) || (*recorded)[1] != *size ||
        !fits_the_size_asked(size->width, size->height, width, height)) {
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (memory == nullptr) {
        return nullptr;
    }
    // Read as a PNG whatever it holds, so that a damaged entry is turned away
    // by the decoder rather than taken for some other kind of picture.
    SDL_Surface* read = IMG_LoadPNG_RW(memory);
    SDL_RWclose(memory);
    if (read == nullptr) {
        return nullptr;
    }
    if (size_of(read->w, read->h) != *size) {
        SDL_FreeSurface(read);
        return nullptr;
    }
    // The pixels as SDL_image rasterises them, byte for byte.
    if (read->format->format == SDL_PIXELFORMAT_RGBA32) {
        return read;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    return converted;
}

}  // namespace velune
