// Finding the file of a font family: through fontconfig, as the desktop
// would, and failing that in the folders where Debian's font packages put
// their files. The fonts stay where the system keeps them.
#pragma once

#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>
#include <optional>
#include <string_view>

namespace velune {

// Fontconfig's configuration, read once for a batch of look-ups (reading it
// takes ten milliseconds) and let go of afterwards, so that nothing of
// fontconfig stays behind.
class FontLocator {
  public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The regular face of the family, or nothing when the family is not
    // installed (fontconfig's stand-in of another family does not count).
    std::optional<std::filesystem::path> find(std::string_view family);
    // The file of whatever face fontconfig offers for a generic name such as
    // "sans-serif", or nothing when fontconfig has no fonts at all.
    std::optional<std::filesystem::path> find_any(std::string_view generic_family);

  private:
#if defined(__EMSCRIPTEN__)
    // The browser has no fontconfig: the fonts come with the game's data.
#else
    FcConfig* config_;
#endif
};

// One look-up each, with the configuration read for it alone.
std::optional<std::filesystem::path> find_font_file(std::string_view family);
std::optional<std::filesystem::path> find_any_font_file(std::string_view generic_family);

}  // namespace velune
