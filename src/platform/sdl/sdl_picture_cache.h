// The pictures of the game as textures. Every picture is an SVG, rasterised
// with SDL_image at the size it is drawn in output pixels, when it is first
// drawn; a new output scale rasterises it anew, so pictures stay sharp on a
// large window. The least recently drawn pictures are let go once the cache
// holds more pixels than its budget.
//
// A large picture takes a fifth of a second to rasterise, too long for one
// tick, so pictures that will be wanted soon (the chapter's next backgrounds)
// can be prepared ahead on a worker thread while the player reads, which also
// works out what its pixels are like; the texture itself is still made on
// the game's thread when first drawn. The
// browser build has no threads and prepares nothing ahead.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/sdl/picture_coverage.h"
#include "platform/sdl/picture_disk_cache.h"

namespace velune {

// No picture is rasterised larger than this on a side, nor larger than the
// renderer's largest texture: past 2^31 bytes of pixels SDL_image's SVG
// rasteriser overflows. A picture wanted larger is rasterised at the largest
// size of the same shape and drawn stretched.
inline constexpr int largest_picture_side = 16384;

struct PictureSize {
    int width = 1;
    int height = 1;
};

// The size a picture wanted at width x height pixels is rasterised at: the
// same, rounded, but at least one pixel and at most `largest` on a side (both
// sides shrunk alike); a size that is not a finite number counts as one pixel.
PictureSize raster_size(double width, double height, int largest = largest_picture_side);

// A picture as a texture of width x height pixels, with what its pixels are
// like.
struct HeldPicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    PictureCoverage coverage;
};

// How a picture's pixels are made from its file, at width x height.
using Rasteriser = std::function<SDL_Surface*(const std::string& asset, const std::filesystem::path& file,
                                              int width, int height)>;

class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, std::filesystem::path assets_folder);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture of the picture in `file` (relative to the assets folder) at
    // width x height output pixels. Throws an AssetFailure naming `asset` and
    // the file when the picture does not decode.
    SDL_Texture* texture(const std::string& asset, const std::string& file, int width, int height) {
        return picture(asset, file, width, height).texture;
    }
    // The same, with what the picture's pixels are like. The reference holds
    // until the next call.
    const HeldPicture& picture(const std::string& asset, const std::string& file, int width, int height);

    // Starts rasterising the picture at that size on the worker thread, unless
    // it is held or under way already; once the worker has it, the next call
    // makes its texture, so that drawing it finds it held. A failure is
    // reported when the picture is drawn.
    void prepare(const std::string& asset, const std::string& file, int width, int height);

    // Keeps every picture rasterised in the folder on disk too and looks for
    // it there before rasterising it; called before any picture is asked for.
    void keep_on_disk(std::filesystem::path folder) { disk_.emplace(std::move(folder)); }
    // Makes the pictures with `rasteriser` in place of the SVG rasteriser (a
    // test stands in one that it holds up); called before any is asked for.
    void rasterise_with(Rasteriser rasteriser) { rasteriser_ = std::move(rasteriser); }

    // Lets go of every texture, as when the output's scale has changed and
    // every picture is wanted at a new size.
    void forget_all();

    std::int64_t pixels_held() const { return pixels_held_; }
    // The largest side of a picture here: the renderer's largest texture.
    int largest_side() const { return largest_side_; }
    static constexpr std::int64_t pixel_budget = 32'000'000;

  private:
    struct Entry {
        HeldPicture held;
        std::int64_t pixels = 0;
        std::uint64_t last_use = 0;
    };
    struct Job {
        std::string key;
        std::string asset;
        std::filesystem::path file;
        int width = 0;
        int height = 0;
        std::optional<PictureDiskCache> disk;
        Rasteriser rasteriser;
        // A picture rasterised on the game's thread, to be kept on the disk
        // here rather than there: this job only writes it, and frees it.
        SDL_Surface* to_keep = nullptr;
    };
    // A picture's pixels and what they are like, both worked out on the
    // worker when it was prepared there.
    struct Prepared {
        SDL_Surface* surface = nullptr;
        PictureCoverage coverage;
        std::optional<std::string> failure;  // what the rasterising threw
    };
    // What the game's thread and the worker share. The worker holds it too,
    // so that when the game ends in the middle of a long picture the cache
    // can go without waiting: the worker finishes alone and lets go of it.
    struct WorkerShared {
        std::mutex mutex;
        std::condition_variable work_changed;
        std::deque<Job> jobs;
        std::set<std::string> under_way;
        std::map<std::string, Prepared> prepared;
        bool stopping = false;
    };
    void let_go_of_the_oldest();
    // The picture rasterised on the game's thread, or read back from the
    // disk; one rasterised is written to the disk on the worker, so that
    // drawing it never waits on the writing.
    SDL_Surface* rasterise_here(const std::string& asset, const std::filesystem::path& file, int width,
                                int height);
    void start_the_worker();
    static void prepare_in_the_background(const std::shared_ptr<WorkerShared>& shared);
    // The picture prepared for `key`, waiting for it if it is under way; no
    // surface when it was never asked for. Throws what rasterising threw.
    Prepared take_prepared(const std::string& key, const std::string& asset, const std::string& file);
    // Makes the picture's texture and holds it as the newest used, letting
    // go of the oldest beyond the budget. Throws when no texture can be made.
    const HeldPicture& hold(const std::string& key, const std::string& asset, const std::string& file,
                            Prepared prepared, int width, int height);

    SDL_Renderer* renderer_;
    int largest_side_ = largest_picture_side;
    std::filesystem::path folder_;
    std::optional<PictureDiskCache> disk_;
    Rasteriser rasteriser_;
    std::map<std::string, Entry> entries_;
    std::int64_t pixels_held_ = 0;
    std::uint64_t uses_ = 0;

    std::shared_ptr<WorkerShared> shared_ = std::make_shared<WorkerShared>();
    std::thread worker_;
};

// Rasterises an SVG file to a surface of width x height pixels (0 x 0: its
// own size). Throws an AssetFailure naming the asset and the file.
SDL_Surface* rasterise_svg(const std::string& asset, const std::filesystem::path& file, int width,
                           int height);
// The same, read back from `disk` when an earlier run kept it there, and kept
// there when it was rasterised.
SDL_Surface* rasterise_or_read_kept(const Rasteriser& rasteriser, const std::optional<PictureDiskCache>& disk,
                                    const std::string& asset, const std::filesystem::path& file, int width,
                                    int height);
std::string picture_key(const std::string& file, int width, int height);

}  // namespace velune
