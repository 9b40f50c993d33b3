// Real pixels through the frame shooter, the renderer of headless pictures:
// the dialogue box blends its blue at 0.75 (or the opacity the player chose)
// over the picture, its rim is silver, the name label's first glyphs carry
// the label's colour A, text on a large output is rasterised at the output's
// own pixel size, and a picture that does not decode is reported with its
// asset and file.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "comforts/help_panel.h"
#include "comforts/history_panel.h"
#include "comforts/panel_style.h"
#include "headless_game.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/room_placement.h"
#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_frame_renderer.h"
#include "platform/sdl/sdl_frame_shooter.h"
#include "platform/sdl/sdl_libraries.h"

namespace velune::testing {
namespace {

// Channels are ints, not bytes, so that one can be subtracted from another and go below zero. A
// default Rgb{} is black, which the tests use as the colour of untouched output.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// A PNG read back into plain pixels.
class Picture {
  public:
    // A file that is missing or does not decode leaves surface_ null, so a test asks ok() before
    // it reads a pixel. The conversion to RGBA32 puts the bytes in the order red, green, blue,
    // alpha whatever the file's own format was.
    explicit Picture(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded != nullptr) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // Converts into a surface of its own. The caller still owns the one it passed in and may free
    // it or draw on it afterwards.
    explicit Picture(SDL_Surface* surface)
        : surface_(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {}
    // SDL_FreeSurface takes null, so a picture that failed to load needs no check here.
    ~Picture() { SDL_FreeSurface(surface_); }
    // Each Picture owns its surface, and a copy would free the same one twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    // The size and the pixels are read straight from surface_, so these calls need ok() to be
    // true.
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        const Uint8* pixel = byte(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    int alpha(int x, int y) const { return byte(x, y)[3]; }

  private:
    const Uint8* byte(int x, int y) const {
        // The pitch is the length of a row in bytes, padding included, and a pixel is 4 bytes:
        // pixel (3, 2) starts 2 * pitch + 12 bytes in. Nothing checks the range, so callers keep x
        // and y inside the picture.
        return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + 4 * x;
    }

    SDL_Surface* surface_ = nullptr;
};

// The distances of the three channels added up, from 0 for equal colours to 765 between black and
// white. A limit of 6 may thus be 2 in each channel or 6 in one.
int difference(const Rgb& a, const Rgb& b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

// The same commands again, less those `leave_out` rejects.
template <typename Predicate>
DisplayList replay_without(const DisplayList& frame, Predicate leave_out) {
    DisplayList copy;
    for (const DrawCommand& c : frame.commands()) {
        if (leave_out(c)) {
            continue;
        }
        switch (c.kind) {
            case DrawCommand::Kind::background:
                copy.background(c.picture_id);
                break;
            case DrawCommand::Kind::background_part:
                copy.background_part(c.picture_id, c.x1, c.y1, c.x2, c.y2, c.to_x, c.to_y);
                break;
            case DrawCommand::Kind::sprite:
                copy.sprite(SpriteDraw{c.name, c.sub_image, c.x1, c.y1, c.x_scale, c.y_scale, c.rotation,
                                       c.tint, c.opacity});
                break;
            case DrawCommand::Kind::rectangle:
            case DrawCommand::Kind::round_rectangle:
                copy.set_draw_opacity(c.opacity);
                if (c.kind == DrawCommand::Kind::rectangle) {
                    copy.rectangle(c.x1, c.y1, c.x2, c.y2, c.tint, c.outline);
                } else {
                    copy.round_rectangle(c.x1, c.y1, c.x2, c.y2, c.tint, c.outline);
                }
                break;
            case DrawCommand::Kind::text:
                copy.set_font(c.name);
                copy.text(c.x1, c.y1, c.text, TextStyle{c.colours, c.opacity, c.wrap_width, c.line_spacing});
                break;
            case DrawCommand::Kind::shape:
                copy.shape(c.shape);
                break;
        }
    }
    return copy;
}

class FrameShooterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The dummy driver needs no display. It is chosen before a test makes its first shooter.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        folder_ = std::filesystem::temp_directory_path() /
                  ("velune_shots_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A parameterised test's name holds a slash, as in "Name/1366x768", so this may have to
        // make a folder within a folder.
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string shoot(const DisplayList& frame, const std::string& name,
                      const AssetCatalogue& catalogue = real_catalogue(), double scale = 1) {
        std::string error;
        auto shooter = make_frame_shooter(catalogue, error, scale);
        EXPECT_TRUE(shooter) << error;
        const std::string file = (folder_ / name).string();
        if (shooter) {
            EXPECT_TRUE(shooter->shoot(frame, file, error)) << error;
        }
        return file;
    }

    std::filesystem::path folder_;
};

TEST_F(FrameShooterTest, TheDialogueBoxBlendsItsBlueOverThePictureAndTheLabelCarriesColourA) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();  // Chris: "Morning. Ready for a question?" over the office by day
    const Picture shot(shoot(game.frame(), "line.png"));
    DisplayList picture_alone;
    picture_alone.background(61);
    const Picture picture(shoot(picture_alone, "picture.png"));
    // The same frame less its label. Any pixel where it differs from the first shot belongs to the
    // label's glyphs, which finds them without knowing the font's metrics.
    const Picture without_label(shoot(replay_without(game.frame(),
                                                     [](const DrawCommand& c) {
                                                         return c.kind == DrawCommand::Kind::text &&
                                                                c.text == "Chris";
                                                     }),
                                      "without_label.png"));
    ASSERT_TRUE(shot.ok() && picture.ok() && without_label.ok());
    ASSERT_EQ(shot.width(), 800);
    ASSERT_EQ(shot.height(), 480);

    // Inside the box, away from the text and the portrait: 0.75 of blue over the picture.
    for (const auto& [x, y] :
         {std::pair{700, 100}, std::pair{400, 110}, std::pair{30, 100}, std::pair{520, 60}}) {
        // The box's colour is (0, 0, 255), so red and green keep only a quarter of the picture,
        // while blue gains 0.75 * 255 = 191.25. Over a grey of 100 that makes about (25, 25, 216).
        const Rgb under = picture.at(x, y);
        const Rgb seen = shot.at(x, y);
        EXPECT_NEAR(seen.red, 0.25 * under.red, 2) << x << "," << y;
        EXPECT_NEAR(seen.green, 0.25 * under.green, 2) << x << "," << y;
        EXPECT_NEAR(seen.blue, 0.75 * 255 + 0.25 * under.blue, 2) << x << "," << y;
    }
    // The rim is solid silver; below the box the picture shows as it is.
    const Rgb rim = shot.at(400, 1);
    EXPECT_EQ(difference(rim, Rgb{0xC0, 0xC0, 0xC0}), 0);
    EXPECT_LE(difference(shot.at(400, 140), picture.at(400, 140)), 3);

    // The label's glyphs are where the two shots differ; in the top half of
    // its first glyphs the colour leans to lime, away from silver (whose green
    // is no more than its red) and from the blue of the box behind.
    int left = 800, right = 0, top = 480, bottom = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 200; ++x) {
            // A difference of 60 or less is taken for a faint edge and does not widen the bounds.
            if (difference(shot.at(x, y), without_label.at(x, y)) > 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The bounds start inside out, with left at 800 and right at 0. If no pixel differed they are
    // still so, and the test ends here instead of searching an empty box.
    ASSERT_LT(left, right) << "no label drawn";
    EXPECT_NEAR(left, 16, 3);
    int strongly_inked = 0;
    // Only the top half and the left quarter of the label are searched, since its colour changes
    // across the text and its first colour is strongest there.
    for (int y = top; y <= (top + bottom) / 2; ++y) {
        for (int x = left; x <= left + (right - left) / 4; ++x) {
            if (difference(shot.at(x, y), without_label.at(x, y)) < 250) {
                continue;  // an edge pixel, mostly the box behind
            }
            ++strongly_inked;
            const Rgb ink = shot.at(x, y);
            EXPECT_GT(ink.green - ink.red, 80) << x << "," << y;
        }
    }
    // Without this count the colour check would also pass if every pixel had been skipped as an
    // edge.
    EXPECT_GT(strongly_inked, 5);
}

TEST_F(FrameShooterTest, TheBoxAtTheOpacityThePlayerChoseBlendsThatMuchOfItsBlue) {
    DisplayList picture_alone;
    picture_alone.background(61);
    const Picture picture(shoot(picture_alone, "picture.png"));
    ASSERT_TRUE(picture.ok());
    // One value below the usual 75 and the largest, at which nothing of the picture shows through.
    for (const int opacity : {40, 100}) {
        SCOPED_TRACE(opacity);
        // The game keeps a pointer to this storage, so it is declared before the game and outlives
        // it.
        MemorySaveStorage preferences;
        preferences.text_ = "[preferences]\nbox_opacity=" + std::to_string(opacity) + "\n";
        HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")}, 1,
                          ComfortServices{.preferences = &preferences});
        // The preferences are read before the chapter starts, so the box is drawn at the chosen
        // opacity from its first line. An empty result means nothing in the text was complained
        // of.
        ASSERT_TRUE(game.comforts().load_preferences().empty());
        game.start("rm_chapter", 2);
        game.tap();
        game.tap();  // the office by day
        const Picture shot(shoot(game.frame(), "faded.png"));
        ASSERT_TRUE(shot.ok());
        // Within what eight-bit blending rounds off.
        const double share = opacity / 100.0;
        for (const auto& [x, y] : {std::pair{700, 100}, std::pair{400, 110}, std::pair{30, 100}}) {
            const Rgb under = picture.at(x, y);
            const Rgb seen = shot.at(x, y);
            EXPECT_NEAR(seen.red, (1 - share) * under.red, 3) << x << "," << y;
            EXPECT_NEAR(seen.blue, share * 255 + (1 - share) * under.blue, 3) << x << "," << y;
        }
    }
}

// A strip of the picture shown elsewhere (the settings' sample of the box
// stands on one): the same pixels, moved, at either scale; nothing around it.
TEST_F(FrameShooterTest, APartOfThePictureIsDrawnWhereItIsAskedAtTheOutputsScale) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        std::string error;
        // One shooter takes both shots. The black expected around the part therefore also shows
        // that nothing of the whole picture stays behind from the shot before.
        auto shooter = make_frame_shooter(real_catalogue(), error, scale);
        ASSERT_TRUE(shooter) << error;
        DisplayList whole;
        whole.background(61);
        DisplayList part;
        // The strip from (40, 10) to (240, 110) is 200 by 100, so with its corner at (300, 250) it
        // ends at (500, 350).
        part.background_part(61, 40, 10, 240, 110, 300, 250);
        const std::string whole_file = (folder_ / "whole.png").string();
        const std::string part_file = (folder_ / "part.png").string();
        ASSERT_TRUE(shooter->shoot(whole, whole_file, error)) << error;
        ASSERT_TRUE(shooter->shoot(part, part_file, error)) << error;
        const Picture picture(whole_file);
        const Picture shot(part_file);
        ASSERT_TRUE(picture.ok() && shot.ok());
        ASSERT_EQ(shot.width(), 800 * scale);
        for (const auto& [x, y] :
             {std::pair{40, 10}, std::pair{130, 60}, std::pair{239, 109}, std::pair{200, 20}}) {
            const int px = x * scale;
            const int py = y * scale;
            // The point's offset within the strip is added to the new corner, in room units, and
            // only then scaled. Point (130, 60) moves to (390, 300), which is output pixel (780,
            // 600) at scale 2.
            const int to_x = (300 + x - 40) * scale;
            const int to_y = (250 + y - 10) * scale;
            EXPECT_LE(difference(shot.at(to_x, to_y), picture.at(px, py)), 6) << x << "," << y;
        }
        // One point just beyond each side of the strip, and one where it was taken from, must all
        // be black.
        for (const auto& [x, y] : {std::pair{299, 300}, std::pair{501, 300}, std::pair{400, 249},
                                   std::pair{400, 351}, std::pair{40, 10}}) {
            EXPECT_EQ(difference(shot.at(x * scale, y * scale), Rgb{}), 0) << x << "," << y;
        }
    }
}

TEST_F(FrameShooterTest, APictureThatDoesNotDecodeIsReportedWithItsAssetAndFile) {
    const std::filesystem::path assets = folder_ / "assets";
    std::filesystem::create_directories(assets / "art");
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before the catalogue is loaded.
    std::ofstream(assets / "art" / "scrawl.svg") << "this is no picture";
    std::ofstream(assets / "catalogue.txt") << "background 57 art/scrawl.svg\n"
                                               "sprite spr_scrawl 10 10 0 0 art/scrawl.svg\n";
    std::vector<ScriptFault> faults;
    const AssetCatalogue catalogue = AssetCatalogue::load(assets, faults);
    // Loading finds no fault in the catalogue although the picture is nonsense; the error is
    // expected only when the picture is drawn.
    ASSERT_TRUE(faults.empty());

    struct Case {
        const char* asset;
        DisplayList frame;
    };
    Case background{"background 57", DisplayList()};
    background.frame.background(57);
    Case sprite{"spr_scrawl", DisplayList()};
    sprite.frame.sprite(SpriteDraw{"spr_scrawl"});
    // Both ways of using a picture are tried, each with a new shooter and an empty error, so a
    // message left by the first cannot satisfy the second.
    for (Case* c : {&background, &sprite}) {
        std::string error;
        auto shooter = make_frame_shooter(catalogue, error);
        ASSERT_TRUE(shooter) << error;
        EXPECT_FALSE(shooter->shoot(c->frame, (folder_ / "broken.png").string(), error));
        EXPECT_NE(error.find(c->asset), std::string::npos) << error;
        EXPECT_NE(error.find("scrawl.svg"), std::string::npos) << error;
    }
}

TEST_F(FrameShooterTest, AtTwiceTheSizeTheBoxsCornersAreSmoothNotStairStepped) {
    // A line over a flat black ground at 2x: round the box's top-left corner
    // the rim and the fill meet the black through pixels of every shade in
    // between, as a smooth curve does, and not only through the few plain
    // colours of a stair-stepped one.
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();
    const DisplayList line = replay_without(game.frame(), [](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::background || c.kind == DrawCommand::Kind::sprite ||
               c.kind == DrawCommand::Kind::text;
    });
    const Picture shot(shoot(line, "corners.png", real_catalogue(), 2));
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 1600);
    const Rgb plain[] = {{0, 0, 0}, {0xC0, 0xC0, 0xC0}, {0, 0, 191}};
    int shades_between = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            bool near_plain = false;
            for (const Rgb& colour : plain) {
                near_plain = near_plain || difference(shot.at(x, y), colour) <= 12;
            }
            shades_between += near_plain ? 0 : 1;
        }
    }
    EXPECT_GE(shades_between, 30);
    // The straight top edge stays crisp: silver on the rim's two rows, black above.
    EXPECT_LE(difference(shot.at(800, 2), plain[1]), 3);
    EXPECT_LE(difference(shot.at(800, 3), plain[1]), 3);
    EXPECT_LE(difference(shot.at(800, 1), plain[0]), 3);
}

TEST_F(FrameShooterTest, APanelCoversWhatIsUnderItPixelForPixel) {
    // The help and the settings opened over narration and over Chris's line
    // (his portrait, his name, another text in the box): wherever the panel
    // stands, its pixels are the same, so nothing of the story shows through.
    for (const int panel_key : {keys::f1, keys::o}) {
        std::vector<std::string> files;
        for (const int taps : {1, 2}) {
            HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
            game.start("rm_chapter", 2);
            for (int tap = 0; tap < taps; ++tap) {
                game.tap();
            }
            game.key(panel_key);
            files.push_back(shoot(game.frame(),
                                  "panel_" + std::to_string(panel_key) + "_" + std::to_string(taps) + ".png",
                                  real_catalogue(), 2));
        }
        const Picture narration(files[0]);
        const Picture line(files[1]);
        ASSERT_TRUE(narration.ok() && line.ok());
        // The panel's frame at 2x, less its rounded corners' squares.
        const int corner = 40;
        int differing = 0;
        for (int y = static_cast<int>(2 * panel_top); y < static_cast<int>(2 * panel_bottom); ++y) {
            for (int x = static_cast<int>(2 * panel_left); x < static_cast<int>(2 * panel_right); ++x) {
                const bool in_corner = (x < 2 * panel_left + corner || x >= 2 * panel_right - corner) &&
                                       (y < 2 * panel_top + corner || y >= 2 * panel_bottom - corner);
                if (!in_corner && difference(narration.at(x, y), line.at(x, y)) != 0) {
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0) << "panel opened by key " << panel_key;
    }
}

TEST_F(FrameShooterTest, ASpriteDrawnAtTwiceItsSizeIsRasterisedAtThatSizeNotStretched) {
    // The back button, 160 x 48 with its origin in the middle, drawn at 2x
    // over the black output: it must be the picture rasterised at 320 x 96,
    // pixel for pixel, not the 160 x 48 one stretched (soft at every edge).
    DisplayList frame;
    frame.sprite(SpriteDraw{"spr_button_back", 0, 400, 240, 2, 2});
    const Picture shot(shoot(frame, "double.png"));
    std::string error;
    // The test calls the rasteriser itself here, outside any shooter, so it starts the libraries
    // and keeps them for as long as it runs.
    const auto libraries = SdlLibraries::start(0, error);
    ASSERT_TRUE(libraries) << error;
    SDL_Surface* sharp =
        rasterise_svg("spr_button_back", source_path("assets/art/ui/spr_button_back.svg"), 320, 96);
    ASSERT_NE(sharp, nullptr);
    const Picture expected(sharp);
    SDL_FreeSurface(sharp);
    ASSERT_TRUE(shot.ok() && expected.ok());
    int worst = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 320; ++x) {
            const Rgb ink = expected.at(x, y);
            const int alpha = expected.alpha(x, y);
            // The expected picture has transparent parts while the shot lies on black, so each
            // channel is weighted by its alpha: 200 at alpha 128 becomes 100.
            const Rgb over_black{ink.red * alpha / 255, ink.green * alpha / 255, ink.blue * alpha / 255};
            // The sprite is centred on (400, 240) and measures 320 by 96, so its corner is at (400
            // - 160, 240 - 48) = (240, 192).
            worst = std::max(worst, difference(shot.at(240 + x, 192 + y), over_black));
        }
    }
    EXPECT_LE(worst, 9);
}

TEST(FrameRendererScale, TextOnADoubleOutputIsRasterisedAtTwiceTheSizeNotScaledUp) {
    std::string error;
    const auto libraries = SdlLibraries::start(0, error);
    ASSERT_TRUE(libraries) << error;
    // Twice the room's 800 by 480 in both directions, so the placement scales by exactly 2 and
    // leaves no bars.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1600, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The font book and the frame renderer live in an inner block so that they are gone before
        // the SDL renderer they work with is destroyed. The frame renderer is given the fonts and
        // is therefore declared after them.
        FontBook fonts(real_catalogue());
        FrameRenderer frames(renderer, real_catalogue(), fonts);
        DisplayList list("font_dialogue");
        list.text(10, 10, "Velune", TextStyle{CornerColours::flat(colours::white), 1, -1, -1});
        frames.render(list.commands(), RoomPlacement::letterboxed(1600, 960));
        // SDL may hold drawing commands back. Only after the flush are they certain to be in the
        // target's pixels, which are read directly below.
        SDL_RenderFlush(renderer);

        // The same word from the dialogue font opened at 40 pixels, white on black.
        const FontAsset* dialogue = real_catalogue().font("font_dialogue");
        ASSERT_NE(dialogue, nullptr);
        const auto file = find_font_file(dialogue->family);
        ASSERT_TRUE(file);
        TTF_Font* large = TTF_OpenFont(file->c_str(), static_cast<int>(dialogue->size * 2));
        ASSERT_NE(large, nullptr);
        // Blended text has the same white in every pixel and carries the glyph's shape in its
        // alpha. Over black, that alpha is the brightness the output should show.
        SDL_Surface* word = TTF_RenderUTF8_Blended(large, "Velune", SDL_Color{255, 255, 255, 255});
        TTF_CloseFont(large);
        ASSERT_NE(word, nullptr);
        const Picture expected(word);
        SDL_FreeSurface(word);
        const Picture drawn(target);
        // Room (10, 10) is output (20, 20): the drawn word is the large one,
        // pixel for pixel, white over the black of the output.
        int pixels_inked = 0;
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const int coverage = expected.alpha(x, y);
                // Counts the well-covered pixels, so that a blank reference word, which a blank
                // output would match, does not pass.
                pixels_inked += coverage > 128 ? 1 : 0;
                worst = std::max(worst, std::abs(drawn.at(20 + x, 20 + y).green - coverage));
            }
        }
        EXPECT_GT(pixels_inked, 100);
        EXPECT_LE(worst, 2);
    }
    // The software renderer draws into the target, so it is destroyed first and the surface after
    // it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// The pixels of a software renderer's target, drawn so far.
std::vector<Uint32> pixels_of(SDL_Renderer* renderer, SDL_Surface* target) {
    // The flush brings the target up to date before its memory is copied.
    SDL_RenderFlush(renderer);
    const auto* first = static_cast<const Uint32*>(target->pixels);
    // Reads the surface as one run of w * h pixels, which needs rows without padding, as 32-bit
    // surfaces made by SDL here have. The result is a copy that later drawing does not change.
    return std::vector<Uint32>(first, first + target->w * target->h);
}

// A text rendered ahead, while the player reads, leaves the frame on the
// screen alone and then draws exactly as the same text drawn without it: a
// long line broken in two, its four corner colours blended across both.
TEST(FrameRendererPreparedText, LeavesTheFrameAloneAndDrawsAsTheTextDrawnCold) {
    std::string error;
    const auto libraries = SdlLibraries::start(0, error);
    ASSERT_TRUE(libraries) << error;
    DisplayList shown("font_dialogue");
    shown.text(16, 24, "Not yet.", TextStyle{});
    DisplayList next("font_dialogue");
    next.text(
        16, 24,
        "Before I trust you with dragons, a fair test. Every person who works here has to pass it. Even "
        "Peter passed it, eventually.",
        TextStyle{CornerColours::diagonal(colours::magenta, colours::white), 1, 775, 24});
    const RoomPlacement placement = RoomPlacement::letterboxed(1200, 720);
    // Each run has its own target, renderer and fonts, so nothing cached in one can help the
    // other. The two differ only in whether prepare_text is called between the frames.
    const auto drawn = [&](bool prepared) {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1200, 720, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        std::vector<Uint32> pixels;
        {
            FontBook fonts(real_catalogue());
            FrameRenderer frames(renderer, real_catalogue(), fonts);
            frames.render(shown.commands(), placement);
            if (prepared) {
                const std::vector<Uint32> before = pixels_of(renderer, target);
                frames.prepare_text(next.commands().front());
                EXPECT_EQ(pixels_of(renderer, target), before);
            }
            frames.render(next.commands(), placement);
            // Copied out while the target still exists, as it is freed just below.
            pixels = pixels_of(renderer, target);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        return pixels;
    };
    const std::vector<Uint32> cold = drawn(false);
    // Two blank outputs would be equal as well, so the cold one must first show more than one
    // colour.
    EXPECT_TRUE(std::any_of(cold.begin(), cold.end(), [&](Uint32 pixel) { return pixel != cold.front(); }));
    EXPECT_EQ(drawn(true), cold);
}

// ---- the reading comforts' panels and the control bar, on wide screens ----------------

struct Screen {
    int width;
    int height;
};

// The fixture for shots of a whole wide screen, room and side bars together. The test's parameter
// is the size of that screen.
class ComfortShots : public FrameShooterTest, public ::testing::WithParamInterface<Screen> {
  protected:
    std::string shoot_screen(HeadlessGame& game, const std::string& name) {
        DisplayList letterbox;
        // The bar lies outside the room, so it goes into a list of its own and is handed to the
        // shooter beside the game's frame.
        game.comforts().draw_bar(letterbox);
        std::string error;
        auto shooter = make_screen_shooter(real_catalogue(), error, GetParam().width, GetParam().height);
        EXPECT_TRUE(shooter) << error;
        const std::string file = (folder_ / name).string();
        if (shooter) {
            EXPECT_TRUE(shooter->shoot(game.frame(), letterbox, file, error)) << error;
        }
        return file;
    }
    // Made from the same width and height as the shooter and the game's letterbox, so that room
    // coordinates lead to the right pixels of the shot.
    RoomPlacement placement() const { return plain_screen_placement(GetParam().width, GetParam().height); }
};

// Low red sets the teal apart from white and silver, and the high green and blue from the dark
// colours of the screen.
bool is_teal_neon(Rgb pixel) {
    return pixel.red < 150 && pixel.green > 190 && pixel.blue > 180;
}

// Whether some pixel of the output box (in room pixels) is the lit teal of an "on" control.
bool lit_in(const Picture& shot, const RoomPlacement& placement, const RoomArea& area) {
    for (int y = static_cast<int>(placement.output_y(area.y)); y < placement.output_y(area.y + area.height);
         ++y) {
        for (int x = static_cast<int>(placement.output_x(area.x));
             x < placement.output_x(area.x + area.width); ++x) {
            // An area may reach past the edge of the output, and Picture does not check its
            // coordinates.
            if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height() && is_teal_neon(shot.at(x, y))) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(ComfortShots, TheBarStandsBesideTheRoomWithFingerSizedIconsThatShowWhatIsOn) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    // The game must know the space beside the room before its bar is drawn, as the icons are
    // placed in it.
    game.comforts().set_letterbox(plain_screen_letterbox(GetParam().width, GetParam().height));
    game.start("rm_chapter", 2);
    game.tap();
    game.key(keys::a);  // auto-forward on: its icon lit, and the badge below the icons
    const Picture shot(shoot_screen(game, "bar.png"));
    ASSERT_TRUE(shot.ok());
    const RoomPlacement room = placement();
    const std::vector<BarButton>& buttons = game.comforts().bar().buttons();
    ASSERT_EQ(buttons.size(), 6u);
    for (const BarButton& button : buttons) {
        // The icon's area is in room units; times the scale it is the width in pixels of the
        // screen.
        EXPECT_GE(button.area.width * room.scale, 47.5) << "an icon smaller than a finger";
        EXPECT_GE(button.area.x, 800) << "an icon over the room";
        const Rgb centre = shot.at(static_cast<int>(room.output_x(button.area.x + button.area.width / 2)),
                                   static_cast<int>(room.output_y(button.area.y + button.area.height / 2)));
        EXPECT_GT(centre.red + centre.green + centre.blue, 60) << "nothing drawn where an icon stands";
        // The equality works both ways: the sound, which is on from the start, and auto-forward,
        // just switched on, must be lit, and every other icon must not be.
        EXPECT_EQ(lit_in(shot, room, button.area),
                  button.control == BarControl::auto_forward || button.control == BarControl::sound)
            << "icon " << static_cast<int>(button.control);
    }
    // The last icon's column continued downwards for three icon heights, which is where the badge
    // is looked for.
    const RoomArea below{buttons.back().area.x, buttons.back().area.y + buttons.back().area.height,
                         buttons.back().area.width, 3 * buttons.back().area.height};
    EXPECT_TRUE(lit_in(shot, room, below)) << "no Auto badge under the icons";
    // The left bar stays black, the room is drawn.
    const Rgb bar = shot.at(room.left / 2, GetParam().height / 2);
    EXPECT_EQ(bar.red + bar.green + bar.blue, 0);
    const Rgb inside = shot.at(room.left + 4, GetParam().height / 2);
    EXPECT_GT(inside.red + inside.green + inside.blue, 60);
}

TEST_P(ComfortShots, TheHistoryPanelShowsItsPlateAndTheNamesInTheirColours) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.comforts().set_letterbox(plain_screen_letterbox(GetParam().width, GetParam().height));
    game.start("rm_chapter", 2);
    game.tap();
    game.tap();  // Chris speaks
    game.key(keys::h);
    const Picture shot(shoot_screen(game, "history.png"));
    ASSERT_TRUE(shot.ok());
    const RoomPlacement room = placement();
    // The plate, well below the list's text.
    const Rgb plate = shot.at(static_cast<int>(room.output_x(400)), static_cast<int>(room.output_y(462)));
    EXPECT_NEAR(plate.red, 0x1B, 16);
    EXPECT_NEAR(plate.green, 0x1F, 16);
    EXPECT_NEAR(plate.blue, 0x55, 20);
    // Chris's name in its lime green, in the column of names.
    bool lime = false;
    // Both loops also stop at the first lime pixel, since one is enough.
    for (int y = static_cast<int>(room.output_y(HistoryPanel::list_top));
         y < room.output_y(HistoryPanel::list_bottom) && !lime; ++y) {
        for (int x = static_cast<int>(room.output_x(HistoryPanel::name_x));
             x < room.output_x(HistoryPanel::text_x) && !lime; ++x) {
            const Rgb pixel = shot.at(x, y);
            // High green with both other channels low rules out white, silver and the plate's dark
            // blue.
            lime = pixel.green > 200 && pixel.red < 120 && pixel.blue < 120;
        }
    }
    EXPECT_TRUE(lime);
}

TEST_P(ComfortShots, TheHelpPanelListsTheKeysInTheLampColour) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.comforts().set_letterbox(plain_screen_letterbox(GetParam().width, GetParam().height));
    game.start("rm_chapter", 2);
    game.tap();
    game.key(keys::f1);
    const Picture shot(shoot_screen(game, "help.png"));
    ASSERT_TRUE(shot.ok());
    const RoomPlacement room = placement();
    int lamp = 0;
    for (int y = static_cast<int>(room.output_y(HelpPanel::first_row_y));
         y < room.output_y(HelpPanel::first_row_y + 12 * HelpPanel::row_spacing); ++y) {
        for (int x = static_cast<int>(room.output_x(HelpPanel::keys_x));
             x < room.output_x(HelpPanel::action_x); ++x) {
            const Rgb pixel = shot.at(x, y);
            // The upper limit on green keeps out white and bright yellow, the one on blue pale
            // greys. Each matching pixel adds one.
            lamp += pixel.red > 220 && pixel.green > 160 && pixel.green < 215 && pixel.blue < 150 ? 1 : 0;
        }
    }
    // The sum runs over twelve rows of keys, so a few stray pixels of a like colour are not
    // enough.
    EXPECT_GT(lamp, 500) << "the keys' column shows no lamp-coloured letters";
}

// The label of the icon under the pointer stands on its own plate just left
// of the icon, as the bar beside the room places it.
TEST_P(ComfortShots, AnIconsLabelStandsOnItsPlateBesideTheIcon) {
    HeadlessGame game({script_from_file("tests/data/scripts/branching.txt")});
    game.comforts().set_letterbox(plain_screen_letterbox(GetParam().width, GetParam().height));
    game.start("rm_chapter", 2);
    game.tap();
    const RoomArea skip = game.comforts().bar().buttons()[2].area;
    game.tick({InputEvent::motion(skip.x + 2, skip.y + 2)});
    const Picture shot(shoot_screen(game, "label.png"));
    ASSERT_TRUE(shot.ok());
    const RoomPlacement room = placement();
    // Inside the plate's right end, clear of its trim and of the word.
    const Rgb plate = shot.at(static_cast<int>(room.output_x(skip.x - 14)),
                              static_cast<int>(room.output_y(skip.y + skip.height / 2)));
    EXPECT_LT(plate.red, 80);
    EXPECT_LT(plate.green, 80);
    EXPECT_GT(plate.blue, plate.red + 20) << "no plate where the label stands";
}

// Both screens are wider than the room's 5:3, so a room filling the height, at scale 1.6 or 2.25,
// leaves space at the sides. The lambda names each run by its size, such as 1366x768, instead of
// by a number.
INSTANTIATE_TEST_SUITE_P(WideScreens, ComfortShots, ::testing::Values(Screen{1366, 768}, Screen{1920, 1080}),
                         [](const auto& screen) {
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

// A line being typed draws only its first letters, each pixel of them where
// the whole line draws it, and nothing after them.
TEST_F(FrameShooterTest, ALineBeingTypedDrawsItsFirstLettersWhereTheWholeLineDrawsThem) {
    const auto line = [](int shown) {
        DisplayList frame;
        frame.rectangle(0, 0, 800, 480, colours::black, false);
        frame.set_font("font_dialogue");
        frame.text(20, 20, "Ab cdefghijklmnopqrstuvwxyz and on",
                   TextStyle{CornerColours::standard(), 1, 300, 28, shown});
        return frame;
    };
    const Picture whole(shoot(line(-1), "whole.png"));
    const Picture typed(shoot(line(2), "typed.png"));
    ASSERT_TRUE(whole.ok() && typed.ok());
    const Rgb black{0, 0, 0};
    int typed_ink = 0;
    int whole_ink_beyond = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (difference(typed.at(x, y), black) > 0) {
                ++typed_ink;
                EXPECT_LE(difference(typed.at(x, y), whole.at(x, y)), 3) << x << ", " << y;
                EXPECT_LT(x, 60) << "past the two letters typed, at " << y;
            } else if (x >= 60 && difference(whole.at(x, y), black) > 0) {
                ++whole_ink_beyond;
            }
        }
    }
    EXPECT_GT(typed_ink, 20);
    EXPECT_GT(whole_ink_beyond, 200);
}

}  // namespace
}  // namespace velune::testing
