/*
 * Passes each frame straight to the output, or, after a change of background picture, draws it
 * into a texture and lays that over a texture of what was shown before. draw() keeps a copy of
 * every frame it is given, because start() has to render the previous one again. A non-null
 * before_ is what marks a dissolve as under way, and end() clears it by freeing both textures.
 */
#include "platform/sdl/scene_dissolve.h"

#include <algorithm>
#include <cmath>

namespace velune {

std::optional<int> scene_of(const std::vector<DrawCommand>& commands) {
    for (const DrawCommand& command : commands) {
        if (command.kind == DrawCommand::Kind::background) {
            return command.picture_id;
        }
    }
    return std::nullopt;
}

SceneDissolve::~SceneDissolve() {
    end();
}

void SceneDissolve::set_on(bool on) {
    on_ = on;
    if (!on) {
        end();
    }
}

void SceneDissolve::forget() {
    end();
    last_.reset();
}

// Can be called at any time, since the pointers are nulled once freed. last_ stays, so the next
// change of scene can still dissolve.
void SceneDissolve::end() {
    for (SDL_Texture** texture : {&before_, &after_}) {
        if (*texture != nullptr) {
            SDL_DestroyTexture(*texture);
            *texture = nullptr;
        }
    }
}

SDL_Texture* SceneDissolve::target_texture() const {
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
}

double SceneDissolve::opacity_at(std::uint64_t now) const {
    if (!under_way()) {
        return 1;
    }
    if (!started_) {
        return 0;
    }
    // The times are unsigned, so a `now` before the start counts as no time passed instead of
    // wrapping to a huge number.
    const double passed = now > *started_ ? static_cast<double>(now - *started_) : 0;
    return std::clamp(passed / static_cast<double>(duration_ms), 0.0, 1.0);
}

bool SceneDissolve::draws_into_textures() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

void SceneDissolve::mix(std::uint64_t now) {
    // The old frame replaces whatever the output held, then the new one is blended over it: 125 ms
    // in, opacity 0.5 becomes an alpha of 128.
    SDL_SetTextureBlendMode(before_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, before_, nullptr, nullptr);
    SDL_SetTextureBlendMode(after_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(after_, static_cast<Uint8>(std::lround(opacity_at(now) * 255)));
    SDL_RenderCopy(renderer_, after_, nullptr, nullptr);
}

void SceneDissolve::start(FrameRenderer& frames, std::uint64_t now) {
    // (`now` only for the mix of a dissolve cut short.)
    SDL_Texture* before = target_texture();
    // Without a texture to draw into, the change falls back to a cut.
    if (before == nullptr || SDL_SetRenderTarget(renderer_, before) != 0) {
        if (before != nullptr) {
            SDL_DestroyTexture(before);
        }
        end();
        return;
    }
    // From what the screen shows now: the frame before, or the mix of a
    // dissolve that this change cuts short.
    if (under_way()) {
        mix(now);
    } else {
        frames.render(last_->commands, last_->placement, last_->letterbox);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    // Only now can the old textures go, as the mix above reads them; the new before_ is handed
    // over afterwards.
    end();
    before_ = before;
    after_ = target_texture();
    started_.reset();
    first_mix_shown_ = false;
    if (after_ == nullptr) {
        end();
    }
}

bool SceneDissolve::draw(FrameRenderer& frames, const std::vector<DrawCommand>& commands,
                         const RoomPlacement& placement, const std::vector<DrawCommand>& letterbox,
                         std::uint64_t now, const SDL_Rect* only) {
    // The output shows a mix, not the frame before, until a whole frame is drawn.
    const bool mixed_before = under_way();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (under_way() && (width != width_ || height != height_ || opacity_at(now) >= 1)) {
        end();
    }
    const std::optional<int> scene = scene_of(commands);
    // Read before last_ is overwritten below. A frame without a background on either side of the
    // change means a cut.
    const std::optional<int> scene_before = last_ ? scene_of(last_->commands) : std::nullopt;
    if (on_ && scene && scene_before && *scene != *scene_before &&
        last_->placement.scale == placement.scale && draws_into_textures()) {
        width_ = width;
        height_ = height;
        start(frames, now);
    }
    last_ = Frame{commands, letterbox, placement};
    if (!under_way()) {
        const SDL_Rect* area = mixed_before ? nullptr : only;
        frames.render(commands, placement, letterbox, area);
        return area == nullptr;
    }
    // With draws at 1000, 1016 and 1141 ms, the first two show opacity 0, the count starts at 1016
    // and the third shows 125 / 250 = 0.5.
    if (!started_ && first_mix_shown_) {
        started_ = now;
    }
    SDL_SetRenderTarget(renderer_, after_);
    frames.render(commands, placement, letterbox);
    // The target goes back to the output first, or the mix would be drawn into after_ itself.
    SDL_SetRenderTarget(renderer_, nullptr);
    mix(now);
    first_mix_shown_ = true;
    return true;
}

}  // namespace velune
