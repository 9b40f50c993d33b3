/*
 * Loads whole files under a size cap and reports failures as values. read_outside_file() opens the
 * file, checks its type and size, then reads it in blocks; read_data_file() wraps it and turns any
 * outcome but success into a ScriptFault on the caller's list.
 */
#include "engine/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velune {

namespace {

OutsideFile refused(std::string reason) {
    return OutsideFile{OutsideFile::Outcome::refused, {}, std::move(reason)};
}

std::string too_large(std::size_t largest) {
    return "it is larger than " + std::to_string(largest) + " bytes";
}

}  // namespace

OutsideFile read_outside_file(const std::filesystem::path& file, std::size_t largest) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        if (errno == ENOENT) {
            // A default OutsideFile has the outcome missing, which keeps an absent file apart from
            // a refused one.
            return OutsideFile{};
        }
        return refused(std::strerror(errno));
    }
    // Closes the descriptor on every return below, whichever check or read ends the function.
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    struct stat status {};
    // Asking the descriptor rather than the path means the file checked is the file read, even if
    // the path is replaced in between.
    if (::fstat(descriptor, &status) != 0) {
        return refused(std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return refused("it is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        return refused("it is not a regular file");
    }
    if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        return refused(too_large(largest));
    }
    OutsideFile result{OutsideFile::Outcome::read, {}, {}};
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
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
