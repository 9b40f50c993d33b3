// The save file on disk. A write goes to a temporary file beside the file (or
// beside the file a symbolic link points to), is flushed and synced, and then
// renamed over the old file (and the folder synced), so a crash or a power cut
// leaves the old file or the new one, never half of either; temporary files
// that a killed run left behind are removed. Reads never block and take at
// most a megabyte of a regular file: nothing the game writes comes near that.
// A file that is there but cannot be read is reported once on stderr, with
// its name, and reads as unreadable, so that nothing is written over it.
// Without a place for the file at all, nothing is read or kept.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "engine/services.h"

namespace velune {

class FileSaveStorage final : public SaveStorage {
  public:
    explicit FileSaveStorage(std::optional<std::filesystem::path> file);

    StoredText read() override;
    bool write(const std::string& text) override;

    const std::optional<std::filesystem::path>& file() const { return file_; }
    static constexpr std::size_t largest_readable_file = 1 << 20;
    // Where the one message about an unreadable file goes (stderr unless told).
    void report_to(std::ostream& out) { report_ = &out; }

  private:
    void remove_stale_temporaries_once();
    StoredText unreadable(const std::string& reason);

    std::optional<std::filesystem::path> file_;
    std::ostream* report_;
    bool reported_ = false;
    bool swept_ = false;
};

}  // namespace velune
