#include "platform/sdl/picture_disk_cache.h"

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/outside_file.h"
#include "platform/posix/xdg_folders.h"
#include "platform/sdl/kept_picture.h"

namespace velune {

namespace {

// FNV-1a: a short, stable name for a long key; the key itself holds
// everything that tells one entry from another.
std::uint64_t name_of(const std::string& key) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : key) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return hash;
}

// Writes `bytes` as the whole of a new file; false when it could not.
bool write_whole(const std::filesystem::path& file, const std::string& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wbx");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

// The most an entry of a picture of width x height pixels may take on disk:
// more than its pixels take unpacked.
std::size_t largest_entry(int width, int height) {
    return 5 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + (1 << 20);
}

}  // namespace

std::optional<std::filesystem::path> picture_disk_cache_folder(const char* xdg_cache_home, const char* home) {
    const auto cache = xdg_base_folder(xdg_cache_home, home, ".cache");
    return cache ? std::optional(game_folder_in(*cache) / "pictures") : std::nullopt;
}

PictureDiskCache::PictureDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    IMG_Init(IMG_INIT_PNG);
}

std::optional<std::filesystem::path> PictureDiskCache::entry(const std::filesystem::path& svg, int width,
                                                             int height) const {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(svg, error);
    struct stat file {};
    if (error || ::stat(absolute.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) {
        return std::nullopt;
    }
    const std::string key = absolute.string() + '\n' + std::to_string(file.st_size) + '\n' +
                            std::to_string(file.st_mtim.tv_sec) + '.' + std::to_string(file.st_mtim.tv_nsec) +
                            '\n' + std::to_string(width) + 'x' + std::to_string(height);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(name_of(key)));
    return folder_ / name;
}

SDL_Surface* PictureDiskCache::find(const std::filesystem::path& svg, int width, int height) const {
    const auto place = entry(svg, width, height);
    if (!place) {
        return nullptr;
    }
    // Read through the bounded reader: an entry is never a FIFO or a
    // device that would block, nor a file far larger than its picture.
    const OutsideFile file = read_outside_file(*place, largest_entry(width, height));
    if (!file.is_read()) {
        return nullptr;
    }
    return kept_picture(file.text, width, height);
}

void PictureDiskCache::keep(const std::filesystem::path& svg, int width, int height,
                            SDL_Surface* picture) const {
    const auto place = entry(svg, width, height);
    if (!place) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        return;
    }
    // Each writer, of every thread and every run, writes a file of its own.
    static std::atomic<unsigned> written{0};
    std::filesystem::path beside = *place;
    beside += ".tmp-" + std::to_string(::getpid()) + '-' + std::to_string(written++);
    const std::string bytes = kept_picture_bytes(picture, width, height);
    if (bytes.empty() || !write_whole(beside, bytes)) {
        std::filesystem::remove(beside, error);
        return;
    }
    // Only a regular file is ever replaced: a FIFO, a device or a folder
    // where the entry goes is left alone, and the picture simply not kept.
    struct stat standing {};
    const bool replaceable = ::lstat(place->c_str(), &standing) != 0 || S_ISREG(standing.st_mode);
    if (replaceable) {
        std::filesystem::rename(beside, *place, error);
    }
    if (!replaceable || error) {
        std::filesystem::remove(beside, error);
    }
}

void PictureDiskCache::trim(std::uintmax_t budget_bytes) const {
    struct Kept {
        std::filesystem::file_time_type written;
        std::uintmax_t bytes = 0;
        std::filesystem::path file;
    };
    std::vector<Kept> entries;
    std::uintmax_t held = 0;
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator file(folder_, error), end; !error && file != end;
         file.increment(error)) {
        const std::filesystem::path path = file->path();
        const auto written = file->last_write_time(error);
        const auto bytes = file->file_size(error);
        if (error) {
            error.clear();
            continue;
        }
        // A writer is done within seconds; a file it left for a minute is
        // what a killed run left behind.
        if (path.filename().string().find(".tmp-") != std::string::npos) {
            if (now - written > std::chrono::minutes(1)) {
                std::filesystem::remove(path, error);
            }
            continue;
        }
        entries.push_back(Kept{written, bytes, path});
        held += bytes;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Kept& a, const Kept& b) { return a.written < b.written; });
    for (const Kept& entry : entries) {
        if (held <= budget_bytes) {
            break;
        }
        if (std::filesystem::remove(entry.file, error)) {
            held -= entry.bytes;
        }
    }
}

}  // namespace velune
