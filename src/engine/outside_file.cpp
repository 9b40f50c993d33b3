#include "engine/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace velune {

namespace {

OutsideFile refused(std::string reason) {
    return OutsideFile{OutsideFile::Outcome::refused, {}, std::move(reason)};
}

std::string too_large(std::size_t largest) {
    return "it is larger than " + std::to_string(largest) + " bytes";
}

// What stands in the place of a file, in words, when it is not a regular one.
std::string what_stands_there(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a folder";
    }
    if (S_ISFIFO(mode)) {
        return "it is a FIFO, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket, not a regular file";
    }
    return "it is not a regular file";
}

struct Opened {
    int descriptor = -1;
    OutsideFile refusal;  // when the file is not there or may not be read
    ~Opened() {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
};

// Opens the file for reading if it is a regular file within the limit.
void open_outside_file(const std::filesystem::path& file, std::size_t largest, Opened& opened) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        opened.refusal = errno == ENOENT ? OutsideFile{} : refused(std::strerror(errno));
        return;
    }
    opened.descriptor = descriptor;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        opened.refusal = refused(std::strerror(errno));
    } else if (!S_ISREG(status.st_mode)) {
        opened.refusal = refused(what_stands_there(status.st_mode));
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        opened.refusal = refused(too_large(largest));
    } else {
        opened.refusal = OutsideFile{OutsideFile::Outcome::read, {}, {}};
    }
}

}  // namespace

OutsideFile look_at_outside_file(const std::filesystem::path& file, std::size_t largest) {
    Opened opened;
    open_outside_file(file, largest, opened);
    return opened.refusal;
}

int open_outside_file(const std::filesystem::path& file, std::size_t largest, OutsideFile& outcome) {
    Opened opened;
    open_outside_file(file, largest, opened);
    outcome = opened.refusal;
    if (!outcome.is_read()) {
        return -1;
    }
    // A regular file: from here on it is read as any file is.
    const int flags = ::fcntl(opened.descriptor, F_GETFL);
    if (flags >= 0) {
        ::fcntl(opened.descriptor, F_SETFL, flags & ~O_NONBLOCK);
    }
    return std::exchange(opened.descriptor, -1);
}

OutsideFile read_outside_file(const std::filesystem::path& file, std::size_t largest) {
    Opened opened;
    open_outside_file(file, largest, opened);
    if (!opened.refusal.is_read()) {
        return opened.refusal;
    }
    const int descriptor = opened.descriptor;
    OutsideFile result{OutsideFile::Outcome::read, {}, {}};
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return refused(std::strerror(errno));
        }
        if (count == 0) {
            return result;
        }
        // A file that grows while it is read is held to the limit as well.
        if (result.text.size() + static_cast<std::size_t>(count) > largest) {
            return refused(too_large(largest));
        }
        result.text.append(buffer, static_cast<std::size_t>(count));
    }
}

std::optional<std::string> read_data_file(const std::filesystem::path& file, std::string_view what,
                                          std::vector<ScriptFault>& faults, std::size_t largest) {
    OutsideFile read = read_outside_file(file, largest);
    if (read.outcome == OutsideFile::Outcome::missing) {
        faults.push_back(ScriptFault{file.string(), 0, std::string(what) + " is missing"});
        return std::nullopt;
    }
    if (!read.is_read()) {
        faults.push_back(
            ScriptFault{file.string(), 0, std::string(what) + " cannot be read: " + read.reason});
        return std::nullopt;
    }
    // The text is a member of a local, which a return does not move by itself; without std::move
    // it would be copied.
    return std::move(read.text);
}

}  // namespace velune
