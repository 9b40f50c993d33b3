// Files from outside that are not what they claim to be: a chapter script, an
// input file or a picture that is a folder, a FIFO, a device, a file that
// cannot be read or one far too large. The game runs as a real process and must end at
// once, naming the file and the reason; it never hangs, never reads a device
// without end, and never starts as if the file were empty.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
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

enum class Role { chapter_script, input_file, background };

struct OutsideFileCase {
    const char* name;
    Role role;
    std::function<void(const fs::path& file)> build;
    std::string says;  // after the file's name
};

void PrintTo(const OutsideFileCase& file, std::ostream* out) {
    *out << file.name;
}

const auto a_folder = [](const fs::path& file) { fs::create_directories(file / "inside"); };
const auto a_fifo = [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); };
// What a_link_to_a_device makes: a device node only root may make.
std::string device_kind() {
    return ::geteuid() == 0 ? "device" : "FIFO";
}

// A link to a device: the null device's node, made in the test's own folder
// (as root; else a FIFO), so that no real device is ever opened.
const auto a_link_to_a_device = [](const fs::path& file) {
    const fs::path device = file.parent_path() / "device";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        ASSERT_EQ(::mkfifo(device.c_str(), 0666), 0);
    }
    fs::create_symlink(device, file);
};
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
     ": the chapter script cannot be read: it is a FIFO, not a regular file"},
    {"script_is_a_link_to_a_device", Role::chapter_script, a_link_to_a_device,
     ": the chapter script cannot be read: it is a " + device_kind() + ", not a regular file"},
    {"script_is_too_large", Role::chapter_script, too_large,
     ": the chapter script cannot be read: it is larger than 1048576 bytes"},
    {"input_is_a_folder", Role::input_file, a_folder, ": it is a folder"},
    {"input_is_a_fifo", Role::input_file, a_fifo, ": it is a FIFO, not a regular file"},
    {"input_is_a_link_to_a_device", Role::input_file, a_link_to_a_device,
     ": it is a " + device_kind() + ", not a regular file"},
    {"input_is_missing", Role::input_file, [](const fs::path&) {}, ": there is no such file"},
    // A background drawn by --shot: read as a script is, never blocking,
    // never past its limit (an SVG of a sparse gigabyte).
    {"background_is_a_folder", Role::background, a_folder, "): the file cannot be read: it is a folder"},
    {"background_is_a_fifo", Role::background, a_fifo,
     "): the file cannot be read: it is a FIFO, not a regular file"},
    {"background_is_a_link_to_a_device", Role::background, a_link_to_a_device,
     "): the file cannot be read: it is a " + device_kind() + ", not a regular file"},
    {"background_is_a_sparse_gigabyte", Role::background,
     [](const fs::path& file) {
         std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"480\">";
         fs::resize_file(file, 1ULL << 30);
     },
     "): the file cannot be read: it is larger than 8388608 bytes"},
    // 182 bytes that SDL_image's rasteriser would cut into dashes for ever.
    {"background_with_dashes_too_fine", Role::background,
     [](const fs::path& file) {
         std::ofstream(file)
             << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"480\"><path "
                "d=\"M10 10 L790 470\" stroke=\"#000\" stroke-width=\"3\" "
                "stroke-dasharray=\"0.00001 0.00001\"/></svg>";
     },
     "): the picture cannot be rasterised: its dashes are too fine for the rasteriser to move on by"},
};

class HostileOutsideFile : public ::testing::TestWithParam<OutsideFileCase> {};

TEST_P(HostileOutsideFile, EndsAtOnceNamingTheFile) {
    const OutsideFileCase& outside = GetParam();
    const fs::path folder = fs::path(::testing::TempDir()) / ("velune_outside_" + std::string(outside.name));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // The game's own data, with the chapters copied so that one can be replaced.
    fs::copy(source_path("content"), folder / "data" / "content", fs::copy_options::recursive);
    const fs::path background = "art/backgrounds/bg_52_card.svg";
    if (outside.role == Role::background) {
        mirror_with_links(source_path("assets"), folder / "data" / "assets", background);
    } else {
        fs::create_directory_symlink(source_path("assets"), folder / "data" / "assets");
    }
    fs::path file;
    std::string arguments = "--headless --ticks 3 --save-dir " + (folder / "save").string() + " --data " +
                            (folder / "data").string();
    int exit_code = 0;
    if (outside.role == Role::chapter_script) {
        file = folder / "data" / "content" / "chapters" / "chapter_07.txt";
        fs::remove(file);
        exit_code = 1;
    } else if (outside.role == Role::background) {
        // The chapter's card is drawn over its background from the first tick.
        file = folder / "data" / "assets" / background;
        arguments += " --start rm_chapter --chapter 1 --shot 2:" + (folder / "shot.png").string();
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
