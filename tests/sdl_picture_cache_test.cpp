// Pictures prepared ahead on the worker thread: the texture drawn later is the
// prepared one at the asked size, and a picture that fails while prepared
// still stops the game with its asset and file named when it is drawn.
// Pictures kept on disk: they read back pixel for pixel, only for the same
// file and size; a damaged entry, one of another size than the rasteriser
// made, or one the game did not keep for that size, is ignored and written
// afresh, and one that is no regular file (a FIFO, a folder, a
// device) is ignored, never waited on, and left as it is.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cmath>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <SDL_image.h>

#include "headless_game.h"
#include "platform/sdl/asset_failure.h"
#include "platform/sdl/kept_picture.h"
#include "platform/sdl/picture_disk_cache.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_picture_cache.h"

namespace velune::testing {
namespace {

// Checks how pictures travel from an SVG file to a texture: rasterised on a worker after
// prepare(), handed out by texture(), and read from or written to a disk cache when one is set.
// Each fixture test gets its own SDL start, software renderer and scratch folder with one good and
// one unreadable picture. Tests with a PictureCache keep it local, so it goes before TearDown
// destroys the renderer its textures belong to. The remaining tests need no renderer: they check
// the choice of cache folder, the backgrounds a script will need next, and the limits on raster
// sizes.
class PreparedPictures : public ::testing::Test {
  protected:
    // A failed ASSERT here skips the test body but not TearDown, which is why the pointers start
    // out null.
    void SetUp() override {
        std::string error;
        libraries_ = SdlLibraries::start(0, error);
        ASSERT_TRUE(libraries_) << error;
        // The software renderer draws into this surface, so no window is needed. The surface must
        // outlive the renderer.
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        // The process id keeps test processes running side by side out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() / ("velune_prepared_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before a test reads it.
        std::ofstream(folder_ / "square.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
               "height=\"10\" fill=\"#f0f\"/></svg>";
        std::ofstream(folder_ / "scrawl.svg") << "this is no picture";
    }
    // The renderer goes first because it still refers to the surface. SDL_FreeSurface accepts the
    // null left by a SetUp that stopped early.
    void TearDown() override {
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        SDL_FreeSurface(target_);
        std::filesystem::remove_all(folder_);
    }

    // Released with the fixture object, after TearDown, so SDL is still running while the renderer
    // and surface are freed.
    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::filesystem::path folder_;
};

TEST_F(PreparedPictures, DrawTheTexturePreparedAhead) {
    PictureCache cache(renderer_, folder_);
    cache.prepare("spr_square", "square.svg", 40, 40);
    cache.prepare("spr_square", "square.svg", 40, 40);
    // Asked for without any wait, so the result must be the same whether or not the worker has
    // finished by now.
    SDL_Texture* texture = cache.texture("spr_square", "square.svg", 40, 40);
    ASSERT_NE(texture, nullptr);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 40);
    // 40 x 40 = 1600: two requests for the same picture and size count once, not as 3200.
    EXPECT_EQ(cache.pixels_held(), 1600);
    // Held already: preparing it again does nothing, drawing it finds it.
    cache.prepare("spr_square", "square.svg", 40, 40);
    EXPECT_EQ(cache.texture("spr_square", "square.svg", 40, 40), texture);
}

// Once the worker has rasterised a picture, preparing it again (after the
// next frame) makes its texture, so that the press that shows it only draws.
TEST_F(PreparedPictures, ThePreparedPictureIsHeldAsATextureBeforeItIsDrawn) {
    PictureCache cache(renderer_, folder_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // One call cannot be enough: the first hands the picture to the worker, and a later one turns
    // the finished pixels into a texture. The deadline turns a picture that never arrives into a
    // failed expectation instead of an endless loop.
    while (cache.pixels_held() == 0 && std::chrono::steady_clock::now() < deadline) {
        cache.prepare("spr_square", "square.svg", 40, 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // 40 x 30 = 1200, reached without a single call to texture().
    EXPECT_EQ(cache.pixels_held(), 1200);
}

TEST_F(PreparedPictures, AFailureWhilePreparedIsReportedWhenDrawn) {
    PictureCache cache(renderer_, folder_);
    // Prepared again and again after the worker has failed, it still waits
    // to be drawn to say so.
    for (int frame = 0; frame < 50; ++frame) {
        // These calls stand outside the try block, so a prepare() that threw the worker's failure
        // itself would fail the test. Fifty rounds of at least 1 ms give the worker time to fail
        // in between.
        cache.prepare("spr_scrawl", "scrawl.svg", 10, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    try {
        cache.texture("spr_scrawl", "scrawl.svg", 10, 10);
        FAIL() << "a picture that does not decode was drawn";
    } catch (const AssetFailure& failure) {
        EXPECT_EQ(failure.asset(), "spr_scrawl");
        // The failure carries the full path, not the bare file name that was passed in.
        EXPECT_EQ(failure.file(), (folder_ / "scrawl.svg").string());
    }
}

// The one entry the disk cache holds in the folder.
std::filesystem::path only_entry(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        entries.push_back(file.path());
    }
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. The next line therefore has to cope with an empty folder.
    EXPECT_EQ(entries.size(), 1U);
    return entries.empty() ? folder / "none" : entries.front();
}

// A file that cannot be opened gives an empty string, so callers must rule that out before using
// the result as a reference.
std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool same_pixels(SDL_Surface* one, SDL_Surface* other) {
    if (one->w != other->w || one->h != other->h || one->format->format != other->format->format) {
        return false;
    }
    // Rows are compared without the padding that pitch may add at their end, since those bytes are
    // not part of the picture. At four bytes a pixel, a row 33 wide compares 132 bytes.
    const int row_bytes = one->w * one->format->BytesPerPixel;
    for (int row = 0; row < one->h; ++row) {
        if (std::memcmp(static_cast<const char*>(one->pixels) + row * one->pitch,
                        static_cast<const char*>(other->pixels) + row * other->pitch, row_bytes) != 0) {
            return false;
        }
    }
    return true;
}

TEST_F(PreparedPictures, APictureKeptOnDiskReadsBackPixelForPixel) {
    const PictureDiskCache disk(folder_ / "cache");
    const auto svg = folder_ / "square.svg";
    EXPECT_EQ(disk.find(svg, 33, 21), nullptr);
    // Surfaces from rasterise_svg() and from find() both belong to the caller, so the test frees
    // each of them.
    SDL_Surface* rasterised = rasterise_svg("spr_square", svg, 33, 21);
    disk.keep(svg, 33, 21, rasterised);
    SDL_Surface* kept = disk.find(svg, 33, 21);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(same_pixels(kept, rasterised));
    // Another size, or the picture changed since, is not what was kept.
    EXPECT_EQ(disk.find(svg, 34, 21), nullptr);
    // The extra newline leaves the drawing as it was but changes the file, so an entry matched by
    // path and size alone would still be found.
    std::ofstream(svg, std::ios::app) << "\n";
    EXPECT_EQ(disk.find(svg, 33, 21), nullptr);
    SDL_FreeSurface(kept);
    SDL_FreeSurface(rasterised);
}

// Draws the square at 40 x 40 with a cache that keeps its pictures in the
// folder, and lets the cache go, so that its entry is written there; the
// size the square's texture has.
std::pair<int, int> draw_the_square_keeping_it(SDL_Renderer* renderer, const std::filesystem::path& folder,
                                               const std::filesystem::path& cache_folder) {
    PictureCache cache(renderer, folder);
    cache.keep_on_disk(cache_folder);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(cache.texture("spr_square", "square.svg", 40, 40), nullptr, nullptr, &width, &height);
    return {width, height};
}

TEST_F(PreparedPictures, ADamagedEntryOnDiskIsIgnoredAndWrittenAfresh) {
    const auto cache_folder = folder_ / "cache";
    draw_the_square_keeping_it(renderer_, folder_, cache_folder);
    const auto entry = only_entry(cache_folder);
    const std::string whole = bytes_of(entry);
    ASSERT_FALSE(whole.empty());
    const struct {
        const char* what;
        std::string bytes;
    } damages[] = {
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"not a picture", "this is no picture"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << damage.bytes;
        {
            PictureCache cache(renderer_, folder_);
            cache.keep_on_disk(cache_folder);
            int width = 0;
            int height = 0;
            SDL_QueryTexture(cache.texture("spr_square", "square.svg", 40, 40), nullptr, nullptr, &width,
                             &height);
            EXPECT_EQ(width, 40);
            EXPECT_EQ(height, 40);
        }
        // Written afresh on the cache's worker, at the latest as the cache goes.
        EXPECT_EQ(bytes_of(only_entry(cache_folder)), whole);
    }
}

// What may stand where an entry is looked for.
struct HostileEntry {
    const char* name;
    std::function<void(const std::filesystem::path& entry)> make;
    bool rewritten;  // else it is left as it is
};

void PrintTo(const HostileEntry& entry, std::ostream* out) {
    *out << entry.name;
}

// A picture of width x height saved as a PNG at `file`.
void save_png(const std::filesystem::path& file, int width, int height, Uint32 colour) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, colour);
    IMG_SavePNG(picture, file.c_str());
    SDL_FreeSurface(picture);
}

const HostileEntry hostile_entries[] = {
    {"a_fifo", [](const std::filesystem::path& entry) { ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0); },
     false},
    {"a_folder", [](const std::filesystem::path& entry) { std::filesystem::create_directory(entry); }, false},
    {"a_device",
     [](const std::filesystem::path& entry) {
         if (::mknod(entry.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
             ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
         }
     },
     false},
    {"one_magenta_pixel", [](const std::filesystem::path& entry) { save_png(entry, 1, 1, 0xffff00ff); },
     true},
    {"far_larger", [](const std::filesystem::path& entry) { save_png(entry, 4000, 4000, 0xffff00ff); }, true},
    {"two_pixels_short", [](const std::filesystem::path& entry) { save_png(entry, 38, 38, 0xffff00ff); },
     true},
    // As wide as asked, and within the height asked.
    {"one_row", [](const std::filesystem::path& entry) { save_png(entry, 40, 1, 0xffff00ff); }, true},
    {"one_row_short", [](const std::filesystem::path& entry) { save_png(entry, 40, 39, 0xffff00ff); }, true},
    // Of the size asked, but not made by the game.
    {"made_elsewhere", [](const std::filesystem::path& entry) { save_png(entry, 40, 40, 0xff00ff00); }, true},
    // Kept by the game for another size, one the square fills as it would 40 x 40.
    {"kept_for_another_size",
     [](const std::filesystem::path& entry) {
         SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
         SDL_FillRect(picture, nullptr, 0xff00ff00);
         std::ofstream(entry, std::ios::binary) << kept_picture_bytes(picture, 40, 41);
         SDL_FreeSurface(picture);
     },
     true},
};

class HostileDiskEntry : public PreparedPictures, public ::testing::WithParamInterface<HostileEntry> {};

std::string kind_of(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return "nothing";
    }
    return S_ISREG(status.st_mode) ? "a file" : S_ISDIR(status.st_mode) ? "a folder" : "something else";
}

TEST_P(HostileDiskEntry, IsIgnoredAndThePictureRasterisedAtItsSize) {
    const auto cache_folder = folder_ / "cache";
    draw_the_square_keeping_it(renderer_, folder_, cache_folder);
    const auto entry = only_entry(cache_folder);
    const std::string whole = bytes_of(entry);
    std::filesystem::remove(entry);
    GetParam().make(entry);
    const std::string standing = kind_of(entry);

    // Written afresh on the cache's worker, at the latest as the cache goes.
    EXPECT_EQ(draw_the_square_keeping_it(renderer_, folder_, cache_folder), std::pair(40, 40));
    if (GetParam().rewritten) {
        EXPECT_EQ(bytes_of(entry), whole);
    } else {
        EXPECT_EQ(kind_of(entry), standing) << "it was replaced";
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, HostileDiskEntry, ::testing::ValuesIn(hostile_entries),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(PreparedPictures, TrimmingLetsGoOfTheOldestEntriesAndOfWhatAKilledWriterLeft) {
    const auto cache_folder = folder_ / "cache";
    const PictureDiskCache disk(cache_folder);
    const auto svg = folder_ / "square.svg";
    SDL_Surface* rasterised = rasterise_svg("spr_square", svg, 10, 10);
    disk.keep(svg, 10, 10, rasterised);
    const auto oldest = only_entry(cache_folder);
    std::filesystem::last_write_time(oldest,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    SDL_Surface* larger = rasterise_svg("spr_square", svg, 20, 20);
    disk.keep(svg, 20, 20, larger);
    SDL_FreeSurface(larger);
    std::uintmax_t both_bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(cache_folder)) {
        both_bytes += file.file_size();
    }
    const auto left = cache_folder / "0123456789abcdef.png.tmp-1-0";
    std::ofstream(left) << "half a picture";
    const auto writing = cache_folder / "0123456789abcdef.png.tmp-2-0";
    std::ofstream(writing) << "half a picture";
    std::filesystem::last_write_time(left,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Room for the newest entry only.
    disk.trim(both_bytes - std::filesystem::file_size(oldest));
    EXPECT_FALSE(std::filesystem::exists(oldest));
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(writing));
    SDL_Surface* newest = disk.find(svg, 20, 20);
    EXPECT_NE(newest, nullptr);
    SDL_FreeSurface(newest);
    SDL_FreeSurface(rasterised);
}

TEST(PictureDiskCacheFolder, IsTheAbsoluteXdgCacheFolderOrNone) {
    // An absolute first path wins and gets no ".cache". Unset, empty and relative ones are treated
    // alike and fall back to the home folder, which must be absolute too, or there is no cache
    // folder.
    const struct {
        const char* xdg_cache_home;
        const char* home;
        std::optional<std::filesystem::path> folder;
    } cases[] = {
        {"/var/cache/me", "/home/me", "/var/cache/me/Tolvary/Velune/pictures"},
        {nullptr, "/home/me", "/home/me/.cache/Tolvary/Velune/pictures"},
        {"", "/home/me", "/home/me/.cache/Tolvary/Velune/pictures"},
        {"cache", "/home/me", "/home/me/.cache/Tolvary/Velune/pictures"},
        {"", "", std::nullopt},
        {"cache", "home", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& place : cases) {
        EXPECT_EQ(picture_disk_cache_folder(place.xdg_cache_home, place.home), place.folder)
            << (place.xdg_cache_home ? place.xdg_cache_home : "(unset)") << ", "
            << (place.home ? place.home : "(unset)");
    }
}

TEST(UpcomingBackgrounds, AreTheNextCuesOfEveryBranch) {
    const ChapterScript script = script_from_file("tests/data/scripts/branching.txt");
    // The vectors are compared in order. Fewer than two may come back: one from position 5, none
    // from 7.
    EXPECT_EQ(script.upcoming_backgrounds(0, 2), (std::vector<int>{61, 67}));
    EXPECT_EQ(script.upcoming_backgrounds(1, 2), (std::vector<int>{67, end_picture}));
    EXPECT_EQ(script.upcoming_backgrounds(5, 2), (std::vector<int>{end_picture}));
    EXPECT_TRUE(script.upcoming_backgrounds(7, 2).empty());
}

// The game ends while a large picture is still being prepared (a vast SVG
// can take minutes): the cache goes at once, and the worker finishes alone.
// The picture under way is one that the test holds up until the cache has
// gone, so the order of the two is the test's, whatever the machine's load.
TEST_F(PreparedPictures, GoingAwayNeverWaitsOnAPictureUnderWay) {
    // Shared with the worker, which may outlive this test by a moment.
    struct HeldUp {
        std::promise<void> started;
        std::promise<void> released;
        std::shared_future<void> release = released.get_future().share();
        std::atomic<bool> finished{false};
    };
    const auto held_up = std::make_shared<HeldUp>();
    std::future<void> started = held_up->started.get_future();
    auto cache = std::make_unique<PictureCache>(renderer_, source_path("assets/art/backgrounds"));
    cache->rasterise_with([held_up](const std::string&, const std::filesystem::path&, int width, int height) {
        held_up->started.set_value();
        held_up->release.wait();
        held_up->finished = true;
        return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    });
    cache->prepare("background 61", "bg_61_office_day.svg", 64, 48);
    started.wait();

    std::future<void> going = std::async(std::launch::async, [&cache] { cache.reset(); });
    // Far longer than letting go of a cache ever takes; a cache that waits
    // for its worker never gets there, as the picture is held up.
    const bool gone = going.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    const bool worker_was_busy = !held_up->finished;
    held_up->released.set_value();
    going.wait();
    EXPECT_TRUE(gone) << "the cache waited for the picture under way";
    EXPECT_TRUE(worker_was_busy);
}

// The sizes are doubles so that cases can lie outside the range of int. The name becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct RasterSizeCase {
    const char* name;
    double width;
    double height;
    int expected_width;
    int expected_height;
};

class RasterSize : public ::testing::TestWithParam<RasterSizeCase> {};

// No picture is ever asked of the rasteriser beyond the largest side, and
// none of no size at all.
TEST_P(RasterSize, StaysWithinTheLargestPicture) {
    const PictureSize size = raster_size(GetParam().width, GetParam().height, 16384);
    EXPECT_EQ(size.width, GetParam().expected_width);
    EXPECT_EQ(size.height, GetParam().expected_height);
}

// Too large a picture shrinks by one factor for both sides: 32000 x 19200 is scaled by 16384 /
// 32000 = 0.512, and 9830.4 rounds to 9830. A side that is not finite becomes 1, not the largest
// size, unless it is merely huge like 1e300.
INSTANTIATE_TEST_SUITE_P(Sizes, RasterSize,
                         ::testing::Values(RasterSizeCase{"ordinary", 1600, 960, 1600, 960},
                                           RasterSizeCase{"rounded", 99.5, 10.4, 100, 10},
                                           RasterSizeCase{"vast_square", 30000, 30000, 16384, 16384},
                                           RasterSizeCase{"vast_window", 32000, 19200, 16384, 9830},
                                           RasterSizeCase{"far_too_tall", 10, 1e300, 1, 16384},
                                           RasterSizeCase{"not_a_number", std::nan(""), 50, 1, 50},
                                           RasterSizeCase{"infinite", INFINITY, INFINITY, 1, 1},
                                           RasterSizeCase{"negative_and_zero", -2147483649.0, 0, 1, 1},
                                           RasterSizeCase{"below_a_pixel", 0.2, 0.3, 1, 1}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace velune::testing
