// The files one play keeps: the save, and beside it the player's preferences,
// what they have read and where they left the story, named as the game names
// them in its faults. The
// window, the browser and a headless run each keep theirs through one of
// these, so that where the files lie is settled here alone.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/services.h"
#include "platform/posix/file_save_storage.h"

namespace velune {

// The names of every file a play keeps in the save's folder: the browser's
// page restores these from its storage, and nothing else. A file added to
// SessionFiles has its name here.
std::span<const std::string_view> kept_file_names();

class SessionFiles {
  public:
    // What stands between the game and one of the files (the browser's
    // page stores its folder after each write); without one, the game
    // writes the file itself.
    using Keeper = std::function<std::unique_ptr<SaveStorage>(SaveStorage& file)>;

    // `save_file` is where the save lies, nowhere when there is no place
    // for it: then nothing is read or kept, and the others live in memory.
    explicit SessionFiles(std::optional<std::filesystem::path> save_file, const Keeper& keeper = {});

    SaveStorage& save() { return kept(save_file_, kept_save_); }
    SaveStorage& preferences() { return kept(preferences_file_, kept_preferences_); }
    SaveStorage& read_lines() { return kept(read_lines_file_, kept_read_lines_); }
    SaveStorage& resume_point() { return kept(resume_file_, kept_resume_); }
    // How faults in the preferences, in what was read and in the resume
    // point name their file.
    std::string preferences_name() const;
    std::string read_lines_name() const;
    std::string resume_point_name() const;

  private:
    static SaveStorage& kept(FileSaveStorage& file, const std::unique_ptr<SaveStorage>& keeper) {
        return keeper ? *keeper : file;
    }

    FileSaveStorage save_file_;
    FileSaveStorage preferences_file_;
    FileSaveStorage read_lines_file_;
    FileSaveStorage resume_file_;
    std::unique_ptr<SaveStorage> kept_save_;
    std::unique_ptr<SaveStorage> kept_preferences_;
    std::unique_ptr<SaveStorage> kept_read_lines_;
    std::unique_ptr<SaveStorage> kept_resume_;
};

}  // namespace velune
