// Reading the file of a picture or a sound through the bounded reader that
// scripts use: only a regular file is read, never one larger than its kind's
// limit, and never in a way that blocks, so a folder, a FIFO or a device in
// its place, or a sparse file of a gigabyte, is turned away saying what it
// is. The limits stand far above any file of the game.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/asset_book.h"
#include "engine/script_fault.h"

namespace velune {

// The game's largest picture is a quarter of a megabyte of SVG.
inline constexpr std::size_t largest_picture_file = 8 << 20;
// The game's longest track, of two and a half minutes, takes two megabytes.
inline constexpr std::size_t largest_sound_file = 32 << 20;
// The longest sound effect of the game lasts a second and a half; an effect
// is decoded whole into memory before it plays (ten megabytes a minute).
inline constexpr double longest_effect_seconds = 30;
// The longest track lasts two and a half minutes; music is decoded as it
// plays, but `velune check` decodes each track whole.
inline constexpr double longest_music_seconds = 600;

// A fault of an asset's file, at the catalogue's line that lists the asset,
// naming the asset and the file: "catalogue.txt:12: sfx_x (sound/x.ogg): ...".
ScriptFault asset_fault(const AssetBook& catalogue, int line, const std::string& asset,
                        const std::filesystem::path& file, const std::string& reason);

// The whole file; throws an AssetFailure naming the asset, the file and what
// stands in its place when it cannot be read.
std::string read_asset_file(const std::string& asset, const std::filesystem::path& file, std::size_t largest);

}  // namespace velune
