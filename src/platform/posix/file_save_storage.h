// The save file on disk (and the game's other small files beside it). A write
// goes to a temporary file beside the file (or beside the file a symbolic
// link points to), is flushed and synced, and then renamed over the old file
// (and the folder synced), so a crash or a power cut leaves the old file or
// the new one, never half of either; temporary files that a killed run left
// behind are removed. Reads never block and take at most a megabyte of a
// regular file: nothing the game writes comes near that.
//
// Nothing but a regular file is ever replaced, and where the file is a link,
// only a file of the game's own (as `is_ours` tells) or none at all: what the
// link points at is looked at again at the moment of writing, so a file
// swapped for a link to a device or to someone else's file mid-run is left
// alone. The old file's permissions are kept. A file that cannot be read or
// written over is reported once on stderr, with its name, and is never
// written over. Without a place for the file at all, nothing is read or kept.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "engine/services.h"

namespace velune {

class FileSaveStorage final : public SaveStorage {
  public:
    // Tells a file of the game's own from any other; left out, every file counts.
    using Recogniser = std::function<bool(std::string_view text)>;

    explicit FileSaveStorage(std::optional<std::filesystem::path> file, Recogniser is_ours = {});

    StoredText read() override;
    bool write(const std::string& text) override;

    const std::optional<std::filesystem::path>& file() const { return file_; }
    static constexpr std::size_t largest_readable_file = 1 << 20;
    // Where the one message about a file left alone goes (stderr unless told).
    void report_to(std::ostream& out) { report_ = &out; }

  private:
    void remove_stale_temporaries_once();
    StoredText unreadable(const std::string& reason);
    bool refuse_to_write(const std::filesystem::path& target, const std::string& reason);
    // Why the file at `target`, reached through a link, may not be written
    // over; nothing when it may.
    std::optional<std::string> reason_to_leave(const std::filesystem::path& target,
                                               bool through_a_link) const;

    std::optional<std::filesystem::path> file_;
    Recogniser is_ours_;
    std::ostream* report_;
    bool reported_ = false;
    bool swept_ = false;
};

}  // namespace velune
