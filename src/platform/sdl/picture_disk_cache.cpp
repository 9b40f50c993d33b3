#include "platform/sdl/picture_disk_cache.h"

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

namespace velune {

namespace {

constexpr const char* maker = "Tolvary";
constexpr const char* game = "Velune";

bool names_an_absolute_folder(const char* variable) {
    return variable != nullptr && std::filesystem::path(variable).is_absolute();
}

// FNV-1a: a short, stable name for a long key; the key itself holds
// everything that tells one entry from another.
std::uint64_t name_of(const std::string& key) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : key) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return hash;
}

}  // namespace

std::optional<std::filesystem::path> picture_disk_cache_folder(const char* xdg_cache_home, const char* home) {
    // A relative or empty XDG_CACHE_HOME is to be ignored, as if it were unset.
    std::filesystem::path cache;
    if (names_an_absolute_folder(xdg_cache_home)) {
        cache = xdg_cache_home;
    } else if (names_an_absolute_folder(home)) {
        cache = std::filesystem::path(home) / ".cache";
    } else {
        return std::nullopt;
    }
    return cache / maker / game / "pictures";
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
    SDL_RWops* file = SDL_RWFromFile(place->c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    // Read as a PNG whatever it holds, so that a damaged entry is turned away
    // by the decoder rather than taken for some other kind of picture.
    SDL_Surface* read = IMG_LoadPNG_RW(file);
    SDL_RWclose(file);
    if (read == nullptr) {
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
    if (IMG_SavePNG(picture, beside.c_str()) != 0) {
        std::filesystem::remove(beside, error);
        return;
    }
    std::filesystem::rename(beside, *place, error);
    if (error) {
        std::filesystem::remove(beside, error);
    }
}

}  // namespace velune
