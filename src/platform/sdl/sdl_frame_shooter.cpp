// Pictures of a headless run: the frame renderer drawing into a surface of
// the room's size times the shot scale through SDL's software renderer, which
// needs no display, then the surface written out as a PNG.
#include <SDL_image.h>

#include <cmath>

#include "platform/sdl/asset_failure.h"
#include "platform/sdl/room_placement.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/sdl/sdl_frame_shooter.h"
#include "platform/sdl/sdl_libraries.h"

namespace velune {

namespace {

class SdlFrameShooter final : public FrameShooter {
  public:
    // `placement`: where the room stands in the picture.
    SdlFrameShooter(std::unique_ptr<SdlLibraries> libraries, SDL_Surface* surface, SDL_Renderer* renderer,
                    const AssetBook& catalogue, const RoomPlacement& placement)
        : libraries_(std::move(libraries)),
          surface_(surface),
          renderer_(renderer),
          placement_(placement),
          fonts_(std::make_unique<FontBook>(catalogue)),
          frames_(std::make_unique<FrameRenderer>(renderer, catalogue, *fonts_)) {}

    ~SdlFrameShooter() override {
        // Taken down in reverse order of dependence: the frame renderer refers to the fonts and
        // the SDL renderer, and the SDL renderer draws into the surface. The libraries member is
        // destroyed after this body, so SDL is still held during these calls.
        frames_.reset();
        fonts_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    bool shoot(const DisplayList& frame, const std::string& png_file, std::string& error) override {
        static const DisplayList nothing;
        return shoot(frame, nothing, png_file, error);
    }

    bool shoot(const DisplayList& frame, const DisplayList& letterbox, const std::string& png_file,
               std::string& error) override {
        try {
            frames_->render(frame.commands(), placement_, letterbox.commands());
        } catch (const AssetFailure& failure) {
            error = failure.what();
            return false;
        }
        SDL_RenderFlush(renderer_);
        SDL_RWops* file = SDL_RWFromFile(png_file.c_str(), "wb");
        if (file == nullptr) {
            error = SDL_GetError();
            return false;
        }
        // The file is closed here, not by the saver, because a full disk may
        // show only when the last of it is written out on closing.
        const bool saved = IMG_SavePNG_RW(surface_, file, 0) == 0;
        if (!saved) {
            error = IMG_GetError();
        }
        if (SDL_RWclose(file) != 0 && saved) {
            error = SDL_GetError();
            return false;
        }
        return saved;
    }

  private:
    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    RoomPlacement placement_;
    std::unique_ptr<FontBook> fonts_;
    std::unique_ptr<FrameRenderer> frames_;
};

}  // namespace

namespace {

std::unique_ptr<FrameShooter> make_shooter(const AssetBook& catalogue, std::string& error, int width,
                                           int height, const RoomPlacement& placement) {
    auto libraries = SdlLibraries::start(0, error);
    if (!libraries) {
        return nullptr;
    }
    // An opaque picture: with no alpha channel of its own, blending over it
    // cannot leave its pixels a little transparent.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) {
        error = std::string("no surface for the picture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("no software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlFrameShooter>(std::move(libraries), surface, renderer, catalogue, placement);
}

}  // namespace

std::unique_ptr<FrameShooter> make_frame_shooter(const AssetBook& catalogue, std::string& error,
                                                 double scale) {
    const int width = static_cast<int>(std::lround(room_width * scale));
    const int height = static_cast<int>(std::lround(room_height * scale));
    // The room alone fills the picture: it keeps no bars.
    return make_shooter(catalogue, error, width, height, RoomPlacement::letterboxed(width, height));
}

std::unique_ptr<FrameShooter> make_screen_shooter(const AssetBook& catalogue, std::string& error, int width,
                                                  int height) {
    return make_shooter(catalogue, error, width, height, plain_screen_placement(width, height));
}

}  // namespace velune
