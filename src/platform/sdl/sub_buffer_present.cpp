/*
 * Decides once whether a rectangle of the back buffer can be copied to the window, and then does
 * that copy. The search asks SDL for its driver names, looks up the GL and GLX functions, and
 * tests the GL renderer's name and the screen's extensions, giving up at the first failure. What
 * passes is an object holding three function pointers. Display and drawable are not kept: each
 * present asks GLX for the current ones, so the renderer's context must be current then too.
 */
#include "platform/sdl/sub_buffer_present.h"

#include <cstring>
#include <string_view>

namespace velune {

namespace {

constexpr unsigned gl_renderer_name = 0x1F01;  // GL_RENDERER
constexpr int glx_screen = 0x800C;             // GLX_SCREEN

// Whether the word stands in the space-separated list.
bool listed(std::string_view list, std::string_view word) {
    // Compares whole items, so a longer name that merely contains the word does not match: in "ab
    // abc", "abc" is found at 3, not inside "ab". An empty list gives false.
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(' ', start);
        if (end == std::string_view::npos) {
            end = list.size();
        }
        if (list.substr(start, end - start) == word) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<SubBufferPresent> SubBufferPresent::find(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    // The order matters: info.name is read only after the query succeeds, and video is compared
    // only once it is known not to be null.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
        video == nullptr || std::strcmp(video, "x11") != 0 || SDL_GL_GetCurrentContext() == nullptr) {
        return std::nullopt;
    }
    // SDL loads GL itself, so its functions are looked up through SDL.
    using GetString = const unsigned char* (*)(unsigned);
    using QueryContext = int (*)(void*, void*, int, int*);
    using CurrentContext = void* (*)();
    using QueryExtensions = const char* (*)(void*, int);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto context = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto query_context = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    const auto extensions =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (get_string == nullptr || display == nullptr || drawable == nullptr || context == nullptr ||
        query_context == nullptr || extensions == nullptr || copy == nullptr) {
        return std::nullopt;
    }
    // On a GPU a whole frame costs next to nothing, and swapping is what the
    // driver does best; only the rasterisers that shade on the CPU gain.
    const auto* name = reinterpret_cast<const char*>(get_string(gl_renderer_name));
    const std::string_view renderer_name = name != nullptr ? name : "";
    if (!renderer_name.starts_with("llvmpipe") && !renderer_name.starts_with("softpipe")) {
        return std::nullopt;
    }
    void* current = display();
    int screen = 0;
    // glXQueryContext returns 0 on success, and fills in the screen whose extensions are asked for
    // below.
    if (current == nullptr || drawable() == 0 || context() == nullptr ||
        query_context(current, context(), glx_screen, &screen) != 0) {
        return std::nullopt;
    }
    // GLX may hand out a pointer even for a function the driver lacks, so the extension list has
    // the last word.
    const char* listed_extensions = extensions(current, screen);
    if (listed_extensions == nullptr || !listed(listed_extensions, "GLX_MESA_copy_sub_buffer")) {
        return std::nullopt;
    }
    return SubBufferPresent(display, drawable, copy);
}

void SubBufferPresent::present(SDL_Renderer* renderer, const SDL_Rect& area) const {
    // SDL batches its drawing; without this, queued commands would be missing from the copied
    // pixels.
    SDL_RenderFlush(renderer);
    int height = 0;
    // With 1080 rows, an area at y 100 and 50 high is copied from row 1080 - 100 - 50 = 930.
    SDL_GetRendererOutputSize(renderer, nullptr, &height);
    // GL counts rows from the bottom; the copy flushes GL's drawing first.
    copy_sub_buffer_(current_display_(), current_drawable_(), area.x, height - area.y - area.h, area.w,
                     area.h);
}

}  // namespace velune
