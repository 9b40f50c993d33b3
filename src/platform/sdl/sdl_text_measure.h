// Widths of text in the game's fonts without a window, in room pixels, as
// the renderer measures them when it wraps a line: SDL_ttf with the fonts
// the catalogue names. `velune check` measures the answers, the dialogue
// lines and the chapter titles with it, and asks whether the fonts have
// their characters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/asset_book.h"
#include "engine/text_layout.h"

namespace velune {

class SdlLibraries;
class FontBook;

class SdlTextMeasure {
  public:
    // Nothing, with the reason in `error`, when SDL_ttf does not start.
    static std::unique_ptr<SdlTextMeasure> start(const AssetBook& catalogue, std::string& error);
    ~SdlTextMeasure();
    SdlTextMeasure(const SdlTextMeasure&) = delete;
    SdlTextMeasure& operator=(const SdlTextMeasure&) = delete;

    // A measure of lines in the named font; it throws an AssetFailure when the
    // font cannot be opened, and lives as long as this object.
    TextMeasure in_font(std::string_view font);
    // The height of a line in the named font: how far apart the renderer sets
    // the lines of a text that names no spacing of its own.
    double line_height(std::string_view font);
    // Whether the named font draws a character (SDL_ttf draws one it lacks
    // as an empty box); it throws as in_font does.
    std::function<bool(char32_t)> glyphs_in(std::string_view font);

  private:
    SdlTextMeasure(std::unique_ptr<SdlLibraries> libraries, const AssetBook& catalogue);
    std::unique_ptr<SdlLibraries> libraries_;
    std::unique_ptr<FontBook> fonts_;
};

}  // namespace velune
