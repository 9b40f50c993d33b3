/*
 * Holds one optional resume point and spaces out its writes. Changes go through write_soon, which
 * writes at once or marks the point as held back; tick_done or flush then writes whatever point is
 * current, so intermediate ones are skipped.
 */
#include "comforts/kept_resume_point.h"

#include <algorithm>

namespace velune {

std::vector<ScriptFault> KeptResumePoint::load() {
    if (storage_ == nullptr) {
        return {};
    }
    const StoredText stored = storage_->read();
    if (stored.is_unreadable()) {
        storage_ = nullptr;  // never written over
        return {ScriptFault{file_name_, 0,
                            "cannot be read; the story cannot resume from it and it is left as it is"}};
    }
    if (!stored.is_present()) {
        return {};
    }
    ResumePointRead read = read_resume_point(stored.text, file_name_);
    point_ = read.point;
    if (!read.faults.empty()) {
        read.faults.push_back(ScriptFault{file_name_, 0, "the story cannot resume from it"});
    }
    return std::move(read.faults);
}

KeptResumePoint::~KeptResumePoint() {
    flush();
}

void KeptResumePoint::flush() {
    if (unwritten_) {
        write();
    }
}

void KeptResumePoint::keep(const ResumePoint& point) {
    if (point_ != point) {
        point_ = point;
        write_soon();
    }
}

void KeptResumePoint::clear() {
    if (point_) {
        point_.reset();
        write_soon();
    }
}

void KeptResumePoint::tick_done() {
    // written_at_ can be read here because unwritten_ is set only after an earlier write.
    if (unwritten_ && runtime_.tick_count() >= *written_at_ + ticks_between_writes) {
        write();
    }
}

std::int64_t KeptResumePoint::quiet_ticks_ahead() const {
    if (!unwritten_) {
        // Written at tick 100 with the count now 110, the result is 130 - 111 = 19 quiet ticks.
        return quiet_for_ever;
    }
    // The tick that writes it is the first whose count reaches the time.
    return std::max<std::int64_t>(0, *written_at_ + ticks_between_writes - (runtime_.tick_count() + 1));
}

void KeptResumePoint::write_soon() {
    if (written_at_ && runtime_.tick_count() < *written_at_ + ticks_between_writes) {
        unwritten_ = true;
    } else {
        write();
    }
}

void KeptResumePoint::write() {
    // Cleared whatever the outcome, so a failed write waits for the next change of point.
    unwritten_ = false;
    written_at_ = runtime_.tick_count();
    if (storage_ != nullptr) {
        storage_->write(write_resume_point(point_));
    }
}

}  // namespace velune
