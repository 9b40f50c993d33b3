/*
 * Derives the places of a play's files from the place of the save and sets up storage for each.
 * The optional keeper is applied once, at construction; after that the accessors hand out the kept
 * storage where there is one and the plain file otherwise.
 */
#include "app/session_files.h"

#include <string>

#include "comforts/preferences.h"
#include "comforts/read_lines.h"
#include "comforts/resume_point.h"
#include "core/save_file.h"

namespace velune {

namespace {

// A file of the given name in the save's folder; nowhere without a save.
std::optional<std::filesystem::path> beside(const std::optional<std::filesystem::path>& save_file,
                                            std::string_view name) {
    return save_file ? std::optional(save_file->parent_path() / name) : std::nullopt;
}

// Without a file on disk, faults still need something to call it, so the bare name stands in.
std::string name_of(const FileSaveStorage& storage, std::string_view bare_name) {
    return storage.file() ? storage.file()->string() : std::string(bare_name);
}

}  // namespace

std::span<const std::string_view> kept_file_names() {
    // Static, so the span returned still points at live names after the call.
    static constexpr std::string_view names[] = {save_file_name, preferences_file_name, read_lines_file_name,
                                                 resume_file_name};
    return names;
}

SessionFiles::SessionFiles(std::optional<std::filesystem::path> save_file, const Keeper& keeper)
    : save_file_(save_file, is_a_save),
      preferences_file_(beside(save_file, preferences_file_name), is_a_preferences_file),
      read_lines_file_(beside(save_file, read_lines_file_name), is_a_read_lines_file),
      resume_file_(beside(save_file, resume_file_name), is_a_resume_file) {
    // An empty `Keeper` tests false. The keepers are given references to this object's own file
    // members, which are declared before the kept storages and so are destroyed after them.
    if (keeper) {
        kept_save_ = keeper(save_file_);
        kept_preferences_ = keeper(preferences_file_);
        kept_read_lines_ = keeper(read_lines_file_);
        kept_resume_ = keeper(resume_file_);
    }
}

std::string SessionFiles::preferences_name() const {
    return name_of(preferences_file_, preferences_file_name);
}

std::string SessionFiles::read_lines_name() const {
    return name_of(read_lines_file_, read_lines_file_name);
}

std::string SessionFiles::resume_point_name() const {
    return name_of(resume_file_, resume_file_name);
}

}  // namespace velune
