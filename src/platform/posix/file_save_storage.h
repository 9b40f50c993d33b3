// The save file on disk. A write goes to a temporary file in the same folder,
// is flushed and synced, and then renamed over the old file (and the folder
// synced), so a crash or a power cut leaves the old file or the new one, never
// half of either. Reads take at most a megabyte: nothing the game writes
// comes near that, and a larger file is not ours.
#pragma once

#include <filesystem>

#include "engine/services.h"

namespace velune {

class FileSaveStorage final : public SaveStorage {
  public:
    explicit FileSaveStorage(std::filesystem::path file);

    std::optional<std::string> read() override;
    bool write(const std::string& text) override;

    const std::filesystem::path& file() const { return file_; }
    static constexpr std::size_t largest_readable_file = 1 << 20;

  private:
    std::filesystem::path file_;
};

}  // namespace velune
