// An asset the game cannot show: a picture that does not decode, a font that
// cannot be found or opened. It names the asset and its file, and stops the
// game with that message rather than a crash or a black screen.
#pragma once

#include <stdexcept>
#include <string>

namespace velune {

class AssetFailure final : public std::runtime_error {
  public:
    AssetFailure(std::string asset, std::string file, const std::string& reason)
        : std::runtime_error(asset + " (" + file + "): " + reason),
          asset_(std::move(asset)),
          file_(std::move(file)),
          reason_(reason) {}

    const std::string& asset() const { return asset_; }
    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string asset_;
    std::string file_;
    std::string reason_;
};

}  // namespace velune
