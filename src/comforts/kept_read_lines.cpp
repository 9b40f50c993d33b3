/*
 * Holds the set of read lines and limits how often it is written. Until load succeeds, keep does
 * nothing, so load must come first for anything to reach storage.
 */
#include "comforts/kept_read_lines.h"

#include <utility>

namespace velune {

KeptReadLines::KeptReadLines(const Runtime& runtime, SaveStorage* storage, std::string file_name)
    : runtime_(runtime), storage_(storage), file_name_(std::move(file_name)) {}

KeptReadLines::~KeptReadLines() {
    keep();
}

std::vector<ScriptFault> KeptReadLines::load() {
    if (storage_ == nullptr || loaded_) {
        return {};
    }
    const StoredText stored = storage_->read();
    if (stored.is_unreadable()) {
        // Never written over: what was read this run is kept in memory only.
        storage_ = nullptr;
        return {ScriptFault{file_name_, 0,
                            "cannot be read; every line counts as unread and it is left as it is"}};
    }
    loaded_ = true;
    return stored.is_present() ? lines_.take(stored.text, file_name_) : std::vector<ScriptFault>{};
}

bool KeptReadLines::read(const ReadKey& key) {
    if (!lines_.read(key)) {
        return false;
    }
    const bool first = !kept_tick_;
    unkept_ = true;
    // Kept at tick 1000, a new line at 1300 only waits, while one at 1600 writes both.
    if (first || runtime_.tick_count() >= *kept_tick_ + ticks_between_keeps) {
        keep();
    }
    return true;
}

void KeptReadLines::keep() {
    if (unkept_ && loaded_ && storage_ != nullptr) {
        // A failed write leaves unkept_ set, but the tick still moves on, spacing out the retries
        // too.
        unkept_ = !storage_->write(lines_.to_text());
        kept_tick_ = runtime_.tick_count();
    }
}

}  // namespace velune
