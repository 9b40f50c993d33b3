/*
 * Reads the save file and replaces it in one step. Both read and write first sweep away temporary
 * files left by processes that have ended, once per object. write then follows symbolic links to
 * the real target, fills a temporary file beside it, syncs it and renames it into place. read
 * turns the outcome of the bounded file reader into present, absent or unreadable text. Without a
 * file path, read reports absent and write returns false.
 */
#include "platform/posix/file_save_storage.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/outside_file.h"
#include "engine/parse_number.h"

namespace velune {

namespace {

bool write_all(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than it is given, so each round goes on from the count
        // already written.
        const ssize_t result = ::write(descriptor, text.data() + written, text.size() - written);
        if (result < 0) {
            // A signal interrupted the call before anything was written, so the same piece is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

void sync_folder(const std::filesystem::path& folder) {
    // Syncing the folder makes the rename itself last through a power cut. A failure is ignored,
    // since the new file is already in place by then.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// The file a chain of symbolic links ends at (the file itself when it is no
// link), so that a save replaces the file the player linked to, not the link.
std::filesystem::path final_target(std::filesystem::path file) {
    // The limit ends a loop of links: a pointing to b and b back to a stops after 40 steps.
    constexpr int most_links = 40;
    for (int link = 0; link < most_links; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
            return file;
        }
        const std::filesystem::path points_to = std::filesystem::read_symlink(file, error);
        if (error) {
            return file;
        }
        // A relative link counts from the folder that holds it: /a/save pointing to ../b/save
        // becomes /a/../b/save.
        file = points_to.is_absolute() ? points_to : file.parent_path() / points_to;
    }
    return file;
}

std::string temporary_prefix(const std::filesystem::path& target) {
    // The writer's process id follows this prefix, as in savegame.ini.tmp-1234, and the sweep
    // reads it back from there.
    return target.filename().string() + ".tmp-";
}

std::filesystem::path folder_of(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Whether the process that named a temporary file after itself has ended.
bool writer_has_ended(std::string_view process_id) {
    const auto id = parse_number<pid_t>(process_id);
    // For kill, zero and negative ids mean groups of processes, so only a positive id may go on.
    // The process's own id counts as still running.
    if (!id || *id <= 0 || *id == ::getpid()) {
        return false;
    }
    // Signal 0 delivers nothing and only tests whether the process exists. Any error but ESRCH,
    // such as a lack of permission, leaves the temporary file alone.
    return ::kill(*id, 0) != 0 && errno == ESRCH;
}

}  // namespace

FileSaveStorage::FileSaveStorage(std::optional<std::filesystem::path> file)
    : file_(std::move(file)), report_(&std::cerr) {}

StoredText FileSaveStorage::unreadable(const std::string& reason) {
    if (!reported_) {
        reported_ = true;
        *report_ << "velune: cannot read " << file_->string() << ": " << reason
                 << "; it is left as it is, and nothing is saved over it\n";
    }
    return StoredText::unreadable();
}

void FileSaveStorage::remove_stale_temporaries_once() {
    if (swept_ || !file_) {
        return;
    }
    // Set before the work, so a sweep that fails is not tried again.
    swept_ = true;
    const std::filesystem::path target = final_target(*file_);
    const std::string prefix = temporary_prefix(target);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_of(target), error)) {
        const std::string name = entry.path().filename().string();
        std::error_code status_error;
        // The name must start with the prefix and end in the id of an ended process.
        // symlink_status does not follow links, so a link with such a name is not removed.
        if (name.starts_with(prefix) && writer_has_ended(std::string_view(name).substr(prefix.size())) &&
            std::filesystem::is_regular_file(entry.symlink_status(status_error))) {
            std::filesystem::remove(entry.path(), status_error);
        }
    }
}

StoredText FileSaveStorage::read() {
    if (!file_) {
        return StoredText::absent();
    }
    remove_stale_temporaries_once();
    OutsideFile file = read_outside_file(*file_, largest_readable_file);
    switch (file.outcome) {
        case OutsideFile::Outcome::read:
            return StoredText::present(std::move(file.text));
        case OutsideFile::Outcome::missing:
            return StoredText::absent();
        case OutsideFile::Outcome::refused:
            break;
    }
    return unreadable(file.reason);
}

bool FileSaveStorage::write(const std::string& text) {
    if (!file_) {
        return false;
    }
    remove_stale_temporaries_once();
    const std::filesystem::path target = final_target(*file_);
    const std::filesystem::path folder = target.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        // The error needs no handling here: if the folder is still not there, opening the
        // temporary file fails below.
        std::filesystem::create_directories(folder, error);
    }
    // The temporary file lies in the target's folder because rename cannot cross file systems. The
    // process id keeps two running games from sharing one.
    const std::filesystem::path temporary =
        folder / (temporary_prefix(target) + std::to_string(static_cast<long>(::getpid())));
    // O_NOFOLLOW makes the open fail on a link at this name, and O_NONBLOCK keeps it from waiting
    // on a pipe that has no reader.
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the save's name
    // on an incomplete file.
    const bool complete = write_all(descriptor, text) && ::fsync(descriptor) == 0;
    // The close stands on its own line so that it also runs after a failed write; its own failure
    // counts as a failed save.
    const bool closed = ::close(descriptor) == 0;
    if (!complete || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // This has to follow the rename, which is the change to the folder that it secures.
    sync_folder(folder);
    return true;
}

}  // namespace velune
