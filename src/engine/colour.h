// A 24-bit RGB colour, the only colour type of the game, with the #RRGGBB form
// used in the draw trace and in the cast table.
#pragma once

#include <cstdint>
#include <string>

namespace velune {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Colour from_hex(std::uint32_t rgb) {
        return Colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb)};
    }
    std::string to_hex() const;
    friend bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour white = Colour::from_hex(0xFFFFFF);
inline constexpr Colour silver = Colour::from_hex(0xC0C0C0);
inline constexpr Colour black = Colour::from_hex(0x000000);
inline constexpr Colour blue = Colour::from_hex(0x0000FF);
inline constexpr Colour magenta = Colour::from_hex(0xFF00FF);
}  // namespace colours

// The four corner colours of a text: top-left, top-right, bottom-right, bottom-left.
struct CornerColours {
    Colour top_left;
    Colour top_right;
    Colour bottom_right;
    Colour bottom_left;

    // The game's standard text colouring: white and silver on the diagonals.
    static constexpr CornerColours standard() {
        return {colours::white, colours::silver, colours::white, colours::silver};
    }
    // Colour a at top-left and bottom-right, colour b at the other two corners.
    static constexpr CornerColours diagonal(Colour a, Colour b) { return {a, b, a, b}; }
    static constexpr CornerColours flat(Colour c) { return {c, c, c, c}; }
    friend bool operator==(const CornerColours&, const CornerColours&) = default;
};

}  // namespace velune
