/*
 * Turns a font name into a file and a size, then opens that file once for each pixel size asked
 * for and keeps it open as long as the book lives. Both steps remember their results by name, and
 * font_at() relies on face() for the file. Measuring goes through the same path at scale 1, so
 * layout does not change with the window's size.
 */
#include "platform/sdl/sdl_font_book.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/asset_failure.h"
#include "platform/sdl/font_locator.h"

namespace velune {

FontBook::FontBook(const AssetBook& catalogue) : catalogue_(catalogue) {}

FontBook::~FontBook() {
    // The book owns every font it hands out: callers must not close them, and SDL_ttf must still
    // be running here.
    for (auto& [key, font] : open_) {
        TTF_CloseFont(font);
    }
}

const FontBook::Face& FontBook::face(std::string_view name) {
    if (const auto known = faces_.find(name); known != faces_.end()) {
        return known->second;
    }
    Face face;
    // A name the catalogue lacks, the empty one included, gets the default face, while a catalogue
    // font whose family is missing throws.
    if (const FontAsset* asset = catalogue_.font(name)) {
        const auto file = find_font_file(asset->family);
        if (!file) {
            throw AssetFailure(std::string(name), asset->family,
                               "the font family is not installed (fontconfig does not know it)");
        }
        face = Face{*file, asset->size};
    } else {
        const auto file = find_any_font_file(default_family);
        if (!file) {
            throw AssetFailure(std::string(name.empty() ? "the default font" : name),
                               std::string(default_family), "fontconfig offers no font at all");
        }
        face = Face{*file, default_size};
    }
    // Map entries stay in place and none is erased, so the returned reference remains valid. A
    // failure throws before this and is not remembered.
    return faces_.emplace(std::string(name), std::move(face)).first->second;
}

void FontBook::find_every_face() {
    FontLocator locator;
    for (const auto& [name, asset] : catalogue_.fonts()) {
        if (faces_.contains(name)) {
            continue;
        }
        if (const auto file = locator.find(asset.family)) {
            faces_.emplace(name, Face{*file, asset.size});
        }
    }
}

int FontBook::pixel_size(std::string_view name, double scale) {
    // Size 16 at scale 1.5 gives 24; a tiny scale that rounds to 0 still gives 1.
    return std::max(1, static_cast<int>(std::lround(face(name).size * scale)));
}

TTF_Font* FontBook::font(std::string_view name, double scale) {
    return font_at(name, pixel_size(name, scale));
}

TTF_Font* FontBook::font_at(std::string_view name, int pixels) {
    const Face& chosen = face(name);
    // Keyed by whole pixels, so close scales share one font: size 16 at 1.5 and at 1.51 both give
    // 24.
    const auto key = std::make_pair(std::string(name), pixels);
    if (const auto open = open_.find(key); open != open_.end()) {
        return open->second;
    }
    // At SDL_ttf's 72 dots an inch a point is a pixel.
    TTF_Font* opened = TTF_OpenFont(chosen.file.c_str(), pixels);
    if (opened == nullptr) {
        throw AssetFailure(std::string(name), chosen.file.string(),
                           std::string("SDL_ttf cannot open it: ") + TTF_GetError());
    }
    open_.emplace(key, opened);
    return opened;
}

double FontBook::measure(std::string_view name, std::string_view line) {
    // Returns before the lookup, so an empty line neither opens a font nor throws.
    if (line.empty()) {
        return 0;
    }
    int width = 0;
    int height = 0;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    const std::string text(line);
    TTF_SizeUTF8(font(name, 1), text.c_str(), &width, &height);
    return width;
}

double FontBook::line_height(std::string_view name) {
    return TTF_FontLineSkip(font(name, 1));
}

}  // namespace velune
