// Preloaded into the game by save_storage_test: records, in the file that
// VELUNE_CALL_LOG names, the calls the game makes on the files of the folder
// that VELUNE_WATCHED_FOLDER names (open, write, fsync, close, rename), one a
// line, and passes each on to the C library unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// Descriptors from this number up are still passed on to the C library, but nothing about them is
// recorded.
constexpr int most_files = 4096;
// Indexed by descriptor: open sets an entry and close clears it, because write, fsync and close
// are given only a number and no path.
bool watched_descriptor[most_files];

template <typename Function>
Function real(const char* name) {
    // RTLD_NEXT searches the libraries after this one; a plain lookup could return the wrapper of
    // the same name here, which would then call itself without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using Open = int (*)(const char*, int, ...);
using Write = ssize_t (*)(int, const void*, size_t);
using Descriptor = int (*)(int);
using Rename = int (*)(const char*, const char*);

// Compares the start of the path as text, so the folder itself matches as well as what lies in it,
// and its own open and fsync are seen. With the variable unset nothing is watched.
bool watched(const char* path) {
    const char* folder = getenv("VELUNE_WATCHED_FOLDER");
    return folder != nullptr && path != nullptr && strncmp(path, folder, strlen(folder)) == 0;
}

void record(const char* format, ...) {
    const char* log = getenv("VELUNE_CALL_LOG");
    if (log == nullptr) {
        return;
    }
    char line[8192];
    va_list arguments;
    va_start(arguments, format);
    const int length = vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    // The log is reached through the real functions, so that recording a call does not itself go
    // through the wrappers below.
    static const Open open_file = real<Open>("open");
    static const Write write_file = real<Write>("write");
    static const Descriptor close_file = real<Descriptor>("close");
    const int out = open_file(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out >= 0) {
        (void)!write_file(out, line, static_cast<size_t>(length < 0 ? 0 : length));
        close_file(out);
    }
}

bool is_watched(int descriptor) {
    return descriptor >= 0 && descriptor < most_files && watched_descriptor[descriptor];
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // A mode is passed only when the flags can create a file, and reading an argument that was not
    // passed is undefined. O_TMPFILE is made of several bits, one of them shared with O_DIRECTORY,
    // so the whole mask is compared.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    static const Open real_open = real<Open>("open");
    const int descriptor = real_open(path, flags, mode);
    if (descriptor >= 0 && descriptor < most_files) {
        // Assigned on each successful open, watched or not, so a reused number does not keep the
        // mark of an earlier file.
        watched_descriptor[descriptor] = watched(path);
        if (watched_descriptor[descriptor]) {
            record("open %d %s\n", descriptor, path);
        }
    }
    return descriptor;
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const Write real_write = real<Write>("write");
    if (is_watched(descriptor)) {
        record("write %d\n", descriptor);
    }
    return real_write(descriptor, bytes, count);
}

int fsync(int descriptor) {
    static const Descriptor real_fsync = real<Descriptor>("fsync");
    if (is_watched(descriptor)) {
        record("fsync %d\n", descriptor);
    }
    return real_fsync(descriptor);
}

int close(int descriptor) {
    static const Descriptor real_close = real<Descriptor>("close");
    if (is_watched(descriptor)) {
        record("close %d\n", descriptor);
        // Cleared before the real close, since the number may be given out again as soon as that
        // returns.
        watched_descriptor[descriptor] = false;
    }
    return real_close(descriptor);
}

int rename(const char* from, const char* to) {
    static const Rename real_rename = real<Rename>("rename");
    if (watched(from) || watched(to)) {
        record("rename %s %s\n", from, to);
    }
    return real_rename(from, to);
}

}  // extern "C"
