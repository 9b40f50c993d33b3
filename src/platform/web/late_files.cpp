/*
 * Downloads files into the page's file system with Emscripten's asynchronous wget, and says at
 * once whether a file is already there. A download, whether wanted now or ahead of time, starts in
 * fetch and ends in on_load or on_error. Both take the file off under_way_ and then let the ahead
 * queue start its next one.
 */
#include "platform/web/late_files.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <system_error>
#include <utility>

namespace velune {

namespace {

// Each fetch carries its file, relative to the data folder, to its answer.
struct Fetch {
    // The answer comes back through this pointer, so the LateFiles must outlive its fetches.
    LateFiles* files;
    std::string file;
};

}  // namespace

LateFiles::LateFiles(std::filesystem::path data_folder, std::string address,
                     std::function<void(const std::string& file)> arrived)
    : data_folder_(std::move(data_folder)), address_(std::move(address)), arrived_(std::move(arrived)) {}

bool LateFiles::here(const std::string& file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(data_folder_ / file, ignored);
}

bool LateFiles::here_or_fetch(const std::string& file) {
    if (here(file)) {
        return true;
    }
    fetch(file);
    return false;
}

// Replaces what was left of an earlier list; a download already running ahead goes on, and the new
// list waits for it.
void LateFiles::fetch_ahead(std::vector<std::string> files) {
    ahead_ = std::move(files);
    fetch_the_next_ahead();
}

void LateFiles::fetch_the_next_ahead() {
    // The end of any download leads here, a directly wanted one included, so the queue may still
    // have its own file running.
    if (!fetching_ahead_.empty()) {
        return;
    }
    while (!ahead_.empty()) {
        const std::string next = ahead_.front();
        ahead_.erase(ahead_.begin());
        if (!here(next) && !under_way_.contains(next)) {
            fetching_ahead_ = next;
            fetch(next);
            return;
        }
    }
}

void LateFiles::fetch(const std::string& file) {
    // A second request for a file under way joins the first instead of downloading it twice.
    if (!under_way_.insert(file).second) {
        return;
    }
    const std::filesystem::path path = data_folder_ / file;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::string url = address_ + "/" + file;
    // The Fetch is freed by whichever of the two callbacks answers.
    emscripten_async_wget2(url.c_str(), path.c_str(), "GET", "", new Fetch{this, file}, &LateFiles::on_load,
                           &LateFiles::on_error, nullptr);
}

void LateFiles::on_load(unsigned /*handle*/, void* fetch, const char* /*path*/) {
    const auto* done = static_cast<Fetch*>(fetch);
    LateFiles& files = *done->files;
    const std::string file = done->file;
    delete done;
    // Taken off before arrived_ runs, so a call from there back into this class finds the file
    // finished.
    files.under_way_.erase(file);
    if (file == files.fetching_ahead_) {
        files.fetching_ahead_.clear();
    }
    files.arrived_(file);
    files.fetch_the_next_ahead();
}

void LateFiles::on_error(unsigned /*handle*/, void* fetch, int status) {
    const auto* failed = static_cast<Fetch*>(fetch);
    LateFiles& files = *failed->files;
    const std::string file = failed->file;
    delete failed;
    std::cerr << "velune: " << file << " could not be fetched (" << status
              << "); it is tried again when next wanted\n";
    // Off the set, the file can be fetched again; it does not return to the ahead queue.
    files.under_way_.erase(file);
    if (file == files.fetching_ahead_) {
        files.fetching_ahead_.clear();
    }
    files.fetch_the_next_ahead();
}

}  // namespace velune
