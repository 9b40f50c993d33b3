// Killing the game in the middle of a save: a child process saves over and
// over, the way the game saves, and is killed with SIGKILL at a thousand
// random moments, from a few microseconds to twenty milliseconds after it
// starts or, in every other pair of trials, after its first save is done (so
// that kills land on both sides of the first save however busy the machine). Whatever the moment, the save
// file must then hold one complete save: the one that stood before, or one of those the child made; and it
// may be missing only while the child had not yet finished its first save. The next run finds no temporary
// file left beside it. This proves the replacement is whole against a crash or a kill of the game. A kill
// leaves what was handed to the kernel in place, so it cannot show whether the file reached the disk before a
// power cut: that rests on the fsync calls of the save storage, which no test here can see missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/save_file.h"
#include "platform/posix/file_save_storage.h"

namespace velune::testing {
namespace {

constexpr int kill_count = 1000;

// Saves of clearly different lengths, so that half of one cannot pass for
// the whole of another.
constexpr SavedValues first_save{148, 15, 2, 3};
constexpr SavedValues second_save{1.0000000000000002, 30, -0.0, 17};
constexpr SavedValues save_on_disk_before{0.1, 12, 2.5, 9};

// The child: saves the two sets of values in turn for ever, reading the file
// first as the game does, and writes one byte to `done` after each save.
[[noreturn]] void save_until_killed(const std::filesystem::path& file, int done) {
    FileSaveStorage storage(file);
    for (bool first = true;; first = !first) {
        const StoredText existing = storage.read();
        if (storage.write(write_saved_values(existing.existing(), first ? first_save : second_save))) {
            const char byte = 1;
            (void)!::write(done, &byte, 1);
        }
    }
}

void sleep_for_microseconds(long microseconds) {
    timespec pause{microseconds / 1'000'000, (microseconds % 1'000'000) * 1000};
    while (::nanosleep(&pause, &pause) != 0) {
    }
}

bool completed_a_save(int done) {
    char byte = 0;
    return ::read(done, &byte, 1) == 1;
}

// Waits (a minute at most) until the child has finished a save.
bool waited_for_a_save(int done) {
    pollfd readable{done, POLLIN, 0};
    return ::poll(&readable, 1, 60'000) == 1 && completed_a_save(done);
}

TEST(KilledMidSave, LeavesTheSaveBeforeOrOneWholeNewSave) {
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ("velune_killed_save_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::mt19937_64 random(20240611);
    // From 2 microseconds to 20 milliseconds, evenly on a logarithmic scale.
    std::uniform_real_distribution<double> log_delay(std::log(2.0), std::log(20000.0));

    const std::string on_disk_before = write_saved_values(std::nullopt, save_on_disk_before);
    int killed_before_a_save = 0;
    int killed_after_a_save = 0;
    for (int trial = 0; trial < kill_count; ++trial) {
        const std::filesystem::path folder = root / std::to_string(trial);
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / "savegame.ini";
        // Every other trial starts from a save already on disk.
        const bool had_a_save = trial % 2 == 1;
        if (had_a_save) {
            ASSERT_TRUE(FileSaveStorage(file).write(on_disk_before));
        }
        const std::string first_text =
            write_saved_values(had_a_save ? std::optional(on_disk_before) : std::nullopt, first_save);
        const std::string second_text = write_saved_values(first_text, second_save);
        const std::string first_again = write_saved_values(second_text, first_save);

        int done[2];
        ASSERT_EQ(::pipe2(done, O_CLOEXEC | O_NONBLOCK), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            save_until_killed(file, done[1]);
        }
        ::close(done[1]);
        const bool after_the_first_save = trial % 4 >= 2;
        const bool waited = after_the_first_save && waited_for_a_save(done[0]);
        EXPECT_EQ(waited, after_the_first_save) << "trial " << trial << ": the first save never finished";
        sleep_for_microseconds(static_cast<long>(std::exp(log_delay(random))));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped on its own";
        const bool saved_once = waited || completed_a_save(done[0]);
        ::close(done[0]);
        ++(saved_once ? killed_after_a_save : killed_before_a_save);

        // The next run of the game reads the file (the main menu does), and
        // so sweeps away any temporary file the killed save left.
        const StoredText stored = FileSaveStorage(file).read();
        ASSERT_FALSE(stored.is_unreadable()) << "trial " << trial;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename(), "savegame.ini")
                << "trial " << trial << ": a temporary file survived";
        }
        const std::optional<std::string_view> text = stored.existing();
        if (!text) {
            EXPECT_FALSE(had_a_save) << "trial " << trial << ": the old save vanished";
            EXPECT_FALSE(saved_once) << "trial " << trial << ": a finished save vanished";
            continue;
        }
        const bool whole = *text == first_text || *text == second_text || *text == first_again ||
                           (*text == on_disk_before && !saved_once);
        EXPECT_TRUE(whole) << "trial " << trial << " left:\n" << *text;
        SavedValues values{};
        read_saved_values(*text, values);
        EXPECT_TRUE(values == first_save || values == second_save || values == save_on_disk_before)
            << "trial " << trial;
    }
    std::filesystem::remove_all(root);
    std::printf("killed %d times before the first save was done and %d times after\n", killed_before_a_save,
                killed_after_a_save);
    // The moments must really spread over the save: some kills before the
    // first save was done, and some after.
    EXPECT_GT(killed_before_a_save, kill_count / 20);
    EXPECT_GT(killed_after_a_save, kill_count / 20);
}

}  // namespace
}  // namespace velune::testing
