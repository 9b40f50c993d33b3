// How the save is written, seen from outside: a save that fails half-way (the
// disk full, here a limit on the file's size) leaves the old save and no
// temporary file; a save folder the player may not write in is still read,
// and the game says once that progress cannot be saved; and a save is
// written, synced, closed and renamed into place, and then its folder synced,
// in that order, as the calls the game makes show (a shim preloaded into the
// game records them).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/save_file.h"
#include "headless_game.h"
#include "platform/posix/file_save_storage.h"
#include "velune_process.h"

namespace velune::testing {
namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("velune_save_storage_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int times_found(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(FailedSave, LeavesTheOldSaveAndNoTemporaryFile) {
    const fs::path folder = scratch("failed");
    const fs::path file = folder / "savegame.ini";
    const std::string before = "[save1]\ncurrent_chapter=9\n";
    std::ofstream(file) << before;
    // A note long enough that the save cannot be written within the limit.
    const std::string longer = before + "[notes]\nkept=" + std::string(4096, 'x') + "\n";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A write past the limit fails with EFBIG, as on a full disk, rather
        // than ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        FileSaveStorage storage(file, is_a_save);
        ::_exit(storage.write(longer) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write said it succeeded";
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"savegame.ini"});
    EXPECT_EQ(read_text(file.string()), before);
    fs::remove_all(folder);
}

TEST(SaveFolderThatCannotBeWrittenIn, IsReadAndSaysOnceThatProgressCannotBeSaved) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not bind root";
    }
    const fs::path folder = scratch("read_only");
    const fs::path save_folder = folder / "save";
    fs::create_directories(save_folder);
    std::ofstream(save_folder / "savegame.ini") << "[save1]\ncurrent_chapter=9\n";
    std::ofstream(save_folder / "preferences.ini") << "[preferences]\nbox_opacity=60\n";
    std::ofstream(folder / "input.txt") << "2 key X\n";
    fs::permissions(save_folder, fs::perms::owner_read | fs::perms::owner_exec);

    const ProcessResult run =
        run_velune("--headless --ticks 4 --start myroom_mainmenu --trace - --input " +
                       (folder / "input.txt").string() + " --save-dir " + save_folder.string(),
                   20);
    fs::permissions(save_folder, fs::perms::owner_all);
    ASSERT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("\"event\":\"load\",\"cash\":148"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"current_chapter\":9}"), std::string::npos) << "the save was not read";
    EXPECT_NE(run.output.find("{\"tick\":0,\"event\":\"box\",\"opacity\":0.6}"), std::string::npos)
        << "the preferences were not read";
    EXPECT_NE(run.output.find("\"written\":false"), std::string::npos) << run.output;
    EXPECT_EQ(times_found(run.output, "progress cannot be saved"), 1) << run.output;
    EXPECT_EQ(names_in(save_folder), (std::vector<std::string>{"preferences.ini", "savegame.ini"}));
    EXPECT_EQ(read_text((save_folder / "savegame.ini").string()), "[save1]\ncurrent_chapter=9\n");
    fs::remove_all(folder);
}

// The calls the recorder saw on the save's temporary file and on its folder,
// each named by what it was made on; repeated writes count once.
std::vector<std::string> calls_made(const std::string& log, const fs::path& folder) {
    std::map<std::string, std::string> opened;  // descriptor -> what it is
    const auto name_of = [&](const fs::path& path) -> std::string {
        if (path == folder) {
            return "the folder";
        }
        const std::string name = path.filename().string();
        return name.starts_with("savegame.ini.tmp-") ? "the temporary file" : name;
    };
    std::vector<std::string> calls;
    std::istringstream lines(log);
    std::string call;
    while (lines >> call) {
        std::string first;
        std::string second;
        lines >> first;
        std::string made;
        if (call == "open") {
            lines >> second;
            opened[first] = name_of(second);
            made = "open " + opened[first];
        } else if (call == "rename") {
            lines >> second;
            made = "rename " + name_of(first) + " to " + name_of(second);
        } else {
            made = call + " " + opened[first];
            if (call == "close") {
                opened.erase(first);
            }
        }
        // Reading the save before writing it is not what is looked at here.
        const bool reads_the_save = call != "rename" && made.ends_with(" savegame.ini");
        if (!reads_the_save && (calls.empty() || calls.back() != made)) {
            calls.push_back(made);
        }
    }
    return calls;
}

// The recorder, or the copy of it that VELUNE_TEST_CALL_RECORDER names.
std::string call_recorder() {
    const char* copy = std::getenv("VELUNE_TEST_CALL_RECORDER");
    return copy != nullptr && *copy != '\0' ? copy : VELUNE_CALL_RECORDER;
}

TEST(Save, IsWrittenSyncedClosedRenamedAndItsFolderSyncedInThatOrder) {
    const fs::path folder = scratch("order");
    const fs::path save_folder = folder / "save";
    fs::create_directories(save_folder);
    std::ofstream(folder / "input.txt") << "2 key X\n";
    const fs::path log = folder / "calls.txt";
    const ProcessResult run = run_velune(
        "--headless --ticks 4 --start myroom_mainmenu --input " + (folder / "input.txt").string() +
            " --save-dir " + save_folder.string(),
        20,
        "env LD_PRELOAD=" + call_recorder() + " VELUNE_CALL_LOG=" + log.string() +
            " VELUNE_WATCHED_FOLDER=" + save_folder.string() + " ASAN_OPTIONS=verify_asan_link_order=0 ");
    ASSERT_FALSE(run.hung);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::vector<std::string> expected{
        "open the temporary file",
        "write the temporary file",
        "fsync the temporary file",
        "close the temporary file",
        "rename the temporary file to savegame.ini",
        "open the folder",
        "fsync the folder",
        "close the folder",
    };
    EXPECT_EQ(calls_made(read_text(log.string()), save_folder), expected) << read_text(log.string());
    fs::remove_all(folder);
}

}  // namespace
}  // namespace velune::testing
