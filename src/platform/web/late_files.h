// The music the page fetches after it has started, so that the first frame
// waits only for what it shows: each track when the game first wants it,
// before anything else, and one at a time ahead of time in the order the
// story first plays them, so that a cue seldom waits. A file is fetched from
// the page's own address (assets/music/NAME.ogg beside index.html) into the
// game's data folder, whole or not at all; a fetch that fails is tried again
// when the file is next wanted.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.h"

namespace velune {

class LateFiles final : public LateSoundFiles {
  public:
    // `data_folder` is the catalogue's folder in the page's file system,
    // `address` the same folder as the page names it; `arrived` hears of
    // each file once it is whole in its place.
    LateFiles(std::filesystem::path data_folder, std::string address,
              std::function<void(const std::string& file)> arrived);
    LateFiles(const LateFiles&) = delete;
    LateFiles& operator=(const LateFiles&) = delete;

    bool here_or_fetch(const std::string& file) override;
    // Fetches these, one at a time in this order, beside what is wanted now.
    void fetch_ahead(std::vector<std::string> files);

  private:
    bool here(const std::string& file) const;
    void fetch(const std::string& file);
    void fetch_the_next_ahead();
    static void on_load(unsigned handle, void* self, const char* path);
    static void on_error(unsigned handle, void* self, int status);

    std::filesystem::path data_folder_;
    std::string address_;
    std::function<void(const std::string&)> arrived_;
    std::set<std::string> under_way_;
    std::vector<std::string> ahead_;
    std::string fetching_ahead_;  // the one file fetched ahead now, if any
};

}  // namespace velune
