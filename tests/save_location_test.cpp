// Where the save goes: always an absolute folder, from --save-dir or the XDG
// data folder; a relative or empty XDG_DATA_HOME counts as unset, and with no
// folder at all the game plays without saving, says so once, and leaves no
// save in the folder it was started from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "headless_game.h"
#include "platform/posix/save_location.h"
#include "velune_process.h"

namespace velune::testing {
namespace {

namespace fs = std::filesystem;

struct EnvironmentCase {
    const char* name;
    const char* xdg_data_home;
    const char* home;
    std::optional<fs::path> data_home;
};

class DataHome : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DataHome, IsAbsoluteOrNone) {
    EXPECT_EQ(data_home(GetParam().xdg_data_home, GetParam().home), GetParam().data_home);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DataHome,
    ::testing::Values(
        EnvironmentCase{"xdg_set", "/srv/data", "/home/marelle", fs::path("/srv/data")},
        EnvironmentCase{"only_home", nullptr, "/home/marelle", fs::path("/home/marelle/.local/share")},
        EnvironmentCase{"xdg_empty", "", "/home/marelle", fs::path("/home/marelle/.local/share")},
        EnvironmentCase{"xdg_relative", "data", "/home/marelle", fs::path("/home/marelle/.local/share")},
        EnvironmentCase{"xdg_empty_and_no_home", "", nullptr, std::nullopt},
        EnvironmentCase{"nothing_set", nullptr, nullptr, std::nullopt},
        EnvironmentCase{"home_empty", nullptr, "", std::nullopt},
        EnvironmentCase{"home_relative", nullptr, "marelle", std::nullopt}),
    [](const auto& instance) { return std::string(instance.param.name); });

fs::path scratch(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("velune_save_location_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(SaveFolder, ARelativeSaveDirBecomesAbsoluteAndIsMade) {
    const fs::path folder = scratch("relative");
    const fs::path started_in = fs::current_path();
    fs::current_path(folder);
    std::ostringstream report;
    const auto found = save_folder(std::string("saves/here"), report);
    fs::current_path(started_in);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->is_absolute());
    EXPECT_TRUE(fs::is_directory(folder / "saves" / "here"));
    EXPECT_EQ(report.str(), "");
}

TEST(SaveFolder, AFolderThatCannotBeMadeMeansPlayingWithoutSaving) {
    const fs::path folder = scratch("blocked");
    std::ofstream(folder / "a_file") << "in the way";
    std::ostringstream report;
    EXPECT_FALSE(save_folder((folder / "a_file" / "saves").string(), report));
    EXPECT_NE(report.str().find("cannot make the save folder " + (folder / "a_file" / "saves").string()),
              std::string::npos)
        << report.str();
    EXPECT_NE(report.str().find("played without saving"), std::string::npos);
}

// The game started from a folder of its own with no HOME at all: it plays,
// says once that it does not save, and writes nothing where it was started.
TEST(SaveFolder, WithoutHomeNoSaveLandsInTheWorkingFolder) {
    const fs::path folder = scratch("no_home");
    std::ofstream(folder / "input.txt") << "2 key X\n3 key X\n";
    const ProcessResult run =
        run_velune("--headless --ticks 4 --start rm_chapter --chapter 3 --trace - --input input.txt", 20,
                   "cd '" + folder.string() + "' && env -u HOME -u XDG_DATA_HOME ");
    ASSERT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != "input.txt") {
            ADD_FAILURE() << "left in the working folder: " << entry.path().filename();
        }
    }
    std::size_t said = 0;
    for (std::size_t at = run.output.find("without saving"); at != std::string::npos;
         at = run.output.find("without saving", at + 1)) {
        ++said;
    }
    EXPECT_EQ(said, 1u) << run.output;
    EXPECT_NE(run.output.find("\"written\":false"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velune::testing
