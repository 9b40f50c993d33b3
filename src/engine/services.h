// The small platform services besides drawing and sound: opening a web link
// in the system's browser, the advertising service, and the one file that
// keeps the player's progress. Each has a headless backend and a real one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velune {

class Links {
  public:
    virtual ~Links() = default;
    // Hands the address to the system; never waits for the browser.
    virtual void open(std::string_view url) = 0;
};

class Ads {
  public:
    virtual ~Ads() = default;
    virtual void initialise(std::string_view identifier) = 0;
    virtual void remove_banner() = 0;
};

// What reading a stored file found. Only a file that is not there at all
// reads as nothing stored; one that is there but cannot be read (too large,
// not a regular file, not permitted, a read error) is unreadable, and nothing
// may then be written over it.
struct StoredText {
    enum class State { absent, present, unreadable };

    State state = State::absent;
    std::string text;  // the whole file, when present

    static StoredText absent() { return {}; }
    static StoredText present(std::string text) { return {State::present, std::move(text)}; }
    static StoredText unreadable() { return {State::unreadable, {}}; }

    bool is_present() const { return state == State::present; }
    bool is_unreadable() const { return state == State::unreadable; }
    // The text a new version builds on: nothing unless the file was read.
    std::optional<std::string_view> existing() const {
        return is_present() ? std::optional<std::string_view>(text) : std::nullopt;
    }
};

class SaveStorage {
  public:
    virtual ~SaveStorage() = default;
    virtual StoredText read() = 0;
    // Replaces the whole file at once: afterwards the file holds either the old
    // text or the new one, never a mixture. Returns false when it failed, in
    // which case the old file is left as it was.
    virtual bool write(const std::string& text) = 0;
};

}  // namespace velune
