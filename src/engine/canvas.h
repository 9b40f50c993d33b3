// The drawing interface that all game code draws through. It knows no
// platform: the display list records what is asked, and the SDL renderer
// later turns a recorded list into pixels.
//
// Two settings persist between calls, by any object and across ticks, until
// they are changed: the current font and the draw opacity. Rectangles are
// drawn at the draw opacity; sprites, texts and shapes carry their own
// opacity. Every opacity is clamped to 0..1 when it is recorded.
//
// What is drawn falls into the current draw layer; what falls into a hidden
// layer is left out, while the settings it changes still change.
#pragma once

#include <string>
#include <string_view>

#include "engine/colour.h"
#include "engine/draw_layer.h"

namespace velune {

struct SpriteDraw {
    std::string sprite;
    int sub_image = 0;
    double x = 0;
    double y = 0;
    double x_scale = 1;
    double y_scale = 1;
    double rotation = 0;  // degrees, counter-clockwise
    Colour tint = colours::white;
    double opacity = 1;
};

struct TextStyle {
    CornerColours colours = CornerColours::standard();
    double opacity = 1;
    double wrap_width = -1;    // -1: no wrapping; lines break only at '\n'
    double line_spacing = -1;  // -1: the font's own line height
    // -1: the whole text. Otherwise only its first this many characters (code
    // points) are drawn, each where the whole text places it, as a line being
    // typed out letter by letter.
    int shown_characters = -1;
};

// A smooth shape of the interface: a box with rounded corners (a disc when
// the radius reaches half its height and width), filled with a vertical
// blend, outlined, or ringed by a soft glow. Its edges are drawn smooth at the
// output's own scale.
struct ShapeDraw {
    enum class Paint {
        fill,  // the whole shape, blending from `colour` at its top to `bottom_colour`
        line,  // a line of `width` just inside the shape's edge
        glow,  // a soft halo outside the edge, fading out over `width`
    };

    Paint paint = Paint::fill;
    // The edges, in room pixels: the shape covers left <= x < right.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The radii of the top two and the bottom two corners.
    double top_radius = 0;
    double bottom_radius = 0;
    Colour colour = colours::white;
    double opacity = 1;
    Colour bottom_colour = colours::white;
    double bottom_opacity = 1;
    double width = 1;

    friend bool operator==(const ShapeDraw&, const ShapeDraw&) = default;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void set_font(std::string_view font) = 0;
    virtual const std::string& font() const = 0;
    virtual void set_draw_opacity(double opacity) = 0;
    virtual double draw_opacity() const = 0;
    // Both settings back to what they were when the game started.
    virtual void reset_settings() = 0;

    // What is drawn from now on belongs to this layer.
    virtual void set_layer(DrawLayer layer) = 0;
    virtual DrawLayer layer() const = 0;
    virtual void set_hidden_layers(HiddenLayers hidden) = 0;

    // A full-screen picture named by background id.
    virtual void background(int picture_id) = 0;
    // The part (x1, y1)-(x2, y2) of such a picture, drawn with its top-left
    // at (to_x, to_y): a strip of the room's picture shown elsewhere.
    virtual void background_part(int picture_id, double x1, double y1, double x2, double y2, double to_x,
                                 double to_y) = 0;
    virtual void sprite(const SpriteDraw& draw) = 0;
    virtual void rectangle(double x1, double y1, double x2, double y2, Colour colour, bool outline) = 0;
    virtual void round_rectangle(double x1, double y1, double x2, double y2, Colour colour, bool outline) = 0;
    // A shape of the interface; the draw opacity does not apply to it.
    virtual void shape(const ShapeDraw& draw) = 0;
    // Text with its top-left at (x, y), in the current font.
    virtual void text(double x, double y, std::string_view text, const TextStyle& style) = 0;
};

// Draws on `layer` for as long as it lives, then on the layer before again.
class OnLayer {
  public:
    OnLayer(Canvas& canvas, DrawLayer layer) : canvas_(canvas), before_(canvas.layer()) {
        canvas.set_layer(layer);
    }
    ~OnLayer() { canvas_.set_layer(before_); }
    OnLayer(const OnLayer&) = delete;
    OnLayer& operator=(const OnLayer&) = delete;

  private:
    Canvas& canvas_;
    DrawLayer before_;
};

}  // namespace velune
