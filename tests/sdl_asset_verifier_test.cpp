// The asset check with the game's own loaders: a small catalogue with one
// fault of each kind reports each at the catalogue's line, with its asset and
// its file (a sound SDL_mixer reads but the game's mix would not play among
// them), a picture, sounds (in stereo or mono, at 44.1 kHz or not) and a font
// that are fine report nothing, and the game's own catalogue is clean.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

#include <filesystem>
#include <fstream>

#include "headless_game.h"
#include "platform/sdl/asset_file_check.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_asset_verifier.h"

namespace velune::testing {
namespace {

class AssetVerifier : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("velune_assets_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "art");
        std::ofstream(folder_ / "art" / "square.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
               "height=\"10\" fill=\"#f0f\"/></svg>";
        std::ofstream(folder_ / "art" / "scrawl.svg") << "this is no picture";
        // A picture whose own size is far past what can be rasterised.
        std::ofstream(folder_ / "art" / "vast.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"23200\" height=\"23200\"><rect "
               "width=\"23200\" height=\"23200\" fill=\"#f0f\"/></svg>";
        const std::string skyline = read_text(source_path("assets/art/backgrounds/bg_61_office_day.svg"));
        std::ofstream(folder_ / "art" / "cut.svg") << skyline.substr(0, skyline.size() / 2);
        const std::string track = read_text(source_path("assets/music/bgm_calm.ogg"));
        std::ofstream(folder_ / "cut.ogg", std::ios::binary) << track.substr(0, 30'000);
        std::ofstream(folder_ / "hiss.ogg") << "OggS and then nothing of any use";
        std::filesystem::copy_file(source_path("assets/sound/sfx_button.ogg"), folder_ / "click.ogg");
        // A stroke cut into dashes finer than the rasteriser can ever finish.
        std::ofstream(folder_ / "art" / "dashes.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"480\"><path d=\"M10 10 "
               "L790 470\" stroke=\"#000\" stroke-width=\"3\" stroke-dasharray=\"0.00001 0.00001\"/></svg>";
        ::mkfifo((folder_ / "art" / "fifo.svg").c_str(), 0644);
        std::filesystem::create_directory(folder_ / "art" / "folder.svg");
        // Tones in mono and at 48 kHz, which the game converts as it plays.
        std::filesystem::copy_file(source_path("tests/data/sound/tone_mono_22050.ogg"), folder_ / "mono.ogg");
        std::filesystem::copy_file(source_path("tests/data/sound/tone_loop_48000.ogg"), folder_ / "48k.ogg");
        // A sound SDL_mixer reads but the game's mix does not: a WAV file
        // of a hundred silent 16-bit samples in mono at 44.1 kHz.
        {
            std::ofstream wave(folder_ / "click.wav", std::ios::binary);
            const auto put = [&wave](std::uint32_t value, int bytes) {
                for (int index = 0; index < bytes; ++index) {
                    wave.put(static_cast<char>((value >> (8 * index)) & 0xff));
                }
            };
            wave << "RIFF";
            put(36 + 200, 4);
            wave << "WAVEfmt ";
            put(16, 4), put(1, 2), put(1, 2), put(44100, 4), put(88200, 4), put(2, 2), put(16, 2);
            wave << "data";
            put(200, 4);
            for (int sample = 0; sample < 100; ++sample) {
                put(0, 2);
            }
        }
        // A whole track where an effect belongs.
        std::filesystem::copy_file(source_path("assets/music/bgm_calm.ogg"), folder_ / "long.ogg");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::vector<ScriptFault> verify(const std::string& catalogue_text) {
        std::ofstream(folder_ / "catalogue.txt") << catalogue_text;
        std::vector<ScriptFault> faults;
        const AssetCatalogue catalogue = AssetCatalogue::load(folder_, faults);
        // Loading must add no fault of its own; otherwise the list returned would mix errors in
        // the catalogue's text with faults in the files. It is an EXPECT because an ASSERT cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(faults.empty());
        verify_assets(catalogue, faults);
        return faults;
    }

    std::filesystem::path folder_;
};

TEST_F(AssetVerifier, WhatIsFineReportsNothing) {
    EXPECT_TRUE(verify("background 51 art/square.svg\n"
                       "background 52 art/vast.svg\n"
                       "sprite spr_square 10 10 5 5 art/square.svg art/square.svg\n"
                       "effect sfx_click click.ogg\n"
                       "jingle bgm_click click.ogg\n"
                       "effect sfx_mono mono.ogg\n"
                       "music bgm_48k 48k.ogg\n"
                       "font font_dialogue 20 Lato\n")
                    .empty());
}

struct FaultCase {
    const char* name;
    const char* catalogue_line;
    // This and the file are looked for as parts of the reported text, so the rest of the wording
    // may change freely.
    const char* asset;
    const char* file;
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the parameter interface rather than TestWithParam, because the fixture already derives
// from Test and a second copy of that base would be ambiguous.
class AssetFault : public AssetVerifier, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AssetFault, IsReportedOnceWithItsAssetAndFile) {
    const std::vector<ScriptFault> faults = verify(std::string(GetParam().catalogue_line) + "\n");
    ASSERT_EQ(faults.size(), 1u);
    const std::string reported = faults.front().to_string();
    EXPECT_NE(reported.find(GetParam().asset), std::string::npos) << reported;
    EXPECT_NE(reported.find(GetParam().file), std::string::npos) << reported;
    // At the catalogue's line that lists the asset, where the writer mends it.
    EXPECT_TRUE(reported.starts_with((folder_ / "catalogue.txt").string() + ":1: ")) << reported;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AssetFault,
    ::testing::Values(
        FaultCase{"MissingPicture", "sprite spr_gone 10 10 0 0 art/gone.svg", "spr_gone", "art/gone.svg"},
        FaultCase{"PictureThatDoesNotDecode", "background 57 art/scrawl.svg", "background 57",
                  "art/scrawl.svg"},
        FaultCase{"BrokenSubImage", "sprite spr_two 10 10 0 0 art/square.svg art/scrawl.svg", "spr_two",
                  "art/scrawl.svg"},
        FaultCase{"PictureCutShort", "background 58 art/cut.svg", "background 58", "art/cut.svg"},
        FaultCase{"SpriteTooLargeToRasterise", "sprite spr_vast 3000 3000 0 0 art/square.svg", "spr_vast",
                  "catalogue.txt"},
        FaultCase{"PictureTheRasteriserCannotFinish", "background 59 art/dashes.svg", "background 59",
                  "art/dashes.svg"},
        FaultCase{"PictureThatIsAFifo", "background 60 art/fifo.svg", "it is a FIFO", "art/fifo.svg"},
        FaultCase{"PictureThatIsAFolder", "background 62 art/folder.svg", "it is a folder", "art/folder.svg"},
        FaultCase{"EffectTooLong", "effect sfx_long long.ogg", "longer than the 30 seconds", "long.ogg"},
        FaultCase{"MissingTrack", "music bgm_gone gone.ogg", "bgm_gone", "gone.ogg"},
        FaultCase{"TrackCutShort", "music bgm_cut cut.ogg", "bgm_cut", "cut.ogg"},
        FaultCase{"EffectCutShort", "effect sfx_cut cut.ogg", "sfx_cut", "cut.ogg"},
        FaultCase{"TrackThatDoesNotDecode", "music bgm_hiss hiss.ogg", "bgm_hiss", "hiss.ogg"},
        FaultCase{"EffectThatDoesNotDecode", "effect sfx_hiss hiss.ogg", "sfx_hiss", "hiss.ogg"},
        FaultCase{"EffectTheGameCannotPlay", "effect sfx_wave click.wav", "sfx_wave", "would not play it"},
        FaultCase{"TrackTheGameCannotPlay", "music bgm_wave click.wav", "bgm_wave", "click.wav"},
        FaultCase{"FontFamilyNotInstalled", "font font_dialogue 20 No Such Family At All", "font_dialogue",
                  "catalogue.txt"}),
    [](const ::testing::TestParamInfo<FaultCase>& test_case) { return std::string(test_case.param.name); });

TEST(GameAssets, TheGamesOwnCatalogueIsClean) {
    std::vector<ScriptFault> faults;
    verify_assets(real_catalogue(), faults);
    for (const ScriptFault& fault : faults) {
        // Adds a failure for each fault, so one run lists them all instead of only their number.
        ADD_FAILURE() << fault.to_string();
    }
}

TEST(FontLocator, FindsTheGamesFamiliesAndNoStandIns) {
    // The lower-case "lato" shows that the case of a family name does not matter. The families
    // must be installed where the test runs.
    for (const char* family : {"Lato", "lato", "Comfortaa", "Dancing Script"}) {
        const auto file = find_font_file(family);
        // Has to hold before the path is dereferenced below.
        ASSERT_TRUE(file) << family;
        EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << *file;
    }
    // An unknown or empty name gives no file rather than a substitute; the looser search on the
    // last line accepts a generic name such as sans-serif.
    EXPECT_FALSE(find_font_file("No Such Family At All"));
    EXPECT_FALSE(find_font_file(""));
    EXPECT_TRUE(find_any_font_file("sans-serif"));
}

}  // namespace
}  // namespace velune::testing
