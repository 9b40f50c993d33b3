// Turns one tick's display list into pixels with an SDL renderer: the room
// drawn into its letterboxed area of the output at the output's own scale,
// black bars around it. Pictures are rasterised and text is rendered at the
// real pixel size, so both stay sharp on a large or high-density window.
// The same renderer draws the window and the pictures of a headless run.
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/asset_book.h"
#include "engine/display_list.h"
#include "platform/sdl/room_placement.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/sdl_shape_cache.h"
#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/sdl_wrapped_text_cache.h"

namespace velune {

class FrameRenderer {
  public:
    FrameRenderer(SDL_Renderer* renderer, const AssetBook& catalogue, FontBook& fonts);

    // Draws the commands over a black output; the caller presents the result.
    // The letterbox's commands, in room pixels too, are drawn after them and
    // outside the room, in its bars. With `only`, a rectangle of output
    // pixels, the pixels inside it are drawn as the whole output would be
    // and those outside are left as they are. Throws an AssetFailure when a
    // picture or font cannot be used.
    void render(const std::vector<DrawCommand>& commands, const RoomPlacement& placement,
                const std::vector<DrawCommand>& letterbox = {}, const SDL_Rect* only = nullptr);

    // The output pixels a command of the room, drawn at the last frame's
    // placement, can touch; nothing for a text, a shape or a turned sprite,
    // whose extent is only known by drawing them.
    std::optional<SDL_Rect> area_of(const DrawCommand& command) const;

    // Starts rasterising a background, or every sub-image of a sprite, that
    // will be shown soon, at the size the last frame was drawn at.
    void prepare_background(int picture_id);
    void prepare_sprite(std::string_view name);
    // Breaks a text command that will be drawn soon into its lines and
    // renders them, at the size the last frame was drawn at, so that drawing
    // it finds them ready.
    void prepare_text(const DrawCommand& command);

    // Keeps the rasterised pictures in the folder between runs.
    void keep_pictures_on_disk(std::filesystem::path folder) { pictures_.keep_on_disk(std::move(folder)); }

    // The corner radius of rounded rectangles, in room pixels.
    static constexpr float corner_radius = 12;

  private:
    // Whether the command paints every pixel of the room with opaque pixels.
    bool hides_the_room(const DrawCommand& command);
    // Clears the output outside the room to black.
    void clear_around(const SDL_Rect& room);
    // The picture of a background or of a sprite's sub-image at this output's
    // scale; nothing when the catalogue has none, or for a sprite drawn fully
    // transparent (it is prepared ahead instead).
    const HeldPicture* background(int picture_id);
    const HeldPicture* sprite_picture(const DrawCommand& command);
    void draw_background(const DrawCommand& command);
    void draw_background_part(const DrawCommand& command);
    void draw_sprite(const DrawCommand& command);
    void draw_rectangle(const DrawCommand& command);
    void draw_round_rectangle(const DrawCommand& command);
    void draw_shape(const DrawCommand& command);
    void draw_shape_look(const ShapeLook& look);
    // Each line of a text command with its texture and where it goes, in
    // output pixels; the reference holds until the next call.
    struct PlacedLine {
        LineTexture line;
        SDL_Rect target;
        const std::string* text;        // the line's own, in the wrapped text's cache
        std::size_t characters_before;  // of the text's, each line break one
        TTF_Font* font;
    };
    const std::vector<PlacedLine>& text_lines(const DrawCommand& command);
    void draw_text(const DrawCommand& command);
    void draw(const DrawCommand& command);

    SDL_Renderer* renderer_;
    const AssetBook& catalogue_;
    FontBook& fonts_;
    PictureCache pictures_;
    TextCache texts_;
    ShapeCache shapes_;
    WrappedTextCache wrapped_texts_;
    std::vector<PlacedLine> placed_lines_;
    RoomPlacement placement_;
    bool draws_parts_ = false;  // pictures with clear parts are drawn by their parts
    std::vector<SDL_Vertex> part_vertices_;
    std::vector<int> part_indices_;
};

}  // namespace velune
