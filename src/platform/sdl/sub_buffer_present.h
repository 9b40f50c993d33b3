// Presenting a part of the frame where the GL driver draws on the CPU (Mesa's
// llvmpipe or softpipe under X). There, shading every pixel of a large window
// sixty times a second costs most of a core, though a pulsing title changes
// a fifth of them. SDL presents by swapping, after which the back buffer
// holds nothing certain and the next frame must be drawn whole; Mesa's GLX
// can instead copy a rectangle of the back buffer to the window and leave the
// back buffer as it was (GLX_MESA_copy_sub_buffer), so that the next frame
// redraws and copies only what changed.
#pragma once

#include <SDL.h>

#include <optional>

namespace velune {

class SubBufferPresent {
  public:
    // Nothing unless the renderer draws through GLX, with its context
    // current, on a driver that shades on the CPU and can copy a part.
    static std::optional<SubBufferPresent> find(SDL_Renderer* renderer);

    // Shows the area of the output (pixels from the top left) once SDL has
    // drawn everything it was asked to.
    void present(SDL_Renderer* renderer, const SDL_Rect& area) const;

  private:
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);

    SubBufferPresent(CurrentDisplay display, CurrentDrawable drawable, CopySubBuffer copy)
        : current_display_(display), current_drawable_(drawable), copy_sub_buffer_(copy) {}

    CurrentDisplay current_display_;
    CurrentDrawable current_drawable_;
    CopySubBuffer copy_sub_buffer_;
};

}  // namespace velune
