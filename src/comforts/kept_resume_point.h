// The resume point as it is kept in resume.ini beside the save file
// (comforts/resume_point.h): read once at the start, and written whole each
// time the story shows a line or a question, so that quitting, a reload or a
// phone putting the page away loses nothing; a chapter's end leaves it empty.
// While lines come faster than a player reads (skipping, or a jump to a
// frame) it is written at most twice a second, and at the game's end. A file
// that cannot be read, or says nothing usable, is named once and left unused
// (and never written over when it cannot be read). A write that fails goes
// unnoticed, as the save's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "comforts/resume_point.h"
#include "engine/runtime.h"
#include "engine/services.h"

namespace velune {

class KeptResumePoint {
  public:
    // `storage` may be left out: the point then lives only in memory.
    // `file_name` is how faults name the file.
    KeptResumePoint(const Runtime& runtime, SaveStorage* storage, std::string file_name)
        : runtime_(runtime), storage_(storage), file_name_(std::move(file_name)) {}
    // Writes what is not yet written.
    ~KeptResumePoint();
    KeptResumePoint(const KeptResumePoint&) = delete;
    KeptResumePoint& operator=(const KeptResumePoint&) = delete;

    // The point earlier runs left; faults name the file and line.
    std::vector<ScriptFault> load();
    // The point as it stands now.
    const std::optional<ResumePoint>& point() const { return point_; }
    // The story moved on: kept at once.
    void keep(const ResumePoint& point);
    // The chapter ended: nothing to resume.
    void clear();
    // Called once a tick: writes a point held back, once its time has come.
    void tick_done();
    // Writes a point held back now (the page is going out of sight).
    void flush();
    // The ticks to come before such a write (quiet_for_ever with none held back).
    std::int64_t quiet_ticks_ahead() const;

    static constexpr std::int64_t ticks_between_writes = 30;

    const std::string& file_name() const { return file_name_; }

  private:
    // Now, or once the last write is far enough back.
    void write_soon();
    void write();

    const Runtime& runtime_;
    SaveStorage* storage_;
    std::string file_name_;
    std::optional<ResumePoint> point_;
    bool unwritten_ = false;
    std::optional<std::int64_t> written_at_;
};

}  // namespace velune
