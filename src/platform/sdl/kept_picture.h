// A rasterised picture as the disk cache keeps it: a PNG whose chunk after
// its header, one of the game's own, records the size the picture was asked
// for and the size the rasteriser made of it. An entry is taken back only
// when that record says it was made for the size now asked for and its pixels
// are of the size it records; any other PNG (one made elsewhere, of another
// size, for another size) is no picture of ours.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace velune {

// Whether a picture of picture_width x picture_height may be one rasterised
// at width x height: SDL_image keeps a picture's shape, so it fills the size
// along one side and fits within it along the other.
bool fits_the_size_asked(std::int64_t picture_width, std::int64_t picture_height, int width, int height);

// The bytes to keep for `picture`, rasterised when asked for at width x
// height; nothing when it cannot be encoded.
std::string kept_picture_bytes(SDL_Surface* picture, int width, int height);

// The picture an entry's bytes hold, if they read whole as a PNG kept for
// width x height and of the size the rasteriser made then; nullptr otherwise.
SDL_Surface* kept_picture(std::string_view bytes, int width, int height);

}  // namespace velune
