/*
 * Keeps one small text file on disk and replaces it whole. Both read and write first sweep away
 * temporaries of ended processes, once per object, and follow links to the real file with
 * final_target. write then checks what stands there, fills a temporary in the same folder and
 * renames it over the target. Refusals to read or to write over a file share the reported_ flag,
 * so one object prints one message at most.
 */
#include "platform/posix/file_save_storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/outside_file.h"
#include "engine/parse_number.h"

namespace velune {

namespace {

// write may take only part of the text, so this goes on from where it stopped, and tries again
// when a signal interrupted it.
bool write_all(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(descriptor, text.data() + written, text.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// A rename is an entry in the folder, so the folder is synced for the new name to survive a power
// cut. A failure here is ignored.
void sync_folder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Where a chain of symbolic links ends (the file itself when it is no link),
// so that a save replaces the file the player linked to, not the link.
struct LinkEnd {
    std::filesystem::path file;
    bool through_a_link = false;
};

LinkEnd final_target(std::filesystem::path file) {
    constexpr int most_links = 40;
    LinkEnd end{file, false};
    for (int link = 0; link < most_links; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(end.file, error))) {
            return end;
        }
        const std::filesystem::path points_to = std::filesystem::read_symlink(end.file, error);
        if (error) {
            return end;
        }
        // A relative link counts from the folder the link is in, not from the working folder:
        // /a/save pointing to ../b/save becomes /a/../b/save.
        end.file = points_to.is_absolute() ? points_to : end.file.parent_path() / points_to;
        end.through_a_link = true;
    }
    return end;  // a loop of links: what stands there is a link, and never replaced
}

// The process id follows this prefix, as in "save.tmp-1234", which lets a later run tell whose
// file it was.
std::string temporary_prefix(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp-";
}

std::filesystem::path folder_of(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Whether the process that named a temporary file after itself has ended.
bool writer_has_ended(std::string_view process_id) {
    // An id of 0 or below would make kill address process groups. Signal 0 sends nothing and only
    // tests for the process; any error but ESRCH, such as EPERM for another user's process, does
    // not prove that it has ended.
    const auto id = parse_number<pid_t>(process_id);
    if (!id || *id <= 0 || *id == ::getpid()) {
        return false;
    }
    return ::kill(*id, 0) != 0 && errno == ESRCH;
}

}  // namespace

FileSaveStorage::FileSaveStorage(std::optional<std::filesystem::path> file, Recogniser is_ours)
    : file_(std::move(file)), is_ours_(std::move(is_ours)), report_(&std::cerr) {}

StoredText FileSaveStorage::unreadable(const std::string& reason) {
    if (!reported_) {
        reported_ = true;
        *report_ << "velune: cannot read " << file_->string() << ": " << reason
                 << "; it is left as it is, and nothing is saved over it\n";
    }
    return StoredText::unreadable();
}

bool FileSaveStorage::refuse_to_write(const std::filesystem::path& target, const std::string& reason) {
    if (!reported_) {
        reported_ = true;
        *report_ << "velune: will not write over " << target.string() << ": " << reason
                 << "; it is left as it is, and nothing is saved there\n";
    }
    return false;
}

std::optional<std::string> FileSaveStorage::reason_to_leave(const std::filesystem::path& target,
                                                            bool through_a_link) const {
    // Only a file reached through a link is checked; a regular file at the place itself is
    // replaced whatever it holds.
    if (!through_a_link || !is_ours_) {
        return std::nullopt;
    }
    const OutsideFile linked = read_outside_file(target, largest_readable_file);
    if (linked.outcome == OutsideFile::Outcome::missing) {
        return std::nullopt;
    }
    if (!linked.is_read()) {
        return linked.reason;
    }
    if (!is_ours_(linked.text)) {
        return "the link leads to a file that is not one of the game's";
    }
    return std::nullopt;
}

void FileSaveStorage::remove_stale_temporaries_once() {
    if (swept_ || !file_) {
        return;
    }
    // Set before the sweep, so a folder that cannot be listed is not tried again.
    swept_ = true;
    // Temporaries are made beside the end of the link, so that is the folder to sweep.
    const std::filesystem::path target = final_target(*file_).file;
    const std::string prefix = temporary_prefix(target);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_of(target), error)) {
        const std::string name = entry.path().filename().string();
        std::error_code status_error;
        // symlink_status looks at the entry itself, so a link that happens to have such a name is
        // left in place.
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
            // Without a link or a recogniser the text is returned unjudged.
            if (const LinkEnd end = final_target(*file_);
                end.through_a_link && is_ours_ && !is_ours_(file.text)) {
                return unreadable("it links to " + end.file.string() +
                                  ", a file that is not one of the game's");
            }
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
    // Where the link leads is looked at now, not when the file was read: it
    // may have been changed since.
    const LinkEnd end = final_target(*file_);
    const std::filesystem::path& target = end.file;
    struct stat standing {};
    // lstat does not follow links, so a link left over from a loop shows up as one and is refused
    // below as no regular file.
    const bool replacing = ::lstat(target.c_str(), &standing) == 0;
    // Only ENOENT means that the place is free. After any other error it is unknown what stands
    // there, so nothing is written.
    if (!replacing && errno != ENOENT) {
        return false;
    }
    if (replacing && !S_ISREG(standing.st_mode)) {
        return refuse_to_write(target,
                               S_ISDIR(standing.st_mode) ? "it is a folder" : "it is not a regular file");
    }
    if (replacing) {
        if (const auto reason = reason_to_leave(target, end.through_a_link)) {
            return refuse_to_write(target, *reason);
        }
    }
    const std::filesystem::path folder = target.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        // The error is not looked at, since without the folder the open below fails.
        std::filesystem::create_directories(folder, error);
    }
    // In the same folder as the target, because a rename cannot cross file systems.
    const std::filesystem::path temporary =
        folder / (temporary_prefix(target) + std::to_string(static_cast<long>(::getpid())));
    // O_NOFOLLOW fails on a link standing at the temporary name, and O_NONBLOCK keeps a pipe there
    // from holding up the open. O_TRUNC empties a leftover of the same name.
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        return false;
    }
    // The new file keeps the permissions of the one it replaces (a save the
    // player keeps private stays so).
    const bool permitted = !replacing || ::fchmod(descriptor, standing.st_mode & 07777) == 0;
    // Synced before the rename; otherwise a power cut could leave the new name on a file whose
    // contents never reached the disk.
    const bool complete = permitted && write_all(descriptor, text) && ::fsync(descriptor) == 0;
    // Closed whether or not the writing worked, and checked because close can report a write error
    // too.
    const bool closed = ::close(descriptor) == 0;
    if (!complete || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    sync_folder(folder);
    return true;
}

}  // namespace velune
