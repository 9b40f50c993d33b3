/*
 * Measures text with SDL_ttf and no window. start() brings the libraries up first and hands them
 * to the object, which then owns them together with its font book. The functions it gives out
 * borrow from that book, so they must not be called after the object is gone.
 */
#include "platform/sdl/sdl_text_measure.h"

#include <SDL_ttf.h>

#include "platform/sdl/sdl_font_book.h"
#include "platform/sdl/sdl_libraries.h"

namespace velune {

std::unique_ptr<SdlTextMeasure> SdlTextMeasure::start(const AssetBook& catalogue, std::string& error) {
    auto libraries = SdlLibraries::start(0, error);
    if (!libraries) {
        return nullptr;
    }
    return std::unique_ptr<SdlTextMeasure>(new SdlTextMeasure(std::move(libraries), catalogue));
}

SdlTextMeasure::SdlTextMeasure(std::unique_ptr<SdlLibraries> libraries, const AssetBook& catalogue)
    : libraries_(std::move(libraries)), fonts_(std::make_unique<FontBook>(catalogue)) {}

SdlTextMeasure::~SdlTextMeasure() {
    // The fonts close before SDL_ttf stops.
    fonts_.reset();
}

TextMeasure SdlTextMeasure::in_font(std::string_view font) {
    // The name is copied because the caller's view may end before the returned function does.
    return [fonts = fonts_.get(), name = std::string(font)](std::string_view line) {
        return fonts->measure(name, line);
    };
}

double SdlTextMeasure::line_height(std::string_view font) {
    return fonts_->line_height(font);
}

std::function<bool(char32_t)> SdlTextMeasure::glyphs_in(std::string_view font) {
    // Looked up once here, not again for each character.
    TTF_Font* opened = fonts_->font(font, 1);
    return [opened](char32_t character) { return TTF_GlyphIsProvided32(opened, character) != 0; };
}

}  // namespace velune
