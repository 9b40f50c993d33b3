// Headless backends of the links and the advertising service: they open and
// show nothing, and keep what they were asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace velune {

class HeadlessLinks final : public Links {
  public:
    void open(std::string_view url) override { opened_.emplace_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

class HeadlessAds final : public Ads {
  public:
    void initialise(std::string_view identifier) override { initialised_with_.emplace_back(identifier); }
    void remove_banner() override { ++banner_removals_; }
    const std::vector<std::string>& initialised_with() const { return initialised_with_; }
    int banner_removals() const { return banner_removals_; }

  private:
    std::vector<std::string> initialised_with_;
    int banner_removals_ = 0;
};

// A save file kept in memory, for tests; it can be told to fail its writes,
// or to stand there unreadable.
class MemorySaveStorage final : public SaveStorage {
  public:
    StoredText read() override {
        if (unreadable_) {
            return StoredText::unreadable();
        }
        return text_ ? StoredText::present(*text_) : StoredText::absent();
    }
    bool write(const std::string& text) override {
        ++writes_;
        if (fail_writes_) {
            return false;
        }
        text_ = text;
        return true;
    }

    std::optional<std::string> text_;
    bool fail_writes_ = false;
    bool unreadable_ = false;
    int writes_ = 0;
};

}  // namespace velune
