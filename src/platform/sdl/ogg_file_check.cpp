/*
 * Feeds the bytes to libogg in chunks of up to 64 KiB, takes out the pages as they complete, and
 * judges the file at the end by the page count, skipped bytes, the last page's end-of-stream flag
 * and what stays in the buffer.
 */
#include "platform/sdl/ogg_file_check.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstring>

namespace velune {

std::optional<std::string> ogg_file_fault(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    long pages = 0;
    bool broken = false;
    bool last_page_ends_the_stream = false;
    constexpr long chunk = 65536;
    while (true) {
        char* buffer = ogg_sync_buffer(&sync, chunk);
        const std::size_t read = std::min<std::size_t>(bytes.size(), chunk);
        std::memcpy(buffer, bytes.data(), read);
        bytes.remove_prefix(read);
        ogg_sync_wrote(&sync, static_cast<long>(read));
        ogg_page page;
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
    // Bytes still buffered form no whole page, as when the file ends inside one. This is read
    // before the clear, which wipes the state.
    const bool bytes_left_over = sync.fill > sync.returned;
    ogg_sync_clear(&sync);
    // Checked first, because a file without pages can also have set broken.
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
