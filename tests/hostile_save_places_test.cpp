// What may stand where the save file goes: a file too large to be ours, a
// folder, a FIFO, a device, a file the player may not read, links, and the
// temporary files of runs that were killed. The game runs as a real process:
// the main menu loads the save and X saves at once. Nothing the player saved
// may be lost or replaced, the run never hangs, and a file that cannot be
// read is named once on stderr.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "headless_game.h"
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
        case fs::file_type::regular: {
            const std::string text = read_text(path.string());
            return text.size() <= 200 ? "a file holding " + text
                                      : "a file of " + std::to_string(text.size()) + " bytes";
        }
        default:
            return "something else";
    }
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
     [](const fs::path& folder) { fs::create_symlink("/dev/zero", folder / "savegame.ini"); }, false, true},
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

}  // namespace
}  // namespace velune::testing
