// Feeds the save file reader and writer arbitrary files. The first 32 bytes
// of an input, when there are that many, are the four numbers to save; the
// rest is the file that already stands on disk.
//
// Reading must leave every field either as it was or a finite number. Saving
// into any file must give a file that reads back exactly the numbers saved
// (sign of zero included), that an ordinary strict INI reader accepts, and
// that saving the same numbers again leaves unchanged.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "core/save_file.h"

namespace {

using velune::SavedValues;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool same_number(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool same_values(const SavedValues& a, const SavedValues& b) {
    return same_number(a.cash, b.cash) && same_number(a.followers, b.followers) &&
           same_number(a.sexpref, b.sexpref) && same_number(a.current_chapter, b.current_chapter);
}

// The game never holds a number that is not finite; such bytes stand for a
// small whole number instead, the kind the game mostly saves.
double number_from(const std::uint8_t* bytes) {
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return std::isfinite(value) ? value : static_cast<double>(static_cast<std::int8_t>(bytes[0]));
}

std::string lower_ascii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

// What a strict reader (one section header per name, one key per name in a
// section ignoring case, "key=value" lines, comments on lines of their own,
// no entry before the first section) demands of the text.
void require_strict_ini(std::string_view text) {
    require(text.empty() || text.back() == '\n');
    std::set<std::string> sections;
    std::set<std::string> keys;
    bool in_section = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        for (const char c : line) {
            require(c != '\r' && c != '\0');
        }
        if (line.front() == '[') {
            require(line.size() > 2 && line.back() == ']');
            const std::string name(line.substr(1, line.size() - 2));
            require(name.find(']') == std::string::npos);
            require(sections.insert(name).second);
            keys.clear();
            in_section = true;
            continue;
        }
        require(in_section);
        const std::size_t equals = line.find('=');
        require(equals != std::string_view::npos && equals > 0);
        const std::string_view key = line.substr(0, equals);
        // A key of plain printable ASCII, starting and ending in a visible
        // character: readers differ on letter case and blanks beyond ASCII.
        for (const char c : key) {
            require(c >= 0x20 && c < 0x7F && c != ':');
        }
        require(key.front() != ' ' && key.back() != ' ');
        require(keys.insert(lower_ascii(key)).second);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SavedValues saved{1, 2, 3, 4};
    std::string_view existing(reinterpret_cast<const char*>(data), size);
    if (size >= 32) {
        saved = SavedValues{number_from(data), number_from(data + 8), number_from(data + 16),
                            number_from(data + 24)};
        existing.remove_prefix(32);
    }

    const SavedValues before{148, 15, 2, 5};
    SavedValues loaded = before;
    velune::read_saved_values(existing, loaded);
    const double SavedValues::*fields[] = {&SavedValues::cash, &SavedValues::followers, &SavedValues::sexpref,
                                           &SavedValues::current_chapter};
    for (const auto field : fields) {
        require(same_number(loaded.*field, before.*field) || std::isfinite(loaded.*field));
    }

    const std::string written = velune::write_saved_values(existing, saved);
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    SavedValues read_back{unset, unset, unset, unset};
    velune::read_saved_values(written, read_back);
    require(same_values(read_back, saved));
    require_strict_ini(written);
    require(velune::write_saved_values(written, saved) == written);

    const auto number = velune::parse_saved_number(existing);
    require(!number || std::isfinite(*number));
    return 0;
}
