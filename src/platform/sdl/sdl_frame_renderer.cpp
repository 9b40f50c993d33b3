#include "platform/sdl/sdl_frame_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/room.h"
#include "engine/text_layout.h"
#include "platform/sdl/raster_scale.h"
#include "platform/sdl/shape_geometry.h"

namespace velune {

namespace {

Uint8 alpha_of(double opacity) {
    return static_cast<Uint8>(std::lround(clamp_opacity(opacity) * 255));
}

SDL_Color sdl_colour(Colour colour, Uint8 alpha) {
    return SDL_Color{colour.red, colour.green, colour.blue, alpha};
}

// A rectangle's corners are pixels of the room and both belong to it, so it
// covers x1 to x2 + 1; the same in the output, snapped to whole pixels.
struct PixelBox {
    float left;
    float top;
    float right;
    float bottom;
};

PixelBox box_of(const DrawCommand& command, double scale) {
    const double left = std::min(command.x1, command.x2);
    const double right = std::max(command.x1, command.x2) + 1;
    const double top = std::min(command.y1, command.y2);
    const double bottom = std::max(command.y1, command.y2) + 1;
    return {static_cast<float>(std::round(left * scale)), static_cast<float>(std::round(top * scale)),
            static_cast<float>(std::round(right * scale)), static_cast<float>(std::round(bottom * scale))};
}

float line_thickness(double scale) {
    return static_cast<float>(std::max(1.0, std::round(scale)));
}

// Blending only where something behind can show through, and smooth
// filtering only where the picture is not copied pixel for pixel: both cost
// on every pixel drawn.
void set_drawing_of(const HeldPicture& picture, Uint8 alpha, bool pixel_for_pixel) {
    SDL_SetTextureBlendMode(
        picture.texture, picture.coverage.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture.texture, pixel_for_pixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureAlphaMod(picture.texture, alpha);
}

// The rectangles of an upright picture's parts as triangles, placed as SDL
// places the whole picture: stretched over the target area, mirrored within
// it when flipped.
void part_geometry(const HeldPicture& picture, const SDL_FRect& area, int flip, SDL_Color colour,
                   std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    const float across = area.w / static_cast<float>(picture.width);
    const float down = area.h / static_cast<float>(picture.height);
    const auto corner = [&](int u, int v) {
        const int x = (flip & SDL_FLIP_HORIZONTAL) != 0 ? picture.width - u : u;
        const int y = (flip & SDL_FLIP_VERTICAL) != 0 ? picture.height - v : v;
        const SDL_FPoint position{area.x + static_cast<float>(x) * across,
                                  area.y + static_cast<float>(y) * down};
        const SDL_FPoint texel{static_cast<float>(u) / static_cast<float>(picture.width),
                               static_cast<float>(v) / static_cast<float>(picture.height)};
        vertices.push_back(SDL_Vertex{position, colour, texel});
    };
    vertices.clear();
    indices.clear();
    for (const SDL_Rect& part : picture.coverage.parts) {
        const int first = static_cast<int>(vertices.size());
        corner(part.x, part.y);
        corner(part.x + part.w, part.y);
        corner(part.x + part.w, part.y + part.h);
        corner(part.x, part.y + part.h);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

// Where a sprite lands in output pixels, and the point it turns about.
struct SpriteTarget {
    SDL_FRect area;
    SDL_FPoint pivot;
    bool plain;  // unscaled and unturned, on whole pixels
};

SpriteTarget sprite_target(const DrawCommand& command, const SpriteShape& shape, double scale) {
    // A negative scale mirrors the sprite about its origin: the mirrored
    // picture's origin is as far from its far edge as it was from its near one.
    const double across = std::abs(command.x_scale);
    const double down = std::abs(command.y_scale);
    const double origin_x = command.x_scale < 0 ? shape.width - shape.origin_x : shape.origin_x;
    const double origin_y = command.y_scale < 0 ? shape.height - shape.origin_y : shape.origin_y;
    SpriteTarget target;
    target.pivot = SDL_FPoint{static_cast<float>(origin_x * across * scale),
                              static_cast<float>(origin_y * down * scale)};
    target.area = SDL_FRect{static_cast<float>(command.x1 * scale - target.pivot.x),
                            static_cast<float>(command.y1 * scale - target.pivot.y),
                            static_cast<float>(shape.width * across * scale),
                            static_cast<float>(shape.height * down * scale)};
    target.plain = command.x_scale == 1 && command.y_scale == 1 && command.rotation == 0;
    if (target.plain) {
        // Unscaled and unrotated, the picture lands on whole pixels and stays crisp.
        target.area.x = std::round(target.area.x);
        target.area.y = std::round(target.area.y);
        target.area.w = std::round(target.area.w);
        target.area.h = std::round(target.area.h);
    }
    return target;
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const AssetBook& catalogue, FontBook& fonts)
    : renderer_(renderer),
      catalogue_(catalogue),
      fonts_(fonts),
      pictures_(renderer, catalogue.folder()),
      texts_(renderer),
      shapes_(renderer) {
    // SDL's software renderer blits whole surfaces, clear pixels cheaply; a
    // renderer that shades every pixel it covers gains by drawing only parts.
    SDL_RendererInfo info{};
    draws_parts_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

void FrameRenderer::render(const std::vector<DrawCommand>& commands, const RoomPlacement& placement,
                           const std::vector<DrawCommand>& letterbox, const SDL_Rect* only) {
    if (placement.scale != placement_.scale) {
        // Every picture is wanted at its new size now; the old ones would only take room.
        pictures_.forget_all();
    }
    placement_ = placement;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, only);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const SDL_Rect room{placement.left, placement.top, placement.width, placement.height};
    if (!commands.empty() && hides_the_room(commands.front())) {
        // The first picture covers every pixel of the room: clearing them
        // first would only be undone, so only the bars around it are cleared.
        clear_around(room);
    } else if (only != nullptr) {
        // Clearing ignores the clip rectangle; filling keeps to it.
        SDL_RenderFillRect(renderer_, only);
    } else {
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetViewport(renderer_, &room);
    // The clip rectangle is in the viewport's pixels.
    SDL_Rect inside{0, 0, placement.width, placement.height};
    if (only != nullptr) {
        const SDL_Rect asked{only->x - room.x, only->y - room.y, only->w, only->h};
        if (SDL_IntersectRect(&inside, &asked, &inside) == SDL_FALSE) {
            inside = SDL_Rect{0, 0, 0, 0};
        }
    }
    SDL_RenderSetClipRect(renderer_, &inside);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : commands) {
        draw(command);
    }
    // The whole output again: SDL maps every finger's position into the
    // viewport set when it arrives, and the game maps it through the room's
    // placement itself, so a viewport left on the room would move a finger twice.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, only);
    if (!letterbox.empty()) {
        // Over the whole output, each command moved by the room's offset in
        // room pixels, so that it lands where it would beside the room.
        for (DrawCommand command : letterbox) {
            const double across = placement.left / placement.scale;
            const double down = placement.top / placement.scale;
            command.x1 += across;
            command.x2 += across;
            command.y1 += down;
            command.y2 += down;
            command.shape.left += across;
            command.shape.right += across;
            command.shape.top += down;
            command.shape.bottom += down;
            draw(command);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.end_frame();
    wrapped_texts_.end_frame();
    shapes_.end_frame();
}

void FrameRenderer::draw(const DrawCommand& command) {
    switch (command.kind) {
        case DrawCommand::Kind::background:
            draw_background(command);
            break;
        case DrawCommand::Kind::background_part:
            draw_background_part(command);
            break;
        case DrawCommand::Kind::sprite:
            draw_sprite(command);
            break;
        case DrawCommand::Kind::rectangle:
            draw_rectangle(command);
            break;
        case DrawCommand::Kind::round_rectangle:
            draw_round_rectangle(command);
            break;
        case DrawCommand::Kind::text:
            draw_text(command);
            break;
        case DrawCommand::Kind::shape:
            draw_shape(command);
            break;
    }
}

bool FrameRenderer::hides_the_room(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::background) {
        const HeldPicture* picture = background(command.picture_id);
        return picture != nullptr && picture->coverage.opaque;
    }
    if (command.kind != DrawCommand::Kind::sprite || alpha_of(command.opacity) != 255) {
        return false;
    }
    const HeldPicture* picture = sprite_picture(command);
    if (picture == nullptr || !picture->coverage.opaque) {
        return false;
    }
    const SpriteTarget target =
        sprite_target(command, catalogue_.sprite(command.name)->shape, placement_.scale);
    return target.plain && target.area.x <= 0 && target.area.y <= 0 &&
           target.area.x + target.area.w >= static_cast<float>(placement_.width) &&
           target.area.y + target.area.h >= static_cast<float>(placement_.height);
}

std::optional<SDL_Rect> FrameRenderer::area_of(const DrawCommand& command) const {
    const double scale = placement_.scale;
    // The whole output pixels under an area of the room, in the output, with
    // a pixel to spare on each side for smooth filtering.
    const auto around = [&](double left, double top, double right, double bottom) {
        const int x1 = static_cast<int>(std::floor(left)) - 1;
        const int y1 = static_cast<int>(std::floor(top)) - 1;
        const int x2 = static_cast<int>(std::ceil(right)) + 1;
        const int y2 = static_cast<int>(std::ceil(bottom)) + 1;
        return SDL_Rect{placement_.left + x1, placement_.top + y1, x2 - x1, y2 - y1};
    };
    switch (command.kind) {
        case DrawCommand::Kind::background:
            return SDL_Rect{placement_.left, placement_.top, placement_.width, placement_.height};
        case DrawCommand::Kind::background_part:
            return around(command.to_x * scale, command.to_y * scale,
                          (command.to_x + command.x2 - command.x1) * scale,
                          (command.to_y + command.y2 - command.y1) * scale);
        case DrawCommand::Kind::rectangle: {
            const PixelBox box = box_of(command, scale);
            return around(box.left, box.top, box.right, box.bottom);
        }
        case DrawCommand::Kind::sprite: {
            const SpriteAsset* asset = catalogue_.sprite(command.name);
            if (asset == nullptr || command.x_scale == 0 || command.y_scale == 0) {
                return SDL_Rect{0, 0, 0, 0};  // nothing is drawn
            }
            if (command.rotation != 0) {
                return std::nullopt;
            }
            const SDL_FRect area = sprite_target(command, asset->shape, scale).area;
            return around(area.x, area.y, area.x + area.w, area.y + area.h);
        }
        case DrawCommand::Kind::round_rectangle: {
            const PixelBox box = box_of(command, scale);
            return around(box.left, box.top, box.right, box.bottom);
        }
        case DrawCommand::Kind::shape: {
            // A glow reaches its width beyond the shape's box.
            const ShapeDraw& shape = command.shape;
            const double reach = shape.paint == ShapeDraw::Paint::glow ? std::max(shape.width, 0.0) : 0.0;
            return around((shape.left - reach) * scale, (shape.top - reach) * scale,
                          (shape.right + reach) * scale, (shape.bottom + reach) * scale);
        }
        case DrawCommand::Kind::text:
            break;
    }
    return std::nullopt;
}

void FrameRenderer::clear_around(const SDL_Rect& room) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const int right = room.x + room.w;
    const int bottom = room.y + room.h;
    const SDL_Rect bars[] = {
        {0, 0, room.x, height},
        {right, 0, width - right, height},
        {room.x, 0, room.w, room.y},
        {room.x, bottom, room.w, height - bottom},
    };
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_RenderFillRect(renderer_, &bar);
        }
    }
}

const HeldPicture* FrameRenderer::background(int picture_id) {
    const auto found = catalogue_.backgrounds().find(picture_id);
    if (found == catalogue_.backgrounds().end()) {
        return nullptr;
    }
    return &pictures_.picture("background " + std::to_string(picture_id), found->second, placement_.width,
                              placement_.height);
}

const HeldPicture* FrameRenderer::sprite_picture(const DrawCommand& command) {
    const SpriteAsset* asset = catalogue_.sprite(command.name);
    if (asset == nullptr || asset->files.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(asset->files.size());
    const int index = ((command.sub_image % count) + count) % count;
    const SpriteShape& shape = asset->shape;
    const std::string& file = asset->files[index];
    // A sprite drawn larger is rasterised near the size it is drawn at.
    const double drawn = std::max(std::abs(command.x_scale), std::abs(command.y_scale));
    const double step = raster_scale_for(drawn);
    const auto size_at = [&](double at) {
        return raster_size(shape.width * at * placement_.scale, shape.height * at * placement_.scale,
                           pictures_.largest_side());
    };
    const PictureSize size = size_at(step);
    if (alpha_of(command.opacity) == 0) {
        // Not seen yet: it is rasterised on the worker, ready for when it shows.
        pictures_.prepare(command.name, file, size.width, size.height);
        return nullptr;
    }
    if (drawn != 1 && drawn > 0.9) {
        // A sprite drawn near or above its size may be growing or pulsing:
        // the next step is made ready on the worker before it is wanted.
        const PictureSize next = size_at(next_raster_scale(step));
        pictures_.prepare(command.name, file, next.width, next.height);
    }
    return &pictures_.picture(command.name, file, size.width, size.height);
}

void FrameRenderer::draw_background(const DrawCommand& command) {
    const HeldPicture* picture = background(command.picture_id);
    if (picture == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
    set_drawing_of(*picture, 255, true);
    const SDL_Rect whole_room{0, 0, placement_.width, placement_.height};
    SDL_RenderCopy(renderer_, picture->texture, nullptr, &whole_room);
}

void FrameRenderer::draw_background_part(const DrawCommand& command) {
    const HeldPicture* picture = background(command.picture_id);
    if (picture == nullptr) {
        return;
    }
    // The picture is held at the room's size on the screen, or smaller where
    // the renderer caps it: the part is found in it by its own scale.
    int width = 0;
    int height = 0;
    SDL_QueryTexture(picture->texture, nullptr, nullptr, &width, &height);
    const auto in_picture = [](double room, int pixels, int room_pixels) {
        return static_cast<int>(std::lround(room * pixels / room_pixels));
    };
    const SDL_Rect part{in_picture(command.x1, width, room_width),
                        in_picture(command.y1, height, room_height),
                        in_picture(command.x2 - command.x1, width, room_width),
                        in_picture(command.y2 - command.y1, height, room_height)};
    const double scale = placement_.scale;
    const SDL_FRect to{static_cast<float>(command.to_x * scale), static_cast<float>(command.to_y * scale),
                       static_cast<float>((command.x2 - command.x1) * scale),
                       static_cast<float>((command.y2 - command.y1) * scale)};
    if (part.w <= 0 || part.h <= 0) {
        return;
    }
    SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
    set_drawing_of(*picture, 255, true);
    SDL_RenderCopyF(renderer_, picture->texture, &part, &to);
}

void FrameRenderer::prepare_background(int picture_id) {
    const auto found = catalogue_.backgrounds().find(picture_id);
    if (found != catalogue_.backgrounds().end() && placement_.width > 0) {
        pictures_.prepare("background " + std::to_string(picture_id), found->second, placement_.width,
                          placement_.height);
    }
}

void FrameRenderer::prepare_sprite(std::string_view name) {
    const SpriteAsset* asset = catalogue_.sprite(name);
    if (asset == nullptr || placement_.width <= 0) {
        return;
    }
    const PictureSize size = raster_size(asset->shape.width * placement_.scale,
                                         asset->shape.height * placement_.scale, pictures_.largest_side());
    for (const std::string& file : asset->files) {
        pictures_.prepare(std::string(name), file, size.width, size.height);
    }
}

void FrameRenderer::draw_sprite(const DrawCommand& command) {
    if (command.x_scale == 0 || command.y_scale == 0) {
        return;
    }
    const HeldPicture* picture = sprite_picture(command);
    if (picture == nullptr) {
        return;
    }
    const SpriteTarget target =
        sprite_target(command, catalogue_.sprite(command.name)->shape, placement_.scale);
    const int flip =
        (command.x_scale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (command.y_scale < 0 ? SDL_FLIP_VERTICAL : 0);
    const Uint8 alpha = alpha_of(command.opacity);
    set_drawing_of(*picture, alpha, target.plain);
    if (draws_parts_ && !picture->coverage.parts.empty() && command.rotation == 0) {
        // The tint and the opacity go with the corners instead.
        SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture->texture, 255);
        part_geometry(*picture, target.area, flip, sdl_colour(command.tint, alpha), part_vertices_,
                      part_indices_);
        SDL_RenderGeometry(renderer_, picture->texture, part_vertices_.data(),
                           static_cast<int>(part_vertices_.size()), part_indices_.data(),
                           static_cast<int>(part_indices_.size()));
        return;
    }
    SDL_SetTextureColorMod(picture->texture, command.tint.red, command.tint.green, command.tint.blue);
    // The game turns counter-clockwise, SDL clockwise.
    SDL_RenderCopyExF(renderer_, picture->texture, nullptr, &target.area, -command.rotation, &target.pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void FrameRenderer::draw_rectangle(const DrawCommand& command) {
    const PixelBox box = box_of(command, placement_.scale);
    SDL_SetRenderDrawColor(renderer_, command.tint.red, command.tint.green, command.tint.blue,
                           alpha_of(command.opacity));
    if (!command.outline) {
        const SDL_FRect whole{box.left, box.top, box.right - box.left, box.bottom - box.top};
        SDL_RenderFillRectF(renderer_, &whole);
        return;
    }
    const float thickness =
        std::min({line_thickness(placement_.scale), (box.right - box.left) / 2, (box.bottom - box.top) / 2});
    const float inner_height = box.bottom - box.top - 2 * thickness;
    const SDL_FRect edges[] = {
        {box.left, box.top, box.right - box.left, thickness},
        {box.left, box.bottom - thickness, box.right - box.left, thickness},
        {box.left, box.top + thickness, thickness, inner_height},
        {box.right - thickness, box.top + thickness, thickness, inner_height},
    };
    SDL_RenderFillRectsF(renderer_, edges, inner_height > 0 ? 4 : 2);
}

void FrameRenderer::draw_shape_look(const ShapeLook& look) {
    const ShapeTexture shape = shapes_.shape(look);
    if (shape.texture != nullptr) {
        SDL_RenderCopy(renderer_, shape.texture, nullptr, &shape.target);
    }
}

void FrameRenderer::draw_round_rectangle(const DrawCommand& command) {
    const PixelBox box = box_of(command, placement_.scale);
    const float radius = corner_radius * static_cast<float>(placement_.scale);
    ShapeLook look;
    look.box = RoundedBox{box.left, box.top, box.right, box.bottom, radius, radius};
    look.colour = look.bottom_colour = command.tint;
    look.opacity = look.bottom_opacity = command.opacity;
    // The line runs just inside the box's edge, as thick as a rectangle's.
    look.paint = command.outline ? ShapePaint::line : ShapePaint::fill;
    look.width = line_thickness(placement_.scale);
    draw_shape_look(look);
}

void FrameRenderer::draw_shape(const DrawCommand& command) {
    const ShapeDraw& shape = command.shape;
    const auto out = [this](double room) { return static_cast<float>(room * placement_.scale); };
    ShapeLook look;
    look.box = RoundedBox{out(shape.left),   out(shape.top),        out(shape.right),
                          out(shape.bottom), out(shape.top_radius), out(shape.bottom_radius)};
    if (look.box.right <= look.box.left || look.box.bottom <= look.box.top) {
        return;
    }
    switch (shape.paint) {
        case ShapeDraw::Paint::fill:
            look.paint = ShapePaint::fill;
            break;
        case ShapeDraw::Paint::line:
            look.paint = ShapePaint::line;
            break;
        case ShapeDraw::Paint::glow:
            look.paint = ShapePaint::glow;
            break;
    }
    look.width = std::max(out(shape.width), 0.0f);
    look.colour = shape.colour;
    look.opacity = shape.opacity;
    look.bottom_colour = shape.paint == ShapeDraw::Paint::fill ? shape.bottom_colour : shape.colour;
    look.bottom_opacity = shape.paint == ShapeDraw::Paint::fill ? shape.bottom_opacity : shape.opacity;
    draw_shape_look(look);
}

const std::vector<FrameRenderer::PlacedLine>& FrameRenderer::text_lines(const DrawCommand& command) {
    const std::string_view font_name = command.name;
    const double scale = placement_.scale;
    const int left = text_left(command, scale);
    const int top = static_cast<int>(std::lround(command.y1 * scale));
    const WrappedText& wrapped = wrapped_texts_.wrapped(command, fonts_, scale);
    const double spacing = command.line_spacing < 0 ? fonts_.line_height(font_name) : command.line_spacing;
    TTF_Font* font = fonts_.font_at(font_name, wrapped.pixel_size);

    // The box of the whole text in output pixels: its lines are measured
    // first, so that each can be coloured for its place in the box.
    std::vector<int> line_tops;
    int box_width = 0;
    int box_bottom = top;
    for (std::size_t index = 0; index < wrapped.lines.size(); ++index) {
        line_tops.push_back(static_cast<int>(std::lround((command.y1 + index * spacing) * scale)));
        if (const std::optional<int> width = wrapped.widths[index]) {
            box_width = std::max(box_width, *width);
            box_bottom = std::max(box_bottom, line_tops.back() + TTF_FontHeight(font));
        }
    }
    TextLineLook look;
    look.font_name = font_name;
    look.pixel_size = wrapped.pixel_size;
    look.colours = command.colours;
    look.box_width = std::max(box_width, 1);
    look.box_height = std::max(box_bottom - top, 1);
    placed_lines_.clear();
    std::size_t characters_before = 0;
    for (std::size_t index = 0; index < wrapped.lines.size(); ++index) {
        look.text = wrapped.lines[index];
        look.top_in_box = line_tops[index] - top;
        const LineTexture line = texts_.line(look, font);
        if (line.texture != nullptr) {
            placed_lines_.push_back(PlacedLine{line,
                                               SDL_Rect{left, line_tops[index], line.width, line.height},
                                               &wrapped.lines[index], characters_before, font});
        }
        characters_before += character_count(wrapped.lines[index]) + 1;
    }
    return placed_lines_;
}

void FrameRenderer::draw_text(const DrawCommand& command) {
    const Uint8 alpha = alpha_of(command.opacity);
    for (const PlacedLine& placed : text_lines(command)) {
        SDL_SetTextureColorMod(placed.line.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(placed.line.texture, alpha);
        if (command.shown_characters < 0) {
            SDL_RenderCopy(renderer_, placed.line.texture, nullptr, &placed.target);
            continue;
        }
        // A line being typed: the whole line's texture, cut off after the
        // last character typed so far, so no letter moves as the next comes.
        const auto shown = static_cast<std::size_t>(command.shown_characters);
        if (shown <= placed.characters_before) {
            break;
        }
        const std::size_t in_line = shown - placed.characters_before;
        if (in_line >= character_count(*placed.text)) {
            SDL_RenderCopy(renderer_, placed.line.texture, nullptr, &placed.target);
            continue;
        }
        const std::string typed(first_characters(*placed.text, in_line));
        int width = 0;
        if (TTF_SizeUTF8(placed.font, typed.c_str(), &width, nullptr) == 0 && width > 0) {
            width = std::min(width, placed.line.width);
            const SDL_Rect part{0, 0, width, placed.line.height};
            SDL_Rect target = placed.target;
            target.w = width;
            SDL_RenderCopy(renderer_, placed.line.texture, &part, &target);
        }
        break;
    }
}

void FrameRenderer::prepare_text(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::text && placement_.width > 0) {
        text_lines(command);
    }
}

}  // namespace velune
