// A change of scene dissolves on the screen: from the frame before, the new
// one grows more opaque over a quarter of a second and then stands alone; a
// frame of the same scene, or any frame with the dissolve off, comes at once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "headless_game.h"
#include "platform/sdl/scene_dissolve.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/sdl/sdl_libraries.h"

namespace velune {
namespace {

// A frame of a scene: a background of no picture (only its number counts)
// under one colour over the whole room.
DisplayList scene(int picture, Colour colour) {
    DisplayList frame;
    frame.background(picture);
    frame.rectangle(0, 0, 799, 479, colour, false);
    return frame;
}

class SceneDissolveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        libraries_ = SdlLibraries::start(SDL_INIT_VIDEO, error);
        ASSERT_TRUE(libraries_) << error;
        window_ = SDL_CreateWindow("dissolve", 0, 0, 800, 480, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        fonts_ = std::make_unique<FontBook>(testing::real_catalogue());
        frames_ = std::make_unique<FrameRenderer>(renderer_, testing::real_catalogue(), *fonts_);
        dissolve_ = std::make_unique<SceneDissolve>(renderer_);
    }
    void TearDown() override {
        dissolve_.reset();
        frames_.reset();
        fonts_.reset();
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
    }

    // Draws the frame at `now` and reads the colour the screen shows.
    SDL_Color shown(const DisplayList& frame, std::uint64_t now) {
        dissolve_->draw(*frames_, frame.commands(), RoomPlacement::letterboxed(800, 480), {}, now);
        Uint32 pixel = 0;
        const SDL_Rect middle{400, 240, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &middle, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
        return SDL_Color{static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8),
                         static_cast<Uint8>(pixel), 255};
    }

    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontBook> fonts_;
    std::unique_ptr<FrameRenderer> frames_;
    std::unique_ptr<SceneDissolve> dissolve_;
};

TEST_F(SceneDissolveTest, ANewSceneGrowsOverTheOldAndThenStandsAlone) {
    const Colour red{255, 0, 0};
    const Colour blue{0, 0, 255};
    EXPECT_EQ(shown(scene(61, red), 0).r, 255);
    EXPECT_FALSE(dissolve_->under_way());
    // The change: the old scene still shows in full, and at the frame after
    // (the first may have waited long on the new picture) the count begins.
    SDL_Color colour = shown(scene(62, blue), 1000);
    EXPECT_TRUE(dissolve_->under_way());
    EXPECT_EQ(colour.r, 255);
    EXPECT_EQ(colour.b, 0);
    EXPECT_EQ(shown(scene(62, blue), 1400).r, 255);
    colour = shown(scene(62, blue), 1400 + SceneDissolve::duration_ms / 2);
    EXPECT_NEAR(colour.r, 128, 2);
    EXPECT_NEAR(colour.b, 128, 2);
    // A quarter of a second on, the new scene alone, as it would be without.
    colour = shown(scene(62, blue), 1400 + SceneDissolve::duration_ms);
    EXPECT_EQ(colour.r, 0);
    EXPECT_EQ(colour.b, 255);
    EXPECT_FALSE(dissolve_->under_way());
}

TEST_F(SceneDissolveTest, TheSameSceneAndADissolveTurnedOffComeAtOnce) {
    const Colour red{255, 0, 0};
    const Colour green{0, 255, 0};
    shown(scene(61, red), 0);
    // Another frame of the same scene (a new line, say): at once.
    EXPECT_EQ(shown(scene(61, green), 10).g, 255);
    EXPECT_FALSE(dissolve_->under_way());
    // Off: a new scene cuts in, and turning it off ends one under way.
    dissolve_->set_on(false);
    EXPECT_EQ(shown(scene(62, red), 20).r, 255);
    EXPECT_FALSE(dissolve_->under_way());
    dissolve_->set_on(true);
    shown(scene(63, green), 30);
    ASSERT_TRUE(dissolve_->under_way());
    dissolve_->set_on(false);
    EXPECT_EQ(shown(scene(63, green), 40).g, 255);
    EXPECT_FALSE(dissolve_->under_way());
}

// Frames with no background (the menus) never dissolve.
TEST_F(SceneDissolveTest, AFrameWithoutASceneComesAtOnce) {
    DisplayList menu;
    menu.rectangle(0, 0, 799, 479, Colour{0, 255, 0}, false);
    shown(scene(61, Colour{255, 0, 0}), 0);
    EXPECT_EQ(shown(menu, 10).g, 255);
    EXPECT_FALSE(dissolve_->under_way());
    EXPECT_EQ(shown(scene(62, Colour{0, 0, 255}), 20).b, 255);
    EXPECT_FALSE(dissolve_->under_way());
}

}  // namespace
}  // namespace velune
