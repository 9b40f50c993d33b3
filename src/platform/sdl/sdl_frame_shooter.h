// Writes a PNG picture of one tick's display list, rendered by the same
// renderer as the window into an offscreen target of the room's size times a
// scale (1 for 800 x 480, 2 for 1600 x 960), pictures and text rasterised at
// that size.
#pragma once

#include <memory>
#include <string>

#include "engine/asset_book.h"
#include "engine/display_list.h"

namespace velune {

class FrameShooter {
  public:
    virtual ~FrameShooter() = default;
    // False, with the reason in `error`, when the picture cannot be written.
    virtual bool shoot(const DisplayList& frame, const std::string& png_file, std::string& error) = 0;
    // The same with what the game draws in the letterbox, in its bars.
    virtual bool shoot(const DisplayList& frame, const DisplayList& letterbox, const std::string& png_file,
                       std::string& error) = 0;
};

std::unique_ptr<FrameShooter> make_frame_shooter(const AssetBook& catalogue, std::string& error,
                                                 double scale = 1);
// A screen of `width` x `height` pixels with the room letterboxed in it, as
// a window of that size at a plain density would place it.
std::unique_ptr<FrameShooter> make_screen_shooter(const AssetBook& catalogue, std::string& error, int width,
                                                  int height);

}  // namespace velune
