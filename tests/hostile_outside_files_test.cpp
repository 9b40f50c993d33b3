// Files from outside that are not what they claim to be: a chapter script or
// an input file that is a folder, a FIFO, a device, a file that cannot be
// read or one far too large. The game runs as a real process and must end at
// once, naming the file and the reason; it never hangs, never reads a device
// without end, and never starts as if the file were empty.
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

enum class Role { chapter_script, input_file };

struct OutsideFileCase {
    const char* name;
    Role role;
    std::function<void(const fs::path& file)> build;
    const char* says;  // after the file's name
};

void PrintTo(const OutsideFileCase& file, std::ostream* out) {
    *out << file.name;
}

const auto a_folder = [](const fs::path& file) { fs::create_directories(file / "inside"); };
const auto a_fifo = [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); };
const auto endless_zeros = [](const fs::path& file) { fs::create_symlink("/dev/zero", file); };
const auto too_large = [](const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const std::string comment = "# " + std::string(1000, '.') + "\n";
    for (int line = 0; line < 70'000; ++line) {
        out << comment;
    }
};

const OutsideFileCase outside_files[] = {
    {"script_is_a_folder", Role::chapter_script, a_folder,
     ": the chapter script cannot be read: it is a folder"},
    {"script_is_a_fifo", Role::chapter_script, a_fifo,
     ": the chapter script cannot be read: it is not a regular file"},
    {"script_is_endless", Role::chapter_script, endless_zeros,
     ": the chapter script cannot be read: it is not a regular file"},
    {"script_is_too_large", Role::chapter_script, too_large,
     ": the chapter script cannot be read: it is larger than 1048576 bytes"},
    {"input_is_a_folder", Role::input_file, a_folder, ": it is a folder"},
    {"input_is_a_fifo", Role::input_file, a_fifo, ": it is not a regular file"},
    {"input_is_endless", Role::input_file, endless_zeros, ": it is not a regular file"},
    {"input_is_missing", Role::input_file, [](const fs::path&) {}, ": there is no such file"},
};

class HostileOutsideFile : public ::testing::TestWithParam<OutsideFileCase> {};

TEST_P(HostileOutsideFile, EndsAtOnceNamingTheFile) {
    const OutsideFileCase& outside = GetParam();
    const fs::path folder = fs::path(::testing::TempDir()) / ("velune_outside_" + std::string(outside.name));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // The game's own data, with the chapters copied so that one can be replaced.
    fs::copy(source_path("content"), folder / "data" / "content", fs::copy_options::recursive);
    fs::create_directory_symlink(source_path("assets"), folder / "data" / "assets");
    fs::path file;
    std::string arguments = "--headless --ticks 3 --save-dir " + (folder / "save").string() + " --data " +
                            (folder / "data").string();
    int exit_code = 0;
    if (outside.role == Role::chapter_script) {
        file = folder / "data" / "content" / "chapters" / "chapter_07.txt";
        fs::remove(file);
        exit_code = 1;
    } else {
        file = folder / "input.txt";
        arguments += " --input " + file.string();
        exit_code = 2;
    }
    outside.build(file);

    const ProcessResult run = run_velune(arguments, 20);
    ASSERT_FALSE(run.hung) << "the run hung";
    EXPECT_EQ(run.exit_code, exit_code) << run.output;
    EXPECT_NE(run.output.find(file.string() + outside.says), std::string::npos) << run.output;
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileOutsideFile, ::testing::ValuesIn(outside_files),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace velune::testing
