// What may stand where the save file goes: a file too large to be ours, a
// folder, a FIFO, a device, a file the player may not read, links (to a save,
// to a device, to some other program's file), and the temporary files of runs
// that were killed. The game runs as a real process: the main menu loads the
// save and X saves at once. Nothing the player saved may be lost or replaced,
// the run never hangs, and a file that cannot be read is named once on
// stderr. Then the same files, swapped in between a read and the next write
// (as read_lines.txt is written again and again without being read): nothing
// but a file of the game's is ever written over. Every device is a node made
// in the test's own folder: no test touches a real one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "comforts/read_lines.h"
#include "core/save_file.h"
#include "headless_game.h"
#include "platform/posix/file_save_storage.h"
#include "velune_process.h"

namespace velune::testing {
namespace {

namespace fs = std::filesystem;

// A process id that no process has.
constexpr const char* ended_run = "2147483000";

struct SavePlace {
    const char* name;
    std::function<void(const fs::path& folder)> build;
    // Whether the save is written (else everything must stay as it was).
    bool written;
    // Whether the run names the save file as unreadable.
    bool reported;
    // What must hold afterwards, beyond the above.
    std::function<void(const fs::path& folder)> check = [](const fs::path&) {};
    bool needs_permissions = false;
};

void PrintTo(const SavePlace& place, std::ostream* out) {
    *out << place.name;
}

void write_file(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// What stands at a path, as far as the player would miss it.
std::string what_stands_at(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    switch (status.type()) {
        case fs::file_type::not_found:
            return "nothing";
        case fs::file_type::symlink:
            return "a link to " + fs::read_symlink(path, error).string();
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::character:
            return "a device";
        case fs::file_type::regular: {
            const std::string text = read_text(path.string());
            return text.size() <= 200 ? "a file holding " + text
                                      : "a file of " + std::to_string(text.size()) + " bytes";
        }
        default:
            return "something else";
    }
}

// A device in the test's folder: the node of the null device where the test
// may make one (as root), a FIFO where it may not; either way no real device
// is ever opened or replaced.
void make_device(const fs::path& file) {
    if (::mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
    }
}

// Some other program's file, of the length of a small /etc/passwd.
std::string someone_elses_file() {
    std::string text;
    for (int line = 0; line < 25; ++line) {
        text += "user" + std::to_string(line) + ":x:" + std::to_string(1000 + line) + ":100::/home:/bin/sh\n";
    }
    return text;
}

std::string mode_of(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return "none";
    }
    std::ostringstream mode;
    mode << std::oct << (status.st_mode & 07777);
    return mode.str();
}

std::string two_megabytes_of_save() {
    std::string text = "[save1]\ncurrent_chapter=9\n";
    while (text.size() < 2 * 1024 * 1024) {
        text += "; a note the player keeps in the file\n";
    }
    return text;
}

const SavePlace save_places[] = {
    {"too_large",
     [](const fs::path& folder) { write_file(folder / "savegame.ini", two_megabytes_of_save()); }, false,
     true},
    {"a_folder", [](const fs::path& folder) { fs::create_directories(folder / "savegame.ini" / "inside"); },
     false, true},
    {"a_fifo",
     [](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / "savegame.ini").c_str(), 0644), 0); }, false,
     true},
    {"a_link_to_a_device",
     [](const fs::path& folder) {
         make_device(folder / "device");
         fs::create_symlink("device", folder / "savegame.ini");
     },
     false, true,
     [](const fs::path& folder) {
         const std::string device = what_stands_at(folder / "device");
         EXPECT_TRUE(device == "a device" || device == "a FIFO") << device;
     }},
    {"a_device", [](const fs::path& folder) { make_device(folder / "savegame.ini"); }, false, true},
    {"a_link_to_some_other_file",
     [](const fs::path& folder) {
         write_file(folder / "passwd", someone_elses_file());
         fs::create_symlink("passwd", folder / "savegame.ini");
     },
     false, true,
     [](const fs::path& folder) {
         EXPECT_EQ(read_text((folder / "passwd").string()), someone_elses_file());
     }},
    {"a_private_save",
     [](const fs::path& folder) {
         write_file(folder / "savegame.ini", "[save1]\ncurrent_chapter=6\n");
         fs::permissions(folder / "savegame.ini", fs::perms::owner_read | fs::perms::owner_write);
     },
     true, false, [](const fs::path& folder) { EXPECT_EQ(mode_of(folder / "savegame.ini"), "600"); }},
    {"not_permitted",
     [](const fs::path& folder) {
         write_file(folder / "savegame.ini", "[save1]\ncurrent_chapter=9\n");
         fs::permissions(folder / "savegame.ini", fs::perms::none);
     },
     false, true, [](const fs::path&) {}, true},
    {"a_link_to_a_save",
     [](const fs::path& folder) {
         fs::create_directories(folder / "kept");
         write_file(folder / "kept" / "progress.ini", "[save1]\ncurrent_chapter=6\n[notes]\nmine=1\n");
         fs::create_symlink("kept/progress.ini", folder / "savegame.ini");
     },
     true, false,
     [](const fs::path& folder) {
         EXPECT_EQ(what_stands_at(folder / "savegame.ini"), "a link to kept/progress.ini");
         const std::string saved = read_text((folder / "kept" / "progress.ini").string());
         EXPECT_NE(saved.find("current_chapter=7"), std::string::npos) << saved;
         EXPECT_NE(saved.find("mine=1"), std::string::npos) << saved;
     }},
    {"a_link_to_no_file_yet",
     [](const fs::path& folder) { fs::create_symlink("elsewhere.ini", folder / "savegame.ini"); }, true,
     false,
     [](const fs::path& folder) {
         EXPECT_EQ(what_stands_at(folder / "savegame.ini"), "a link to elsewhere.ini");
         EXPECT_NE(read_text((folder / "elsewhere.ini").string()).find("current_chapter=2"),
                   std::string::npos);
     }},
    {"temporary_of_a_killed_run",
     [](const fs::path& folder) {
         write_file(folder / (std::string("savegame.ini.tmp-") + ended_run), "[save1]\ncurr");
     },
     true, false,
     [](const fs::path& folder) {
         EXPECT_EQ(what_stands_at(folder / (std::string("savegame.ini.tmp-") + ended_run)), "nothing");
     }},
    {"temporary_of_a_run_still_going",
     [](const fs::path& folder) {
         write_file(folder / ("savegame.ini.tmp-" + std::to_string(::getpid())), "[save1]\ncurr");
     },
     true, false,
     [](const fs::path& folder) {
         EXPECT_EQ(what_stands_at(folder / ("savegame.ini.tmp-" + std::to_string(::getpid()))),
                   "a file holding [save1]\ncurr");
     }},
};

class HostileSavePlace : public ::testing::TestWithParam<SavePlace> {};

int times_found(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_P(HostileSavePlace, NothingSavedIsLostAndNothingHangs) {
    const SavePlace& place = GetParam();
    if (place.needs_permissions && ::geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not bind root";
    }
    const fs::path folder = fs::path(::testing::TempDir()) / ("velune_save_place_" + std::string(place.name));
    fs::remove_all(folder);
    fs::create_directories(folder);
    write_file(folder / "input.txt", "2 key X\n");
    const fs::path save_folder = folder / "save";
    fs::create_directories(save_folder);
    place.build(save_folder);
    const std::string before = what_stands_at(save_folder / "savegame.ini");

    const ProcessResult run =
        run_velune("--headless --ticks 4 --start myroom_mainmenu --trace - --input " +
                       (folder / "input.txt").string() + " --save-dir " + save_folder.string(),
                   20);
    ASSERT_FALSE(run.hung) << "the run hung";
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("\"event\":\"load\",\"cash\":148,\"followers\":"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(place.written ? "\"written\":true" : "\"written\":false"), std::string::npos)
        << run.output;
    EXPECT_EQ(times_found(run.output, "cannot read " + (save_folder / "savegame.ini").string()),
              place.reported ? 1 : 0)
        << run.output;
    if (!place.written) {
        EXPECT_EQ(what_stands_at(save_folder / "savegame.ini"), before);
        EXPECT_NE(run.output.find("\"current_chapter\":1}"), std::string::npos) << "loaded something";
    }
    place.check(save_folder);
    fs::permissions(save_folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Places, HostileSavePlace, ::testing::ValuesIn(save_places),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// ---- swapped between a read and the next write -----------------------------------

struct SwappedFile {
    const char* name;
    // Puts something else where read_lines.txt stood when it was read.
    std::function<void(const fs::path& folder)> swap;
    bool written;
};

void PrintTo(const SwappedFile& swapped, std::ostream* out) {
    *out << swapped.name;
}

const fs::path read_lines_name = "read_lines.txt";

const SwappedFile swapped_files[] = {
    {"for_a_link_to_a_device",
     [](const fs::path& folder) {
         make_device(folder / "device");
         fs::create_symlink("device", folder / read_lines_name);
     },
     false},
    {"for_a_device", [](const fs::path& folder) { make_device(folder / read_lines_name); }, false},
    {"for_a_link_to_a_fifo",
     [](const fs::path& folder) {
         ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
         fs::create_symlink("fifo", folder / read_lines_name);
     },
     false},
    {"for_a_folder",
     [](const fs::path& folder) { fs::create_directories(folder / read_lines_name / "inside"); }, false},
    {"for_a_link_to_some_other_file",
     [](const fs::path& folder) {
         write_file(folder / "passwd", someone_elses_file());
         fs::create_symlink("passwd", folder / read_lines_name);
     },
     false},
    {"for_a_loop_of_links",
     [](const fs::path& folder) {
         fs::create_symlink("loop", folder / read_lines_name);
         fs::create_symlink(read_lines_name, folder / "loop");
     },
     false},
    {"for_a_link_to_a_file_of_the_game",
     [](const fs::path& folder) {
         write_file(folder / "kept.txt", "2 0123456789abcdef\n");
         fs::create_symlink("kept.txt", folder / read_lines_name);
     },
     true},
    {"for_another_file_of_the_game",
     [](const fs::path& folder) { write_file(folder / read_lines_name, "3 0123456789abcdef\n"); }, true},
};

class SwappedBeforeWriting : public ::testing::TestWithParam<SwappedFile> {};

// What stands at every name in the folder.
std::string what_stands_in(const fs::path& folder) {
    std::string all;
    for (const auto& entry : fs::directory_iterator(folder)) {
        all += entry.path().filename().string() + ": " + what_stands_at(entry.path()) + "\n";
    }
    return all;
}

TEST_P(SwappedBeforeWriting, NothingButAFileOfTheGameIsWrittenOver) {
    const SwappedFile& swapped = GetParam();
    const fs::path folder = fs::path(::testing::TempDir()) / ("velune_swapped_" + std::string(swapped.name));
    fs::remove_all(folder);
    fs::create_directories(folder);
    write_file(folder / read_lines_name, "1 0123456789abcdef\n");
    FileSaveStorage storage(folder / read_lines_name, is_a_read_lines_file);
    std::ostringstream report;
    storage.report_to(report);
    ASSERT_TRUE(storage.read().is_present());
    fs::remove(folder / read_lines_name);
    swapped.swap(folder);
    const std::string before = what_stands_in(folder);

    const std::string written = "4 0123456789abcdef\n";
    EXPECT_EQ(storage.write(written), swapped.written);
    EXPECT_EQ(storage.write(written), swapped.written) << "a second try";
    if (swapped.written) {
        EXPECT_EQ(read_text((folder / read_lines_name).string()), written);
        EXPECT_EQ(report.str(), "");
    } else {
        EXPECT_EQ(what_stands_in(folder), before);
        EXPECT_EQ(times_found(report.str(), "will not write over"), 1) << report.str();
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(ReadLines, SwappedBeforeWriting, ::testing::ValuesIn(swapped_files),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace velune::testing
