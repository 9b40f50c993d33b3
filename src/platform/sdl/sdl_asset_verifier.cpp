// `velune check`'s look at the assets: every file is there, and each decodes
// with the loader the game plays it with: pictures with SDL_image, sounds
// with SDL_mixer, fonts through fontconfig and SDL_ttf. No display and no
// sound card are needed: the check opens SDL's silent audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/room.h"
#include "platform/sdl/asset_failure.h"
#include "platform/sdl/asset_file.h"
#include "platform/sdl/asset_file_check.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/ogg_file_check.h"
#include "platform/sdl/sdl_asset_verifier.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/svg_work.h"
#include "platform/sdl/track_decoder.h"

namespace velune {

namespace {

bool file_is_there(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

// The largest scale the room is drawn at in a window (6400 x 3840 pixels);
// a window larger still gets its pictures stretched from the largest size.
constexpr double largest_room_scale = 8;

// Rasterised at its size in the room (never at the file's own size, which
// may be any size at all).
void verify_picture(const AssetBook& catalogue, int line, const std::string& asset,
                    const std::filesystem::path& file, PictureSize size, std::vector<ScriptFault>& faults) {
    if (!file_is_there(file)) {
        return;
    }
    try {
        SDL_FreeSurface(rasterise_svg(asset, file, size.width, size.height));
        // The window may draw it far larger: the rasteriser must be able to
        // finish it there too.
        const PictureSize largest =
            raster_size(size.width * largest_room_scale, size.height * largest_room_scale);
        if (const auto fault = svg_work_fault(read_asset_file(asset, file, largest_picture_file),
                                              largest.width, largest.height)) {
            throw AssetFailure(asset, file.string(), "the picture cannot be rasterised: " + *fault);
        }
    } catch (const AssetFailure& failure) {
        faults.push_back(asset_fault(catalogue, line, asset, file, failure.reason()));
    }
}

// A sprite's size in the room is a finite number above zero, and at the
// largest scale it still fits in the largest picture.
bool sprite_size_fits(const AssetBook& catalogue, const std::string& name, const SpriteAsset& sprite,
                      std::vector<ScriptFault>& faults) {
    constexpr double largest_side = largest_picture_side / largest_room_scale;
    for (const double side : {sprite.shape.width, sprite.shape.height}) {
        if (!std::isfinite(side) || side <= 0 || side > largest_side) {
            faults.push_back(
                ScriptFault{catalogue.file_name(), sprite.source_line,
                            name + ": a sprite's width and height are numbers above 0 and at most " +
                                std::to_string(static_cast<int>(largest_side))});
            return false;
        }
    }
    return true;
}

// Opens SDL_mixer on the silent driver for as long as the check runs.
class SilentMixer {
  public:
    SilentMixer() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = started_ && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        if (!open_) {
            error_ = started_ ? Mix_GetError() : SDL_GetError();
        }
    }
    ~SilentMixer() {
        if (open_) {
            Mix_CloseAudio();
        }
        if (started_) {
            stop_sdl_subsystems(SDL_INIT_AUDIO);
        }
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    SilentMixer(const SilentMixer&) = delete;
    SilentMixer& operator=(const SilentMixer&) = delete;

    bool open() const { return open_; }
    const std::string& error() const { return error_; }

  private:
    bool started_ = false;
    bool open_ = false;
    std::string error_;
};

// Throws when the sound in `bytes` lasts longer than a track, or an effect,
// may: the game decodes an effect whole, and this check every track.
void check_sound_length(const std::string& asset, const std::filesystem::path& file, std::string_view bytes,
                        bool music) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* opened = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (opened == nullptr) {
        throw AssetFailure(asset, file.string(), std::string("the sound does not decode: ") + Mix_GetError());
    }
    const double seconds = Mix_MusicDuration(opened);  // below 0 when it cannot tell
    Mix_FreeMusic(opened);
    const double longest = music ? longest_music_seconds : longest_effect_seconds;
    if (!(seconds <= longest)) {
        throw AssetFailure(asset, file.string(),
                           "the sound lasts " + std::to_string(static_cast<long long>(seconds)) +
                               " seconds, longer than the " + std::to_string(static_cast<int>(longest)) +
                               " seconds " + (music ? "a track" : "an effect") + " may last");
    }
}

void verify_sound(const AssetBook& catalogue, const std::string& name, const SoundAsset& sound,
                  const std::filesystem::path& file, std::vector<ScriptFault>& faults) {
    if (!file_is_there(file)) {
        return;
    }
    try {
        const std::string bytes = read_asset_file(name, file, largest_sound_file);
        if (file.extension() == ".ogg") {
            if (const auto ogg_fault = ogg_file_fault(bytes)) {
                throw AssetFailure(name, file.string(), *ogg_fault);
            }
        }
        check_sound_length(name, file, bytes, sound.music);
        // Decoded to its end, music as well: a track streamed as it plays
        // would otherwise show a fault only when the player reaches it.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (chunk == nullptr) {
            throw AssetFailure(name, file.string(),
                               std::string("the sound does not decode: ") + Mix_GetError());
        }
        Mix_FreeChunk(chunk);
        // What SDL_mixer reads the game's own mix may not: it plays Ogg
        // Vorbis (in any channels, at any rate) and nothing else.
        std::string fault;
        if (!TrackDecoder::open(std::make_shared<std::vector<unsigned char>>(bytes.begin(), bytes.end()),
                                false, fault)) {
            faults.push_back(asset_fault(catalogue, sound.source_line, name, file,
                                         "the game would not play it: " + fault));
        }
    } catch (const AssetFailure& failure) {
        faults.push_back(asset_fault(catalogue, sound.source_line, name, file, failure.reason()));
    }
}

void verify_font(const AssetBook& catalogue, const std::string& name, const FontAsset& font,
                 std::vector<ScriptFault>& faults) {
    const auto file = find_font_file(font.family);
    if (!file) {
        return;  // reported by the file check
    }
    TTF_Font* opened = TTF_OpenFont(file->c_str(), std::max(1, static_cast<int>(font.size)));
    if (opened == nullptr) {
        faults.push_back(ScriptFault{file->string(), 0,
                                     name + " (font family \"" + font.family + "\", " +
                                         catalogue.file_name() + " line " + std::to_string(font.source_line) +
                                         "): SDL_ttf cannot open it: " + TTF_GetError()});
        return;
    }
    TTF_CloseFont(opened);
}

}  // namespace

void verify_assets(const AssetBook& catalogue, std::vector<ScriptFault>& faults) {
    check_asset_files(catalogue, faults);
    std::string error;
    const auto libraries = SdlLibraries::start(0, error);
    if (!libraries) {
        faults.push_back(ScriptFault{catalogue.file_name(), 0, "the assets cannot be checked: " + error});
        return;
    }
    for (const auto& [id, file] : catalogue.backgrounds()) {
        verify_picture(catalogue, catalogue.background_line(id), "background " + std::to_string(id),
                       catalogue.folder() / file, PictureSize{room_width, room_height}, faults);
    }
    std::set<std::string> pictures_checked;
    for (const auto& [name, sprite] : catalogue.sprites()) {
        if (!sprite_size_fits(catalogue, name, sprite, faults)) {
            continue;
        }
        for (const std::string& file : sprite.files) {
            if (pictures_checked.insert(file).second) {
                verify_picture(catalogue, sprite.source_line, name, catalogue.folder() / file,
                               raster_size(sprite.shape.width, sprite.shape.height), faults);
            }
        }
    }
    {
        const SilentMixer mixer;
        if (!mixer.open()) {
            faults.push_back(
                ScriptFault{catalogue.file_name(), 0, "the sounds cannot be checked: " + mixer.error()});
        } else {
            for (const auto& [name, sound] : catalogue.sounds()) {
                verify_sound(catalogue, name, sound, catalogue.folder() / sound.file, faults);
            }
        }
    }
    for (const auto& [name, font] : catalogue.fonts()) {
        verify_font(catalogue, name, font, faults);
    }
}

}  // namespace velune
