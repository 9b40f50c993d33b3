/*
 * Makes no frame shooter: it fills in the error text and returns null.
 */
#include "app/frame_shooter.h"

namespace velune {

std::unique_ptr<FrameShooter> make_frame_shooter(const AssetCatalogue&, std::string& error) {
    error = "pictures of a headless run need the SDL renderer, which this build does not have yet";
    return nullptr;
}

}  // namespace velune
