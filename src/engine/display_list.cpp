/*
 * Turns drawing calls into a list of self-contained commands and writes that list out as JSON
 * lines. Each drawing call fills in a DrawCommand, takes the current font or draw opacity where
 * its kind depends on them, and passes it to add(), which drops it if the current layer is hidden.
 * Settings therefore have to be made before the drawing they should affect, and changing them
 * later leaves recorded commands alone. The list grows in call order until begin_tick() empties
 * it.
 */
#include "engine/display_list.h"

#include <algorithm>
#include <ostream>

#include "engine/json_writer.h"

namespace velune {

// Brings an opacity into 0 to 1: 1.7 becomes 1, -0.2 becomes 0 and 0.4 stays as it is.
double clamp_opacity(double opacity) {
    return std::clamp(opacity, 0.0, 1.0);
}

// The string is copied into initial_font_ before it is moved into font_. Members are initialised
// in the order the class declares them, so initial_font_ has to stay declared ahead of font_, or
// the copy would be taken from a moved-from string.
DisplayList::DisplayList(std::string initial_font)
    : initial_font_(initial_font), font_(std::move(initial_font)) {}

// Puts back only the font and the draw opacity. The current layer, the hidden layers and the
// commands recorded so far are left as they are.
void DisplayList::reset_settings() {
    font_ = initial_font_;
    draw_opacity_ = 1;
}

// The layer is tested when a command is recorded, and the command does not store it. Hiding a
// layer later does not remove what is already in the list, and showing it again does not bring
// back what was dropped.
void DisplayList::add(DrawCommand&& command) {
    if (!hidden_.hides(layer_)) {
        commands_.push_back(std::move(command));
    }
}

// References and iterators into commands() are invalid after this, so a caller that wants to
// compare two ticks has to copy the list first.
void DisplayList::begin_tick() {
    commands_.clear();
}

void DisplayList::set_font(std::string_view font) {
    font_ = font;
}

// Clamped on the way in, so rectangle_command() can copy draw_opacity_ without checking it again.
void DisplayList::set_draw_opacity(double opacity) {
    draw_opacity_ = clamp_opacity(opacity);
}

// Fields that a kind does not use keep their defaults. The defaulted operator== compares them too,
// so a stray value in one would make two equal drawings differ.
void DisplayList::background(int picture_id) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::background;
    command.picture_id = picture_id;
    add(std::move(command));
}

void DisplayList::background_part(int picture_id, double x1, double y1, double x2, double y2, double to_x,
                                  double to_y) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::background_part;
    command.picture_id = picture_id;
    command.x1 = x1;
    command.y1 = y1;
    command.x2 = x2;
    command.y2 = y2;
    command.to_x = to_x;
    command.to_y = to_y;
    add(std::move(command));
}

// The opacity comes from the draw itself; the persistent draw opacity plays no part here.
void DisplayList::sprite(const SpriteDraw& draw) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::sprite;
    command.name = draw.sprite;
    command.sub_image = draw.sub_image;
    command.x1 = draw.x;
    command.y1 = draw.y;
    command.x_scale = draw.x_scale;
    command.y_scale = draw.y_scale;
    command.rotation = draw.rotation;
    command.tint = draw.tint;
    command.opacity = clamp_opacity(draw.opacity);
    add(std::move(command));
}

void DisplayList::rectangle(double x1, double y1, double x2, double y2, Colour colour, bool outline) {
    add(rectangle_command(DrawCommand::Kind::rectangle, x1, y1, x2, y2, colour, outline));
}

void DisplayList::round_rectangle(double x1, double y1, double x2, double y2, Colour colour, bool outline) {
    add(rectangle_command(DrawCommand::Kind::round_rectangle, x1, y1, x2, y2, colour, outline));
}

// Shared by both kinds of rectangle, which differ only in `kind`. It only builds the command, and
// the caller must still pass it to add() for the layer check.
DrawCommand DisplayList::rectangle_command(DrawCommand::Kind kind, double x1, double y1, double x2, double y2,
                                           Colour colour, bool outline) const {
    DrawCommand command;
    command.kind = kind;
    command.x1 = x1;
    command.y1 = y1;
    command.x2 = x2;
    command.y2 = y2;
    command.tint = colour;
    command.outline = outline;
    command.opacity = draw_opacity_;
    return command;
}

// The whole ShapeDraw is copied and its two opacities are then clamped in the copy. The command's
// own opacity and tint stay at their defaults, so a reader has to take these values from
// command.shape.
void DisplayList::shape(const ShapeDraw& draw) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::shape;
    command.shape = draw;
    command.shape.opacity = clamp_opacity(draw.opacity);
    command.shape.bottom_opacity = clamp_opacity(draw.bottom_opacity);
    add(std::move(command));
}

// The current font is stored in `name`, the field that holds the sprite's name in a sprite
// command. The opacity is the style's, not the persistent one.
void DisplayList::text(double x, double y, std::string_view text, const TextStyle& style) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::text;
    command.name = font_;
    command.x1 = x;
    command.y1 = y;
    command.text = text;
    command.colours = style.colours;
    command.opacity = clamp_opacity(style.opacity);
    command.wrap_width = style.wrap_width;
    command.line_spacing = style.line_spacing;
    command.shown_characters = style.shown_characters;
    add(std::move(command));
}

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind; the return after it covers values outside the enumeration.
const char* op_name(DrawCommand::Kind kind) {
    switch (kind) {
        case DrawCommand::Kind::background:
            return "background";
        case DrawCommand::Kind::background_part:
            return "background_part";
        case DrawCommand::Kind::sprite:
            return "sprite";
        case DrawCommand::Kind::rectangle:
            return "rectangle";
        case DrawCommand::Kind::round_rectangle:
            return "round_rectangle";
        case DrawCommand::Kind::text:
            return "text";
        case DrawCommand::Kind::shape:
            return "shape";
    }
    return "unknown";
}

const char* paint_name(ShapeDraw::Paint paint) {
    switch (paint) {
        case ShapeDraw::Paint::fill:
            return "fill";
        case ShapeDraw::Paint::line:
            return "line";
        case ShapeDraw::Paint::glow:
            return "glow";
    }
    return "unknown";
}

}  // namespace

// Each object opens with "op", so every field after it brings its own leading comma: a background
// with picture 7 adds ,"id":7 before the closing brace. A new kind needs a case here as well as in
// op_name().
void DisplayList::write_json_lines(std::ostream& out) const {
    using json::number;
    using json::quote;
    for (const DrawCommand& c : commands_) {
        out << "{\"op\":" << quote(op_name(c.kind));
        switch (c.kind) {
            case DrawCommand::Kind::background:
                out << ",\"id\":" << c.picture_id;
                break;
            case DrawCommand::Kind::background_part:
                out << ",\"id\":" << c.picture_id << ",\"x1\":" << number(c.x1) << ",\"y1\":" << number(c.y1)
                    << ",\"x2\":" << number(c.x2) << ",\"y2\":" << number(c.y2)
                    << ",\"to_x\":" << number(c.to_x) << ",\"to_y\":" << number(c.to_y);
                break;
            case DrawCommand::Kind::sprite:
                out << ",\"sprite\":" << quote(c.name) << ",\"sub_image\":" << c.sub_image
                    << ",\"x\":" << number(c.x1) << ",\"y\":" << number(c.y1)
                    << ",\"x_scale\":" << number(c.x_scale) << ",\"y_scale\":" << number(c.y_scale)
                    << ",\"rotation\":" << number(c.rotation) << ",\"tint\":" << quote(c.tint.to_hex())
                    << ",\"opacity\":" << number(c.opacity);
                break;
            case DrawCommand::Kind::rectangle:
            case DrawCommand::Kind::round_rectangle:
                out << ",\"x1\":" << number(c.x1) << ",\"y1\":" << number(c.y1) << ",\"x2\":" << number(c.x2)
                    << ",\"y2\":" << number(c.y2) << ",\"colour\":" << quote(c.tint.to_hex())
                    << ",\"outline\":" << (c.outline ? "true" : "false")
                    << ",\"opacity\":" << number(c.opacity);
                break;
            // The four corner colours go out clockwise from the top left, so their order in the
            // array carries their meaning.
            case DrawCommand::Kind::text:
                out << ",\"x\":" << number(c.x1) << ",\"y\":" << number(c.y1) << ",\"text\":" << quote(c.text)
                    << ",\"font\":" << quote(c.name) << ",\"colours\":[" << quote(c.colours.top_left.to_hex())
                    << "," << quote(c.colours.top_right.to_hex()) << ","
                    << quote(c.colours.bottom_right.to_hex()) << "," << quote(c.colours.bottom_left.to_hex())
                    << "],\"opacity\":" << number(c.opacity) << ",\"wrap\":" << number(c.wrap_width)
                    << ",\"line_spacing\":" << number(c.line_spacing);
                // Left out when negative, which stands for the whole text; 0 is still written, as
                // it differs from having no limit.
                if (c.shown_characters >= 0) {
                    out << ",\"shown_characters\":" << c.shown_characters;
                }
                break;
            case DrawCommand::Kind::shape: {
                const ShapeDraw& s = c.shape;
                out << ",\"paint\":" << quote(paint_name(s.paint)) << ",\"left\":" << number(s.left)
                    << ",\"top\":" << number(s.top) << ",\"right\":" << number(s.right)
                    << ",\"bottom\":" << number(s.bottom) << ",\"top_radius\":" << number(s.top_radius)
                    << ",\"bottom_radius\":" << number(s.bottom_radius)
                    << ",\"colour\":" << quote(s.colour.to_hex()) << ",\"opacity\":" << number(s.opacity)
                    << ",\"bottom_colour\":" << quote(s.bottom_colour.to_hex())
                    << ",\"bottom_opacity\":" << number(s.bottom_opacity) << ",\"width\":" << number(s.width);
                break;
            }
        }
        out << "}\n";
    }
}

}  // namespace velune
