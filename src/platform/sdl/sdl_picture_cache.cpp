#include "platform/sdl/sdl_picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/asset_failure.h"
#include "platform/sdl/asset_file.h"
#include "platform/sdl/svg_work.h"

namespace velune {

SDL_Surface* rasterise_svg(const std::string& asset, const std::filesystem::path& file, int width,
                           int height) {
    const std::string source = read_asset_file(asset, file, largest_picture_file);
    // A file without an <svg> element is turned away here: SDL_image would
    // say the same, but keep a little of the failed picture for good.
    if (source.find("<svg") == std::string::npos) {
        throw AssetFailure(asset, file.string(),
                           "the picture does not decode: the file holds no <svg> element");
    }
    // SDL_image draws what it can of a file cut short; the game would show
    // half a picture. Every whole SVG ends by closing its <svg> element.
    const std::size_t last = source.find_last_not_of(" \t\r\n");
    if (last == std::string::npos || !std::string_view(source).substr(0, last + 1).ends_with("</svg>")) {
        throw AssetFailure(asset, file.string(),
                           "the picture is cut short: the file does not end with </svg>");
    }
    // The rasteriser's work has no bound of its own: a picture it could not
    // finish is turned away before it starts.
    if (const auto fault = svg_work_fault(source, width, height)) {
        throw AssetFailure(asset, file.string(), "the picture cannot be rasterised: " + *fault);
    }
    SDL_RWops* memory = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    SDL_Surface* surface = memory != nullptr ? IMG_LoadSizedSVG_RW(memory, width, height) : nullptr;
    if (memory != nullptr) {
        SDL_RWclose(memory);
    }
    if (surface == nullptr) {
        throw AssetFailure(asset, file.string(),
                           std::string("the picture does not decode: ") + IMG_GetError());
    }
    return surface;
}

PictureSize raster_size(double width, double height, int largest) {
    if (!std::isfinite(width) || width < 1) {
        width = 1;
    }
    if (!std::isfinite(height) || height < 1) {
        height = 1;
    }
    const double longest = std::max(width, height);
    if (longest > largest) {
        width *= largest / longest;
        height *= largest / longest;
    }
    return PictureSize{std::clamp(static_cast<int>(std::lround(width)), 1, largest),
                       std::clamp(static_cast<int>(std::lround(height)), 1, largest)};
}

std::string picture_key(const std::string& file, int width, int height) {
    return file + '@' + std::to_string(width) + 'x' + std::to_string(height);
}

SDL_Surface* rasterise_or_read_kept(const Rasteriser& rasteriser, const std::optional<PictureDiskCache>& disk,
                                    const std::string& asset, const std::filesystem::path& file, int width,
                                    int height) {
    if (!disk) {
        return rasteriser(asset, file, width, height);
    }
    if (SDL_Surface* kept = disk->find(file, width, height)) {
        return kept;
    }
    SDL_Surface* surface = rasteriser(asset, file, width, height);
    disk->keep(file, width, height, surface);
    return surface;
}

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path assets_folder)
    : renderer_(renderer), folder_(std::move(assets_folder)), rasteriser_(rasterise_svg) {
    SDL_RendererInfo info{};
    if (renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0) {
        // 0 stands for no limit of the renderer's own.
        for (const int limit : {info.max_texture_width, info.max_texture_height}) {
            if (limit > 0) {
                largest_side_ = std::min(largest_side_, limit);
            }
        }
    }
}

PictureCache::~PictureCache() {
    bool busy = false;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        busy = !shared_->under_way.empty();
        for (auto& [key, prepared] : shared_->prepared) {
            SDL_FreeSurface(prepared.surface);
        }
        shared_->prepared.clear();
        // Nothing more is prepared; what waits to be kept on the disk is
        // written before the worker ends.
        std::erase_if(shared_->jobs, [](const Job& job) { return job.to_keep == nullptr; });
    }
    shared_->work_changed.notify_all();
    if (worker_.joinable()) {
        // Ending never waits on a picture under way: a large one can take
        // minutes to rasterise.
        if (busy) {
            worker_.detach();
        } else {
            worker_.join();
        }
    }
    forget_all();
}

void PictureCache::prepare(const std::string& asset, const std::string& file, int width, int height) {
#if defined(__EMSCRIPTEN__)
    // The browser build has no threads: every picture is rasterised when it
    // is first drawn.
    (void)asset, (void)file, (void)width, (void)height;
    return;
#endif
    const PictureSize size = raster_size(width, height, largest_side_);
    width = size.width;
    height = size.height;
    const std::string key = picture_key(file, width, height);
    if (entries_.contains(key)) {
        return;
    }
    bool finished = false;
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->under_way.contains(key)) {
            return;
        }
        if (const auto done = shared_->prepared.find(key); done != shared_->prepared.end()) {
            // Made into its texture now, while the player reads, if it fits
            // beside the pictures held; a failure waits to be reported when
            // the picture is drawn.
            finished = !done->second.failure && pixels_held_ + std::int64_t{width} * height <= pixel_budget;
            if (!finished) {
                return;
            }
        } else {
            shared_->under_way.insert(key);
            shared_->jobs.push_back(Job{key, asset, folder_ / file, width, height, disk_, rasteriser_});
        }
    }
    if (finished) {
        ++uses_;
        try {
            hold(key, asset, file, take_prepared(key, asset, file), width, height);
        } catch (const AssetFailure&) {
            // No texture for it now: drawing it tries again, and says why.
        }
        return;
    }
    start_the_worker();
}

void PictureCache::start_the_worker() {
    if (!worker_.joinable()) {
        worker_ = std::thread([shared = shared_] { prepare_in_the_background(shared); });
    }
    shared_->work_changed.notify_all();
}

SDL_Surface* PictureCache::rasterise_here(const std::string& asset, const std::filesystem::path& file,
                                          int width, int height) {
#if defined(__EMSCRIPTEN__)
    return rasterise_or_read_kept(rasteriser_, disk_, asset, file, width, height);
#else
    if (!disk_) {
        return rasteriser_(asset, file, width, height);
    }
    if (SDL_Surface* kept = disk_->find(file, width, height)) {
        return kept;
    }
    SDL_Surface* surface = rasteriser_(asset, file, width, height);
    if (SDL_Surface* copy = SDL_DuplicateSurface(surface)) {
        {
            const std::lock_guard lock(shared_->mutex);
            shared_->jobs.push_back(
                Job{.file = file, .width = width, .height = height, .disk = disk_, .to_keep = copy});
        }
        start_the_worker();
    }
    return surface;
#endif
}

void PictureCache::prepare_in_the_background(const std::shared_ptr<WorkerShared>& shared) {
    std::unique_lock lock(shared->mutex);
    while (true) {
        shared->work_changed.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
        if (shared->stopping && shared->jobs.empty()) {
            // SDL keeps its error text per thread; this thread is not SDL's
            // own, so it lets go of it itself.
            SDL_TLSCleanup();
            return;
        }
        const Job job = shared->jobs.front();
        shared->jobs.pop_front();
        lock.unlock();
        if (job.to_keep != nullptr) {
            job.disk->keep(job.file, job.width, job.height, job.to_keep);
            SDL_FreeSurface(job.to_keep);
            lock.lock();
            continue;
        }
        Prepared prepared;
        try {
            prepared.surface =
                rasterise_or_read_kept(job.rasteriser, job.disk, job.asset, job.file, job.width, job.height);
            prepared.coverage = coverage_of(prepared.surface);
        } catch (const AssetFailure& failure) {
            prepared.failure = failure.reason();
        }
        lock.lock();
        shared->under_way.erase(job.key);
        if (shared->stopping) {
            // The cache has gone: nobody wants the picture any more.
            SDL_FreeSurface(prepared.surface);
        } else {
            shared->prepared[job.key] = std::move(prepared);
        }
        shared->work_changed.notify_all();
    }
}

PictureCache::Prepared PictureCache::take_prepared(const std::string& key, const std::string& asset,
                                                   const std::string& file) {
    std::unique_lock lock(shared_->mutex);
    shared_->work_changed.wait(lock, [&] { return !shared_->under_way.contains(key); });
    const auto found = shared_->prepared.find(key);
    if (found == shared_->prepared.end()) {
        return {};
    }
    Prepared prepared = std::move(found->second);
    shared_->prepared.erase(found);
    if (prepared.failure) {
        throw AssetFailure(asset, (folder_ / file).string(), *prepared.failure);
    }
    return prepared;
}

void PictureCache::forget_all() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.held.texture);
    }
    entries_.clear();
    pixels_held_ = 0;
}

const HeldPicture& PictureCache::picture(const std::string& asset, const std::string& file, int width,
                                         int height) {
    const PictureSize size = raster_size(width, height, largest_side_);
    width = size.width;
    height = size.height;
    const std::string key = picture_key(file, width, height);
    ++uses_;
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.last_use = uses_;
        return found->second.held;
    }
    Prepared prepared = take_prepared(key, asset, file);
    if (prepared.surface == nullptr) {
        prepared.surface = rasterise_here(asset, folder_ / file, width, height);
        prepared.coverage = coverage_of(prepared.surface);
    }
    return hold(key, asset, file, std::move(prepared), width, height);
}

const HeldPicture& PictureCache::hold(const std::string& key, const std::string& asset,
                                      const std::string& file, Prepared prepared, int width, int height) {
    SDL_Surface* surface = prepared.surface;
    HeldPicture held{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h,
                     std::move(prepared.coverage)};
    SDL_FreeSurface(surface);
    if (held.texture == nullptr) {
        throw AssetFailure(asset, (folder_ / file).string(),
                           std::string("the picture does not fit in a texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(held.texture, SDL_BLENDMODE_BLEND);
    // A sprite drawn scaled or turned is filtered smoothly, in the window and
    // in the pictures of a headless run alike.
    SDL_SetTextureScaleMode(held.texture, SDL_ScaleModeLinear);
    const std::int64_t pixels = std::int64_t{width} * height;
    const auto made = entries_.emplace(key, Entry{held, pixels, uses_}).first;
    pixels_held_ += pixels;
    // The picture just made is the newest, so it is never the one let go.
    while (pixels_held_ > pixel_budget && entries_.size() > 1) {
        let_go_of_the_oldest();
    }
    return made->second.held;
}

void PictureCache::let_go_of_the_oldest() {
    auto oldest = entries_.begin();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.last_use < oldest->second.last_use) {
            oldest = entry;
        }
    }
    SDL_DestroyTexture(oldest->second.held.texture);
    pixels_held_ -= oldest->second.pixels;
    entries_.erase(oldest);
}

}  // namespace velune
