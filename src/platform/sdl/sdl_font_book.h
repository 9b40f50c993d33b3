// The game's fonts, opened with SDL_ttf: each catalogue font at its size in
// room pixels, for measuring and laying out text, and at that size times the
// output's scale, for drawing text sharp at the window's real pixel size.
// A text drawn before any font was chosen uses a plain sans-serif face.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/asset_book.h"

namespace velune {

class FontBook {
  public:
    explicit FontBook(const AssetBook& catalogue);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The named font at `scale` output pixels per room pixel. Throws an
    // AssetFailure when the font cannot be found or opened.
    TTF_Font* font(std::string_view name, double scale);
    // The size in output pixels that font() opens the named font at.
    int pixel_size(std::string_view name, double scale);
    // The named font's face opened at `pixels` output pixels.
    TTF_Font* font_at(std::string_view name, int pixels);

    // Finds the files of every catalogue font with one reading of
    // fontconfig's configuration, so that no text drawn later waits on it.
    // A font that is not installed is left to fail when it is first used.
    void find_every_face();

    // The width of one line of text, and the font's own line height, in room pixels.
    double measure(std::string_view name, std::string_view line);
    double line_height(std::string_view name);

    static constexpr std::string_view default_family = "sans-serif";
    static constexpr double default_size = 16;

  private:
    struct Face {
        std::filesystem::path file;
        double size = 0;
    };
    const Face& face(std::string_view name);

    const AssetBook& catalogue_;
    std::map<std::string, Face, std::less<>> faces_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

}  // namespace velune
