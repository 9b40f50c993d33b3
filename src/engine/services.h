// The small platform services besides drawing and sound: opening a web link
// in the system's browser, the advertising service, and the one file that
// keeps the player's progress. Each has a headless backend and a real one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

class SaveStorage {
  public:
    virtual ~SaveStorage() = default;
    // The whole file, or nothing when there is none or it cannot be read.
    virtual std::optional<std::string> read() = 0;
    // Replaces the whole file at once: afterwards the file holds either the old
    // text or the new one, never a mixture. Returns false when it failed, in
    // which case the old file is left as it was.
    virtual bool write(const std::string& text) = 0;
};

}  // namespace velune
