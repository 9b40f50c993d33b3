/*
 * Feeds the file to libogg in chunks, notes what its pages look like, and once everything is read
 * turns the notes into the first fault that applies.
 */
#include "platform/sdl/ogg_file_check.h"

#include <ogg/ogg.h>

#include <cstdio>
#include <memory>

namespace velune {

std::optional<std::string> ogg_file_fault(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        return "the file cannot be read";
    }
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    long pages = 0;
    bool broken = false;
    bool last_page_ends_the_stream = false;
    constexpr long chunk = 65536;
    while (true) {
        char* buffer = ogg_sync_buffer(&sync, chunk);
        const std::size_t read = std::fread(buffer, 1, chunk, in.get());
        ogg_sync_wrote(&sync, static_cast<long>(read));
        ogg_page page;
        // Takes out every page the bytes so far complete; 0 asks for more bytes, and a page begun
        // in this chunk waits for the next.
        for (int found = ogg_sync_pageout(&sync, &page); found != 0; found = ogg_sync_pageout(&sync, &page)) {
            if (found < 0) {
                broken = true;  // bytes skipped: a damaged page, or no page at all
                continue;
            }
            ++pages;
            last_page_ends_the_stream = ogg_page_eos(&page) != 0;
        }
        if (read == 0) {
            break;
        }
    }
    // Read before ogg_sync_clear wipes the counts: bytes past `returned` belong to a page that was
    // never completed.
    const bool bytes_left_over = sync.fill > sync.returned;
    const bool read_error = std::ferror(in.get()) != 0;
    ogg_sync_clear(&sync);
    if (read_error) {
        return "the file cannot be read to its end";
    }
    // Comes before the test for broken pages, because a file of another kind also has bytes
    // skipped.
    if (pages == 0) {
        return "the file holds no Ogg pages";
    }
    if (broken) {
        return "the file is damaged: some of its pages are broken";
    }
    if (!last_page_ends_the_stream || bytes_left_over) {
        return "the file is cut short: its last page does not end the stream";
    }
    return std::nullopt;
}

}  // namespace velune
