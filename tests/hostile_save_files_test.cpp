// Save files that a crash, another program or a curious player may leave
// behind. Each one is loaded over known values as the main menu loads it, and
// must leave exactly the values listed; then the game saves into it, and the
// result must read back exactly what was saved, read the same way in Python's
// configparser, and stay as it is when the same values are saved again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>

#include "core/save_file.h"

namespace velune::testing {
namespace {

using namespace std::string_literals;

// The values in memory when the file is loaded.
constexpr SavedValues before_loading{148, 15, 2, 5};
// The values the game then saves into the file.
constexpr SavedValues saved_after{148.25, 1e-7, -0.0, 17};

// One row of the table. The text is a std::string, so zero bytes inside it survive as long as the
// literal carries the s suffix; without it the text would end at the first zero byte. The expected
// values cover all four numbers, so a row also says which of them must stay untouched.
struct HostileFile {
    const char* name;
    std::string text;
    SavedValues after_loading;
};

// Starts from the values in memory, so a row names only the number that changes: with_cash(7) is
// {7, 15, 2, 5}.
SavedValues with_cash(double cash) {
    SavedValues values = before_loading;
    values.cash = cash;
    return values;
}

SavedValues with_chapter(double chapter) {
    SavedValues values = before_loading;
    values.current_chapter = chapter;
    return values;
}

// Appends nothing after the lines, so each caller writes its own line ends, and a zero byte needs
// an s literal here too.
std::string in_save1(const std::string& lines) {
    return "[save1]\n" + lines;
}

// About a megabyte of distinct keys before the one that counts.
std::string many_keys() {
    std::string text = "[save1]\n";
    // Bounded by size, not by a number of keys. The key that counts follows them all, so a reader
    // that gave up on the way would leave the chapter at 5 instead of 9.
    for (int key = 0; text.size() < 1'000'000; ++key) {
        text += "key" + std::to_string(key) + "=1\n";
    }
    return text + "current_chapter=9\n";
}

// About half a megabyte of sections, save1 among the last.
std::string many_sections() {
    std::string text;
    for (int section = 0; text.size() < 500'000; ++section) {
        text += "[section" + std::to_string(section) + "]\nvalue=1\n";
    }
    // The second section0 repeats the very first section of the text. Its cash=4 must not be taken
    // for save1's, so 3 is the value expected.
    return text + "[save1]\ncash=3\n[section0]\ncash=4\n";
}

// Numbers a row does not expect to be read keep their old values. In duplicate_sections_join both
// save1 parts count as one section: cash=1 comes first and beats cash=2, while followers=20 is
// found only in the second part, giving {1, 20, 2, 5}. In signs, +9 is a number but ++9, +-9 and
// -+9 are not, so only cash changes. The two long lines stand on either side of a length limit:
// 10000 digits are dropped with their line, 4000 zeros and a 1 still read as 1.
const HostileFile hostile_files[] = {
    {"empty", "", before_loading},
    {"only_blank_lines", "\n\n   \n\t\n", before_loading},
    {"binary", "\0\xff\xfe\x01[save1]\0\x80\x81"s, before_loading},
    {"binary_line_before_a_good_section", "\0\0\x7f\x01\n[save1]\ncash=7\n"s, with_cash(7)},
    {"huge_with_many_keys", many_keys(), with_chapter(9)},
    {"huge_with_many_sections", many_sections(), with_cash(3)},
    {"over_long_line_is_dropped", "[save1]\ncurrent_chapter=" + std::string(10000, '7') + "\ncash=6\n",
     with_cash(6)},
    {"long_line_within_the_limit", in_save1("cash=" + std::string(4000, '0') + "1\n"), with_cash(1)},
    {"no_section", "cash=1\ncurrent_chapter=3\n", before_loading},
    {"keys_before_the_section", "current_chapter=9\n[save1]\ncash=1\n", with_cash(1)},
    {"other_section_only", "[save2]\ncurrent_chapter=3\n", before_loading},
    {"section_in_other_case", "[SAVE1]\ncurrent_chapter=3\n", before_loading},
    {"section_with_blanks_inside_brackets", "[ save1 ]\ncash=7\n", with_cash(7)},
    {"section_header_with_trailing_junk", "[save1] ; progress\ncash=7\n", before_loading},
    {"duplicate_keys_first_counts", in_save1("current_chapter=3\ncurrent_chapter=4\n"), with_chapter(3)},
    {"duplicate_keys_in_other_case", in_save1("CURRENT_CHAPTER=3\ncurrent_chapter=4\n"), with_chapter(3)},
    {"duplicate_sections_join", "[save1]\ncash=1\n[other]\nx=1\n[save1]\ncash=2\nfollowers=20\n",
     SavedValues{1, 20, 2, 5}},
    {"crlf", "[save1]\r\ncash=7\r\ncurrent_chapter=4\r\n", SavedValues{7, 15, 2, 4}},
    {"bare_carriage_returns", "[save1]\rcash=7\rcurrent_chapter=4\r", before_loading},
    {"byte_order_mark", "\xEF\xBB\xBF[save1]\ncurrent_chapter=6\n", with_chapter(6)},
    {"byte_order_mark_twice", "\xEF\xBB\xBF\xEF\xBB\xBF[save1]\ncurrent_chapter=6\n", before_loading},
    {"nan", in_save1("cash=nan\nfollowers=NaN\nsexpref=-nan\ncurrent_chapter=nan(0x1)\n"), before_loading},
    {"inf", in_save1("cash=inf\nfollowers=-infinity\nsexpref=INF\ncurrent_chapter=+inf\n"), before_loading},
    {"out_of_range", in_save1("cash=1e400\nfollowers=-1e400\nsexpref=1e-400\n"), before_loading},
    {"largest_and_smallest_finite", in_save1("cash=1.7976931348623157e308\nfollowers=5e-324\n"),
     SavedValues{1.7976931348623157e308, 5e-324, 2, 5}},
    {"negative_zero", in_save1("cash=-0\nsexpref=-0.0e0\n"), SavedValues{-0.0, 15, -0.0, 5}},
    {"keys_in_other_case", in_save1("CASH=7\nFollowers=20\nSEXPREF=1\nCurrent_Chapter=8\n"),
     SavedValues{7, 20, 1, 8}},
    {"quoted_numbers", in_save1("cash=\"7\"\nfollowers='20'\nsexpref=\"\"\ncurrent_chapter=\"8\n"),
     with_cash(7)},
    {"words_for_numbers", in_save1("cash=lots\nfollowers=many\nsexpref=none\ncurrent_chapter=third\n"),
     before_loading},
    {"trailing_junk", in_save1("cash=7abc\nfollowers=20 20\nsexpref=1;note\ncurrent_chapter=3rd\n"),
     before_loading},
    {"signs", in_save1("cash=+9\nfollowers=++9\nsexpref=+-9\ncurrent_chapter=-+9\n"), with_cash(9)},
    {"other_number_forms", in_save1("cash=0x10\nfollowers=1E1\nsexpref=.5\ncurrent_chapter=3.\n"),
     SavedValues{148, 10, 0.5, 3}},
    {"empty_values", in_save1("cash=\nfollowers= \n=7\n"), before_loading},
    {"blanks_and_tabs_around", in_save1("  cash  =  7  \n\tcurrent_chapter\t=\t4\t\n"),
     SavedValues{7, 15, 2, 4}},
    {"colon_instead_of_equals", in_save1("cash: 7\ncash:x=7\n"), before_loading},
    {"comments", in_save1("; cash=7\n# current_chapter=9\n"), before_loading},
    {"not_utf8_value", in_save1("cash=7\xff\ncurrent_chapter=4\n"), with_chapter(4)},
    {"overlong_utf8_and_surrogates", in_save1("cash=\xC0\xB7\nfollowers=\xED\xA0\x80\ncurrent_chapter=4\n"),
     with_chapter(4)},
    {"not_utf8_section_name", "[save1\xff]\ncash=7\n", before_loading},
    {"control_characters", in_save1("cash=7\0\nfollowers=2\x01\ncurrent_chapter=\x1b[4\n"s), before_loading},
    {"non_breaking_blank_around_key",
     in_save1("cash\xC2\xA0=7\n\xC2\xA0"
              "current_chapter=9\n"),
     before_loading},
    {"foreign_keys_differing_in_case_beyond_ascii", "[other]\n\xC3\x84=1\n\xC3\xA4=2\n[save1]\ncash=7\n",
     with_cash(7)},
    {"unicode_line_separator_in_value", in_save1("cash=7\xE2\x80\xA8\n"), before_loading},
    {"no_final_newline", "[save1]\ncash=7", with_cash(7)},
    {"section_alone_without_newline", "[save1]", before_loading},
};

// Names the case, not its bytes, when a case fails.
void PrintTo(const HostileFile& file, std::ostream* out) {
    *out << file.name;
}

// Needs no state of its own: each test takes its row from GetParam() and builds everything else
// afresh, so the rows can run in any order.
class HostileSaveFile : public ::testing::TestWithParam<HostileFile> {};

std::string bits_of(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Two characters for 0x, sixteen digits and the closing zero byte make 19.
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// Exact comparison: the sign of zero counts.
void expect_same_values(const SavedValues& actual, const SavedValues& expected) {
    // A mismatch would show only bit patterns, so the decimal value is added to the message.
    // EXPECT rather than ASSERT lets one run report all four numbers.
    EXPECT_EQ(bits_of(actual.cash), bits_of(expected.cash)) << "cash " << actual.cash;
    EXPECT_EQ(bits_of(actual.followers), bits_of(expected.followers)) << "followers " << actual.followers;
    EXPECT_EQ(bits_of(actual.sexpref), bits_of(expected.sexpref)) << "sexpref " << actual.sexpref;
    EXPECT_EQ(bits_of(actual.current_chapter), bits_of(expected.current_chapter))
        << "current_chapter " << actual.current_chapter;
}

TEST_P(HostileSaveFile, LoadingLeavesTheListedValues) {
    // None of the starting values is zero, so a number wrongly reset to 0 shows up as a
    // difference.
    SavedValues values = before_loading;
    read_saved_values(GetParam().text, values);
    expect_same_values(values, GetParam().after_loading);
}

TEST_P(HostileSaveFile, SavingIntoItReadsBackExactlyAndStaysPut) {
    const std::string written = write_saved_values(GetParam().text, saved_after);
    // NaN marks a number that was never read. A key missing from the written text leaves it in
    // place, and its bits match none of the saved values.
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    SavedValues read_back{unset, unset, unset, unset};
    read_saved_values(written, read_back);
    expect_same_values(read_back, saved_after);
    // Writing the same values into the result must change no byte; otherwise repeated saves could
    // keep altering or growing the file.
    EXPECT_EQ(write_saved_values(written, saved_after), written);
}

bool python_is_there() {
    // A static local, so the shell is started at most once per process however many rows ask. Only
    // exit status 0 counts as Python being there.
    static const bool there = std::system("python3 -c pass >/dev/null 2>&1") == 0;
    return there;
}

// Reads the file with configparser's defaults (strict: a repeated section or
// key is an error) and prints the bits of the four saved numbers.
constexpr const char* configparser_reader = R"(import configparser, struct, sys
parser = configparser.ConfigParser()
with open(sys.argv[1], encoding="utf-8") as file:
    parser.read_file(file)
for key in ("cash", "followers", "sexpref", "current_chapter"):
    print("0x" + struct.pack(">d", float(parser["save1"][key])).hex())
)";

// Returns an empty string if the pipe cannot be opened. The command's exit status is dropped, so a
// failure shows only through the text it printed.
std::string output_of(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // Appends just the bytes read, as the last block is usually shorter than the buffer; a
        // read of 0 bytes ends the loop.
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, read);
        }
        ::pclose(pipe);
    }
    return output;
}

// The reader is strict and decodes the file as UTF-8, so a repeated section or key, or bytes that
// are not UTF-8, left over from the hostile text would fail here even if the game's own reader
// accepts them.
TEST_P(HostileSaveFile, SavingIntoItLeavesAFileConfigparserReads) {
    // Checked before the folder is created, so a skipped test leaves nothing on disk.
    if (!python_is_there()) {
        GTEST_SKIP() << "python3 is not installed";
    }
    // The row's name keeps rows apart, and the process id keeps apart test runs going on at the
    // same time.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("velune_hostile_" + std::string(GetParam().name) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path reader = folder / "read_save.py";
    const std::filesystem::path save = folder / "savegame.ini";
    // The unnamed stream is closed at the end of the statement, so the script is complete on disk
    // before Python opens it. The save below relies on the same.
    std::ofstream(reader) << configparser_reader;
    std::ofstream(save, std::ios::binary) << write_saved_values(GetParam().text, saved_after);
    // The order must match the tuple of keys in the script, with one line end after each number as
    // print writes it.
    const std::string expected = bits_of(saved_after.cash) + "\n" + bits_of(saved_after.followers) + "\n" +
                                 bits_of(saved_after.sexpref) + "\n" + bits_of(saved_after.current_chapter) +
                                 "\n";
    // Standard error is joined in, so a Python traceback appears in the failed comparison instead
    // of a bare empty string.
    EXPECT_EQ(output_of("python3 '" + reader.string() + "' '" + save.string() + "' 2>&1"), expected);
    // Reached even after a mismatch, since EXPECT_EQ does not leave the test.
    std::filesystem::remove_all(folder);
}

// Runs every test of the suite once per row. The row's name becomes part of the test's name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, HostileSaveFile, ::testing::ValuesIn(hostile_files),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace velune::testing
