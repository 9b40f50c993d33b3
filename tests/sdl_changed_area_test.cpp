// Drawing only what changed: the area two display lists differ in holds
// every command that changed, before and after, and nothing is known when
// the lists differ in length or a changed command's extent is unknown; and
// drawing a frame over the last one inside that area alone gives, pixel for
// pixel, the frame drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "headless_game.h"
#include "platform/sdl/changed_area.h"
#include "platform/sdl/room_placement.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/sdl/sdl_libraries.h"

namespace velune::testing {
namespace {

// Checks a partial redraw at two levels. The first test gives changed_area hand-made display lists
// and a stand-alone area function, so its arithmetic is tested without a renderer. The others run
// FrameRenderer on a software renderer whose target is a surface in memory, where pixels can be
// read back. There a frame is rendered first, then area_of is asked about single commands, and in
// the redraw test the resulting rectangle limits the next render.
bool same_rect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// ---- the area, with areas given by the test ------------------------------------------

// A rectangle stands for its own area; a text has none that is known; a sprite
// drawn at zero scale covers nothing.
std::optional<SDL_Rect> test_area(const DrawCommand& command) {
    switch (command.kind) {
        case DrawCommand::Kind::text:
            return std::nullopt;
        case DrawCommand::Kind::sprite:
            // The scale is not read: a sprite gets an empty rectangle at its position whatever its
            // size, so a changed sprite has a known area that adds no pixels.
            return SDL_Rect{static_cast<int>(command.x1), static_cast<int>(command.y1), 0, 0};
        default:
            return SDL_Rect{static_cast<int>(command.x1), static_cast<int>(command.y1),
                            static_cast<int>(command.x2 - command.x1),
                            static_cast<int>(command.y2 - command.y1)};
    }
}

// Corners are stored as x + w and y + h, and test_area subtracts them again, so the rectangles
// listed in a case are the areas changed_area is given. The optional text comes last and is the
// same each time, which makes it an unchanged command of unknown area.
DisplayList boxes(const std::vector<SDL_Rect>& rects, bool with_text = false) {
    DisplayList list("font_dialogue");
    for (const SDL_Rect& rect : rects) {
        list.rectangle(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, colours::white, false);
    }
    if (with_text) {
        list.text(10, 10, "A line.", TextStyle{});
    }
    return list;
}

// An expected value of nullopt means that no area can be given. An empty rectangle means a known
// area without pixels, and its position is then not compared.
struct AreaCase {
    const char* name;
    DisplayList on_screen;
    DisplayList next;
    std::optional<SDL_Rect> expected;
};

TEST(ChangedArea, HoldsWhatEachChangedCommandCoveredAndCovers) {
    // One rectangle and one text, the same length as boxes with its text, so only the changed
    // words can make the area unknown, not a difference in length.
    DisplayList texts_differ = boxes({{0, 0, 10, 10}});
    texts_differ.text(10, 10, "Another line.", TextStyle{});
    // This list and the appearing one place the same sprite at the same point and differ only in
    // its scale, so the command counts as changed while both of its areas are empty.
    DisplayList vanishing = boxes({{0, 0, 10, 10}});
    vanishing.sprite(SpriteDraw{"spr_title", 0, 40, 40, 0, 0});
    DisplayList appearing = boxes({{0, 0, 10, 10}});
    appearing.sprite(SpriteDraw{"spr_title", 0, 40, 40});
    // The expected area is the bounding box of old and new places. For the moved box, x runs from
    // 50 to 65 and y from 40 to 55, giving 50, 40, 15 x 15. With two changes far apart, x runs
    // from 0 to 58 and y from 0 to 55, so the untouched space between them is included.
    const std::vector<AreaCase> cases{
        {"nothing changed", boxes({{0, 0, 10, 10}, {50, 50, 5, 5}}), boxes({{0, 0, 10, 10}, {50, 50, 5, 5}}),
         SDL_Rect{0, 0, 0, 0}},
        {"one moved", boxes({{0, 0, 10, 10}, {50, 50, 5, 5}}), boxes({{0, 0, 10, 10}, {60, 40, 5, 5}}),
         SDL_Rect{50, 40, 15, 15}},
        {"two changed far apart", boxes({{0, 0, 10, 10}, {50, 50, 5, 5}}),
         boxes({{2, 2, 10, 10}, {50, 50, 8, 5}}), SDL_Rect{0, 0, 58, 55}},
        {"an unknown area that stayed", boxes({{0, 0, 10, 10}}, true), boxes({{0, 0, 20, 10}}, true),
         SDL_Rect{0, 0, 20, 10}},
        {"a change that covers nothing", vanishing, appearing, SDL_Rect{40, 40, 0, 0}},
        {"a command more", boxes({{0, 0, 10, 10}}), boxes({{0, 0, 10, 10}, {50, 50, 5, 5}}), std::nullopt},
        {"a command less", boxes({{0, 0, 10, 10}, {50, 50, 5, 5}}), boxes({{0, 0, 10, 10}}), std::nullopt},
        {"a changed command of unknown area", boxes({{0, 0, 10, 10}}, true), texts_differ, std::nullopt},
    };
    for (const AreaCase& tried : cases) {
        SCOPED_TRACE(tried.name);
        const std::optional<SDL_Rect> area =
            changed_area(tried.on_screen.commands(), tried.next.commands(), test_area);
        // Stops the case on a mismatch, because the lines below dereference the expected value
        // whenever an area came back.
        ASSERT_EQ(area.has_value(), tried.expected.has_value());
        if (area && !SDL_RectEmpty(&*tried.expected)) {
            EXPECT_TRUE(same_rect(*area, *tried.expected))
                << area->x << "," << area->y << " " << area->w << "x" << area->h;
        } else if (area) {
            EXPECT_TRUE(SDL_RectEmpty(&*area));
        }
    }
}

// ---- real pixels through SDL's software renderer ---------------------------------------

// The pulsing title over its backdrop, with its shadow, as the title screen draws it.
DisplayList title_frame(double scale) {
    DisplayList list("font_dialogue");
    list.sprite(SpriteDraw{"spr_backdrop_title", 0, 0, 0});
    // The shadow lies 8 room pixels right and down, under the title, and shares its scale. A pulse
    // therefore changes two commands, and the area has to hold both.
    list.sprite(SpriteDraw{"spr_title", 0, 408, 228, scale, scale * 1.05, 0, colours::black, 0.5});
    list.sprite(SpriteDraw{"spr_title", 0, 400, 220, scale, scale * 1.05});
    return list;
}

// A chapter's picture with a box, a glow and a rounded plate over it.
DisplayList plate_frame(double box_left, double glow_width, double plate_opacity, bool mirrored) {
    DisplayList list("font_dialogue");
    list.background(61);
    list.set_draw_opacity(0.6);
    list.rectangle(box_left, 300, box_left + 120, 360, colours::blue, false);
    list.rectangle(box_left + 10, 100, box_left + 60, 140, colours::white, true);
    ShapeDraw glow;
    glow.paint = ShapeDraw::Paint::glow;
    glow.left = 500;
    glow.top = 60;
    glow.right = 640;
    glow.bottom = 110;
    glow.top_radius = glow.bottom_radius = 12;
    glow.width = glow_width;
    glow.colour = colours::magenta;
    glow.opacity = 0.8;
    list.shape(glow);
    list.set_draw_opacity(plate_opacity);
    list.round_rectangle(40, 380, 400, 460, colours::blue, false);
    // Ends the plate's opacity here, so that a different plate_opacity changes the round
    // rectangle's command alone.
    list.set_draw_opacity(1);
    // The target follows box_left, so moving the box changes three commands: the filled rectangle,
    // the outline and this part.
    list.background_part(61, 0, 0, 100, 60, box_left, 20);
    list.sprite(SpriteDraw{"spr_npc_chris", 0, 664, 336, mirrored ? -1.0 : 1.0, 1});
    // Stands on the plate without changing itself. When the plate fades, the redraw must put this
    // text back on top, although its own area is never asked for.
    list.text(60, 400, "A line that stays as it is.", TextStyle{});
    return list;
}

struct RedrawCase {
    const char* name;
    DisplayList on_screen;
    DisplayList next;
};

TEST(DrawingTheChangedArea, GivesTheFrameDrawnWhole) {
    std::string error;
    const auto libraries = SdlLibraries::start(0, error);
    ASSERT_TRUE(libraries) << error;
    // A scale of 1.5, so that the room's edges fall between whole pixels.
    constexpr int width = 1200;
    constexpr int height = 720;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // Flushes first, since SDL may still hold batched drawing, then copies the pixels so that the
    // next render cannot alter them. Reading width * height values in one run relies on rows
    // without padding: 1200 pixels of 4 bytes each.
    const auto pixels = [&] {
        SDL_RenderFlush(renderer);
        const auto* first = static_cast<const Uint32*>(target->pixels);
        return std::vector<Uint32>(first, first + width * height);
    };
    {
        // The font book and frame renderer live in an inner block so that they are destroyed
        // before the SDL renderer they work with.
        FontBook fonts(real_catalogue());
        FrameRenderer frames(renderer, real_catalogue(), fonts);
        const RoomPlacement placement = RoomPlacement::letterboxed(width, height);
        // Each pair has equal length and changes only commands whose area is known, as the
        // assertion on the area demands. The box moved to 131.5 lands at 131.5 x 1.5 = 197.25 in
        // the output, which tests rounding at a fractional edge.
        const std::vector<RedrawCase> cases{
            {"the title pulsing", title_frame(0.902), title_frame(0.9)},
            {"the title at its smallest and back", title_frame(0.87), title_frame(0.9)},
            {"a box, its outline and a part of the picture moving", plate_frame(100, 10, 0.75, false),
             plate_frame(131.5, 10, 0.75, false)},
            {"a glow growing", plate_frame(100, 6, 0.75, false), plate_frame(100, 14, 0.75, false)},
            {"a plate fading", plate_frame(100, 10, 0.75, false), plate_frame(100, 10, 0.5, false)},
            {"a face turning round", plate_frame(100, 10, 0.75, false), plate_frame(100, 10, 0.75, true)},
        };
        for (const RedrawCase& tried : cases) {
            SCOPED_TRACE(tried.name);
            frames.render(tried.on_screen.commands(), placement);
            const std::optional<SDL_Rect> area =
                changed_area(tried.on_screen.commands(), tried.next.commands(),
                             [&](const DrawCommand& command) { return frames.area_of(command); });
            ASSERT_TRUE(area);
            EXPECT_FALSE(SDL_RectEmpty(&*area));
            // The limit is 432000 of 864000 pixels. An area as large as the output would make the
            // comparison below pass without testing a partial redraw.
            EXPECT_LT(static_cast<long>(area->w) * area->h, static_cast<long>(width) * height / 2)
                << "only a part of the output changed";
            // Draws over the pixels the earlier frame left. Too small an area would leave old
            // pixels standing, and translucent commands blended twice would show as a difference.
            frames.render(tried.next.commands(), placement, {}, &*area);
            const std::vector<Uint32> in_part = pixels();
            frames.render(tried.next.commands(), placement);
            const std::vector<Uint32> whole = pixels();
            // Compares with a picture filled with its own first pixel, so two equally blank frames
            // cannot pass.
            EXPECT_NE(in_part, std::vector<Uint32>(in_part.size(), in_part.front()));
            long differing = 0;
            for (std::size_t index = 0; index < whole.size(); ++index) {
                differing += in_part[index] != whole[index] ? 1 : 0;
            }
            EXPECT_EQ(differing, 0);
        }
    }
    // The renderer goes before the surface it draws into.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST(DrawingTheChangedArea, ATextOrATurnedSpriteHasNoKnownArea) {
    std::string error;
    const auto libraries = SdlLibraries::start(0, error);
    ASSERT_TRUE(libraries) << error;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        FontBook fonts(real_catalogue());
        FrameRenderer frames(renderer, real_catalogue(), fonts);
        DisplayList list("font_dialogue");
        list.text(10, 10, "A line.", TextStyle{});
        // The seventh value is the rotation. The next sprite is the same but upright, so the turn
        // alone accounts for the missing area.
        list.sprite(SpriteDraw{"spr_title", 0, 400, 220, 1, 1, 15});
        list.sprite(SpriteDraw{"spr_title", 0, 400, 220});
        // area_of takes no placement, so a frame is rendered first. At 800 x 480 the scale is 1,
        // and room and output pixels coincide.
        frames.render(list.commands(), RoomPlacement::letterboxed(800, 480));
        EXPECT_FALSE(frames.area_of(list.commands()[0]));
        EXPECT_FALSE(frames.area_of(list.commands()[1]));
        // The title's 560 x 200 about its middle, a pixel to spare around it.
        const std::optional<SDL_Rect> upright = frames.area_of(list.commands()[2]);
        ASSERT_TRUE(upright);
        // Across, 400 - 280 - 1 = 119 and 560 + 2 = 562; down, 220 - 100 - 1 = 119 and 200 + 2 =
        // 202.
        EXPECT_TRUE(same_rect(*upright, SDL_Rect{119, 119, 562, 202}))
            << upright->x << "," << upright->y << " " << upright->w << "x" << upright->h;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace velune::testing
