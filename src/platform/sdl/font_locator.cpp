/*
 * Finds the font file for a family name, in one of two ways chosen when compiling. The Emscripten
 * build looks through a folder of packaged fonts; the others ask fontconfig and then try Debian's
 * folder layout. find accepts only a file that belongs to the family, while find_any takes
 * whatever face is on offer. A FontLocator holds its fontconfig configuration for its whole life,
 * so one object serves many lookups cheaply, while the free functions at the end load it anew at
 * each call.
 */
#include "platform/sdl/font_locator.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace velune {

namespace {

#if !defined(__EMSCRIPTEN__)

// Compares byte by byte without regard to case, so DejaVu Sans equals dejavu sans. The casts
// matter because tolower is undefined for negative char values.
bool same_family(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// fontconfig offers its nearest face even for a family that is not installed, so the file travels
// with a flag that tells whether the family is really the one asked for.
struct Match {
    std::filesystem::path file;
    bool family_matches = false;
};

std::optional<Match> match_with_fontconfig(FcConfig* config, std::string_view family) {
    // Without a configuration there is no match, and find goes on to the Debian folders.
    if (config == nullptr) {
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    const std::string wanted(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    // FcFontMatch expects both substitutions to have been made on the pattern: first the
    // configuration's rules, then the defaults for what is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<Match> match;
    FcChar8* file = nullptr;
    // The string belongs to `found`, so it is copied into the match before that pattern is
    // destroyed.
    if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        match = Match{reinterpret_cast<const char*>(file), false};
        // A face may carry its family name in several languages.
        FcChar8* name = nullptr;
        // The loop ends when fontconfig has no name at the next index.
        for (int index = 0; FcPatternGetString(found, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
            if (same_family(reinterpret_cast<const char*>(name), family)) {
                match->family_matches = true;
            }
        }
    }
    // `found` is a pattern of its own, to be destroyed here separately from the one that was
    // searched with.
    if (found != nullptr) {
        FcPatternDestroy(found);
    }
    return match;
}

// Debian keeps a family's files in a folder named after it, such as
// /usr/share/fonts/truetype/lato/Lato-Regular.ttf.
std::optional<std::filesystem::path> find_in_debian_folders(std::string_view family) {
    std::string folder;
    std::string stem;
    for (const char c : family) {
        // The folder loses spaces and capitals, the file name only the spaces: Open Sans gives
        // opensans/OpenSans-Regular.ttf.
        if (c != ' ') {
            folder += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            stem += c;
        }
    }
    const std::filesystem::path fonts = "/usr/share/fonts";
    // The first hit wins, so truetype comes before opentype and, within each, .ttf before .otf.
    for (const char* kind : {"truetype", "opentype"}) {
        for (const char* extension : {".ttf", ".otf"}) {
            const std::filesystem::path file = fonts / kind / folder / (stem + "-Regular" + extension);
            std::error_code ignored;
            if (std::filesystem::is_regular_file(file, ignored)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

#endif

}  // namespace

#if defined(__EMSCRIPTEN__)

// In the browser the fonts come with the game's data: each family the
// catalogue names is a file named after it in this folder.
const std::filesystem::path packaged_fonts = "/fonts";

FontLocator::FontLocator() = default;
FontLocator::~FontLocator() = default;

std::optional<std::filesystem::path> FontLocator::find(std::string_view family) {
    if (family.empty()) {
        return std::nullopt;
    }
    for (const char* extension : {".ttf", ".otf"}) {
        // The name is used exactly as given, spaces and capitals included: Open Sans is looked for
        // as /fonts/Open Sans.ttf.
        const std::filesystem::path file = packaged_fonts / (std::string(family) + extension);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) {
            return file;
        }
    }
    return std::nullopt;
}

// Any face that came with the game: the first by its file's name.
std::optional<std::filesystem::path> FontLocator::find_any(std::string_view) {
    std::error_code ignored;
    std::optional<std::filesystem::path> first;
    // If the folder cannot be opened, the error code leaves the loop with nothing to visit and the
    // result empty.
    for (const auto& entry : std::filesystem::directory_iterator(packaged_fonts, ignored)) {
        const auto extension = entry.path().extension();
        // A directory is listed in no fixed order, so keeping the smallest path makes the choice
        // the same each time.
        if ((extension == ".ttf" || extension == ".otf") && (!first || entry.path() < *first)) {
            first = entry.path();
        }
    }
    return first;
}

#else

// Loading may fail and give null, which the destructor and the matching both allow for.
FontLocator::FontLocator() : config_(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() {
    if (config_ != nullptr) {
        FcConfigDestroy(config_);
    }
}

std::optional<std::filesystem::path> FontLocator::find(std::string_view family) {
    if (family.empty()) {
        return std::nullopt;
    }
    const auto match = match_with_fontconfig(config_, family);
    // A substitute from another family is turned down here, so that the caller learns the font is
    // not installed.
    if (match && match->family_matches) {
        return match->file;
    }
    return find_in_debian_folders(family);
}

std::optional<std::filesystem::path> FontLocator::find_any(std::string_view generic_family) {
    // The family flag is ignored on purpose: a generic name such as sans-serif is seldom the name
    // of the face that answers it.
    const auto match = match_with_fontconfig(config_, generic_family);
    if (match) {
        return match->file;
    }
    return std::nullopt;
}

#endif

std::optional<std::filesystem::path> find_font_file(std::string_view family) {
    if (family.empty()) {
        return std::nullopt;
    }
    // The temporary locator lives until the end of this statement; the path returned is a copy
    // that does not depend on it.
    return FontLocator().find(family);
}

std::optional<std::filesystem::path> find_any_font_file(std::string_view generic_family) {
    return FontLocator().find_any(generic_family);
}

}  // namespace velune
