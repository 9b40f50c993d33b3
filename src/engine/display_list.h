// The display list: one tick's drawing, recorded as plain commands with every
// persistent setting resolved into them (the font of each text, the opacity of
// each rectangle), so that two ticks can be compared and a list can be
// rendered or written out on its own. This is the headless canvas, and the
// SDL renderer draws from it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace velune {

struct DrawCommand {
    enum class Kind { background, background_part, sprite, rectangle, round_rectangle, text, shape };

    Kind kind = Kind::sprite;
    // background: picture_id. background_part: picture_id, the part's
    // corners and where it goes. sprite: name, sub_image, scale, rotation, tint.
    int picture_id = 0;
    std::string name;  // sprite name, or the font of a text
    int sub_image = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // position, or the corners of a rectangle
    double to_x = 0, to_y = 0;              // where a background's part goes
    double x_scale = 1, y_scale = 1, rotation = 0;
    Colour tint = colours::white;
    bool outline = false;
    CornerColours colours = CornerColours::flat(colours::white);
    double opacity = 1;
    std::string text;
    double wrap_width = -1;
    double line_spacing = -1;
    int shown_characters = -1;  // of a text: -1 for all of it
    ShapeDraw shape;            // for a shape

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

class DisplayList final : public Canvas {
  public:
    explicit DisplayList(std::string initial_font = "");

    // Clears the commands of the last tick; the font and opacity settings stay.
    void begin_tick();
    const std::vector<DrawCommand>& commands() const { return commands_; }

    void set_font(std::string_view font) override;
    const std::string& font() const override { return font_; }
    void set_draw_opacity(double opacity) override;
    double draw_opacity() const override { return draw_opacity_; }
    void reset_settings() override;
    void set_layer(DrawLayer layer) override { layer_ = layer; }
    DrawLayer layer() const override { return layer_; }
    void set_hidden_layers(HiddenLayers hidden) override { hidden_ = hidden; }

    void background(int picture_id) override;
    void background_part(int picture_id, double x1, double y1, double x2, double y2, double to_x,
                         double to_y) override;
    void sprite(const SpriteDraw& draw) override;
    void rectangle(double x1, double y1, double x2, double y2, Colour colour, bool outline) override;
    void round_rectangle(double x1, double y1, double x2, double y2, Colour colour, bool outline) override;
    void shape(const ShapeDraw& draw) override;
    void text(double x, double y, std::string_view text, const TextStyle& style) override;

    // One JSON object a line: {"op": ..., arguments in room pixels}.
    void write_json_lines(std::ostream& out) const;

  private:
    // Kept, unless the current layer is hidden.
    void add(DrawCommand&& command);
    DrawCommand rectangle_command(DrawCommand::Kind kind, double x1, double y1, double x2, double y2,
                                  Colour colour, bool outline) const;

    std::vector<DrawCommand> commands_;
    std::string initial_font_;
    std::string font_;
    double draw_opacity_ = 1;
    DrawLayer layer_ = DrawLayer::scene;
    HiddenLayers hidden_;
};

double clamp_opacity(double opacity);

}  // namespace velune
