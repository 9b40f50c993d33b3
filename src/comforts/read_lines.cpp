/*
 * Boils each thing shown down to a chapter and a hash, and keeps these keys in an ordered set that
 * travels to and from plain lines of text. During play, read adds a key and tells whether it was
 * new; take merges in the lines of a stored text, and to_text writes the set in the form take
 * reads. Both ways in stop at the same limit.
 */
#include "comforts/read_lines.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/parse_number.h"
#include "engine/text_lines.h"

namespace velune {

namespace {

constexpr int hash_digits = 16;

// 64-bit FNV-1a: short, and the same everywhere, which std::hash is not.
class Fnv1a {
  public:
    void add(std::string_view text) {
        for (const char c : text) {
            // Without the cast, bytes above 127 would be sign-extended where char is signed, and
            // the hash would differ between machines. The product wraps modulo 2^64 by the rules
            // of unsigned arithmetic.
            hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
    }
    // Between the parts, so that "ab"+"c" and "a"+"bc" differ.
    void separate() { add(std::string_view("\x1f", 1)); }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// These names go into the hash: changing one would turn everything of that kind already read into
// unread.
std::string_view kind_name(ShownKind kind) {
    switch (kind) {
        case ShownKind::card:
            return "card";
        case ShownKind::line:
            return "line";
        case ShownKind::question:
            return "question";
    }
    return "";
}

std::optional<std::uint64_t> parse_hash(std::string_view text) {
    // The length is checked apart because from_chars accepts shorter numbers; the check of the end
    // below refuses a text such as "0123456789abcdeg", where it stops at the g.
    if (text.size() != hash_digits) {
        return std::nullopt;
    }
    std::uint64_t hash = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return hash;
}

}  // namespace

ReadKey read_key(int chapter, ShownKind kind, std::string_view speaker, std::string_view text) {
    Fnv1a hash;
    hash.add(kind_name(kind));
    hash.separate();
    hash.add(speaker);
    hash.separate();
    hash.add(text);
    return ReadKey{chapter, hash.value()};
}

bool ReadLines::read(const ReadKey& key) {
    if (keys_.size() >= most_kept) {
        return false;
    }
    return keys_.insert(key).second;
}

std::vector<ScriptFault> ReadLines::take(std::string_view text, std::string_view file_name) {
    std::vector<ScriptFault> faults;
    bool full = false;
    for_each_line(text, [&](int line_number, std::string_view line) {
        const std::vector<std::string_view> words = split_words(line);
        // Once full, the remaining lines are skipped in silence, so the limit is reported once and
        // not for each of them.
        if (words.empty() || words.front().front() == '#' || full) {
            return;
        }
        // Any count of words but two leaves both values empty and so ends in the one fault below.
        const auto chapter = words.size() == 2 ? parse_number<int>(words[0]) : std::nullopt;
        const auto hash = words.size() == 2 ? parse_hash(words[1]) : std::nullopt;
        if (!chapter || *chapter < 0 || !hash) {
            faults.push_back(ScriptFault{std::string(file_name), line_number,
                                         "expected a chapter number and a hash of 16 hexadecimal digits; "
                                         "that line counts as unread"});
            return;
        }
        const ReadKey key{*chapter, *hash};
        // A key already kept needs no room, so a repeated line is no fault even at the limit.
        if (!keys_.contains(key) && keys_.size() >= most_kept) {
            full = true;
            faults.push_back(ScriptFault{
                std::string(file_name), line_number,
                "more than " + std::to_string(most_kept) + " lines read; from here on they count as unread"});
            return;
        }
        keys_.insert(key);
    });
    return faults;
}

bool is_a_read_lines_file(std::string_view text) {
    // Reads the text into a throwaway set; one with more distinct keys than the limit therefore
    // fails as well.
    return ReadLines{}.take(text, read_lines_file_name).empty();
}

std::string ReadLines::to_text() const {
    std::string text = "# What the player has read, for skip: a chapter and a hash of each line.\n";
    char hex[hash_digits + 1];
    for (const ReadKey& key : keys_) {
        // Padded with zeros, since parse_hash refuses any other length: 0xff is written as
        // 00000000000000ff.
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key.hash));
        text += std::to_string(key.chapter);
        text += ' ';
        text += hex;
        text += '\n';
    }
    return text;
}

}  // namespace velune
