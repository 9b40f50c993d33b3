// What a platform's backends read of the game's assets: the file of every
// background picture, sprite, sound and font, by name, under one assets
// folder. The asset catalogue answers; the backends load the files
// themselves, when a picture is first drawn or a sound first played.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite_book.h"

namespace velune {

struct SpriteAsset {
    SpriteShape shape;
    std::vector<std::string> files;  // one a sub-image, relative to the assets folder
    int source_line = 0;
};

struct SoundAsset {
    std::string file;
    bool looping = false;  // a music track, as opposed to an effect or a jingle
    bool music = false;    // streamed as music rather than loaded as an effect
    int source_line = 0;
    bool voice = false;  // an effect that is a voice, which the music makes room for
};

struct FontAsset {
    double size = 0;
    std::string family;
    int source_line = 0;
};

class AssetBook : public SpriteBook {
  public:
    // The folder the files are named relative to, and the file that lists
    // them (which faults about an asset name).
    virtual const std::filesystem::path& folder() const = 0;
    virtual const std::string& file_name() const = 0;

    virtual const std::map<int, std::string>& backgrounds() const = 0;
    // The catalogue's line that lists the background (0 if unknown).
    virtual int background_line(int id) const = 0;
    virtual const std::map<std::string, SpriteAsset, std::less<>>& sprites() const = 0;
    virtual const std::map<std::string, SoundAsset, std::less<>>& sounds() const = 0;
    virtual const std::map<std::string, FontAsset, std::less<>>& fonts() const = 0;
    // The asset of that name, or nullptr when there is none.
    virtual const SpriteAsset* sprite(std::string_view name) const = 0;
    virtual const SoundAsset* sound(std::string_view name) const = 0;
    virtual const FontAsset* font(std::string_view name) const = 0;
};

}  // namespace velune
