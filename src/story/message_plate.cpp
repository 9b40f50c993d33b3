/*
 * Paints a phone over a speaker's portrait, in layers from back to front: the room's picture,
 * shadow, body, rim, screen, bubbles, texts and answer field. The cast row's `portrait_x` places
 * it all, and `places_for` turns it into the screen and bubble positions that the plate and its
 * texts share, so the words stay inside the bubble when the sizes above change. `message_preview`
 * shortens the message before it is drawn.
 */
#include "story/message_plate.h"

#include <algorithm>

#include "engine/room.h"
#include "engine/utf8.h"
#include "story/cast_table.h"
#include "story/chapter_object.h"

namespace velune {

namespace {

// Wider than half the phone (86), so 54 pixels of the room show on either side of it and the
// portrait's edges are covered too.
constexpr double portrait_half_width = 140;
constexpr double portrait_top = 156;

constexpr double phone_width = 172;
constexpr double phone_top = 170;
constexpr double phone_bottom = 470;
constexpr double phone_radius = 26;
constexpr double screen_inset = 8;
constexpr double bubble_width = 138;
constexpr std::size_t preview_characters = 36;

constexpr Colour body_top = Colour::from_hex(0x2A2452);
constexpr Colour body_bottom = Colour::from_hex(0x120F2C);
constexpr Colour rim = Colour::from_hex(0x5E6478);
constexpr Colour screen_colour_top = Colour::from_hex(0x2C2A78);
constexpr Colour screen_colour_bottom = Colour::from_hex(0x1B1F55);
constexpr Colour bubble = Colour::from_hex(0xF6E3F0);
constexpr Colour ink = Colour::from_hex(0x2B1D2E);
constexpr Colour sent_top = Colour::from_hex(0xB0456E);
constexpr Colour sent_bottom = Colour::from_hex(0x8E2C4B);

// Where the phone's screen and its message bubble stand for a sender. The
// heroine's own messages go out: their bubble keeps to the screen's right
// in the accent's colour, as a phone shows what its owner sent.
struct PhonePlaces {
    double screen_left;
    double screen_top;
    double bubble_left;
    double bubble_top;
    bool outgoing;
};

// A portrait left of the middle of the 800 wide room marks an outgoing message. At `portrait_x`
// 200 the screen starts at 200 - 86 + 8 = 122 and the bubble at 122 + 156 - 12 - 138 = 128; at 600
// they start at 522 and 534. The bubble's top is 170 + 8 + 96 = 274 for both.
PhonePlaces places_for(const CastRow& row) {
    const double screen_left = row.portrait_x - phone_width / 2 + screen_inset;
    const double screen_width = phone_width - 2 * screen_inset;
    const double screen_top = phone_top + screen_inset;
    const bool outgoing = row.portrait_x < 400;
    const double bubble_left = outgoing ? screen_left + screen_width - 12 - bubble_width : screen_left + 12;
    return PhonePlaces{screen_left, screen_top, bubble_left, screen_top + 96, outgoing};
}

ShapeDraw box(double left, double top, double right, double bottom, double radius) {
    ShapeDraw shape;
    shape.left = left;
    shape.top = top;
    shape.right = right;
    shape.bottom = bottom;
    shape.top_radius = shape.bottom_radius = radius;
    return shape;
}

// Works on its own copy of the shape, so one outline can be filled in different ways.
ShapeDraw filled(ShapeDraw shape, Colour top, Colour bottom, double opacity = 1) {
    shape.colour = top;
    shape.bottom_colour = bottom;
    shape.opacity = shape.bottom_opacity = opacity;
    return shape;
}

}  // namespace

// With `most` 10, "Are you home yet?" is counted as far as "Are you ho", goes back to the blank at
// 7 and gives "Are you" and the ellipsis.
std::string message_preview(std::string_view message, std::size_t most) {
    // Walk the message a character at a time, remembering the last blank
    // that still leaves no more than `most` characters before it.
    std::size_t counted = 0;
    std::size_t at = 0;
    std::size_t last_blank = std::string_view::npos;
    while (at < message.size() && counted < most) {
        if (message[at] == ' ') {
            last_blank = at;
        }
        at += utf8_step(message, at);
        ++counted;
    }
    // A message that fits is returned as it is, closing punctuation included.
    if (at >= message.size()) {
        return std::string(message);
    }
    // A blank right at the limit means the last word counted is whole, so it is kept.
    if (message[at] == ' ') {
        last_blank = at;
    }
    // Without a blank the first word alone is too long and is cut at the limit, still between two
    // characters because `at` moves by whole UTF-8 steps.
    std::string preview(message.substr(0, last_blank == std::string_view::npos ? at : last_blank));
    // Keeps the ellipsis from following a comma or stop: "Well," becomes "Well" and the ellipsis.
    // Question and exclamation marks stay.
    while (!preview.empty() && (preview.back() == ',' || preview.back() == '.' || preview.back() == ' ' ||
                                preview.back() == ';' || preview.back() == ':')) {
        preview.pop_back();
    }
    return preview + "\u2026";
}

void draw_message_texts(Canvas& canvas, const CastRow& sender, std::string_view message) {
    const PhonePlaces at = places_for(sender);
    // Sets no font, so both texts come out in the one the caller has chosen.
    canvas.text(at.screen_left + 14, at.screen_top + 20, sender.label,
                TextStyle{CornerColours::diagonal(sender.colour_a, sender.colour_b), 1, -1, -1});
    canvas.text(at.bubble_left + 12, at.bubble_top + 10, message_preview(message, preview_characters),
                TextStyle{CornerColours::flat(at.outgoing ? colours::white : ink), 1, bubble_width - 24, 22});
}

void draw_message_plate(Canvas& canvas, const ChapterObject& chapter) {
    const CastRow* row = chapter.cast().find(chapter.speaker_key);
    if (row == nullptr || !chapter.shown_typed) {
        return;
    }
    const double opacity_before = canvas.draw_opacity();
    // The portrait's place shows the room again.
    const double left = std::max(0.0, row->portrait_x - portrait_half_width);
    // Both edges are held inside the room: a portrait at 100 gives 0 to 240, not -40 to 240.
    const double right = std::min(800.0, row->portrait_x + portrait_half_width);
    // The part is drawn back at the very place it is taken from, so it joins the background around
    // it without a seam. With no picture this is skipped and the phone stands over the portrait.
    if (const auto picture = chapter.background_picture()) {
        canvas.background_part(*picture, left, portrait_top, right, room_height, left, portrait_top);
    }
    // The phone, held up in the speaker's stead.
    const double x = row->portrait_x;
    const double phone_left = x - phone_width / 2;
    const double phone_right = x + phone_width / 2;
    // Drawn first, so that the body covers all but its outer edge.
    ShapeDraw shadow = box(phone_left, phone_top, phone_right, phone_bottom, phone_radius);
    shadow.paint = ShapeDraw::Paint::glow;
    shadow.colour = colours::black;
    shadow.opacity = 0.45;
    shadow.width = 12;
    canvas.shape(shadow);
    canvas.shape(
        filled(box(phone_left, phone_top, phone_right, phone_bottom, phone_radius), body_top, body_bottom));
    // The radius shrinks by the same 1.5 as the sides, which keeps the rim's corners concentric
    // with the body's; the screen below does likewise with its inset of 8.
    ShapeDraw edge =
        box(phone_left + 1.5, phone_top + 1.5, phone_right - 1.5, phone_bottom - 1.5, phone_radius - 1.5);
    edge.paint = ShapeDraw::Paint::line;
    edge.colour = rim;
    edge.width = 2;
    canvas.shape(edge);
    const double screen_left = phone_left + screen_inset;
    const double screen_right = phone_right - screen_inset;
    const double screen_top_y = phone_top + screen_inset;
    const double screen_bottom_y = phone_bottom - screen_inset;
    canvas.shape(
        filled(box(screen_left, screen_top_y, screen_right, screen_bottom_y, phone_radius - screen_inset),
               screen_colour_top, screen_colour_bottom));
    // The earpiece's notch.
    canvas.shape(
        filled(box(x - 22, screen_top_y + 6, x + 22, screen_top_y + 13, 3.5), body_bottom, body_bottom));
    // A rule under the sender's name.
    canvas.shape(filled(box(screen_left + 10, screen_top_y + 48, screen_right - 10, screen_top_y + 49.5, 0),
                        bubble, bubble, 0.3));
    // An earlier message from the other side, then the new one.
    const PhonePlaces at = places_for(*row);
    // The earlier bubble, 72 wide, keeps to the side opposite the new one: for a sender at 600 it
    // starts at 678 - 12 - 72 = 594.
    const double earlier_left = at.outgoing ? screen_left + 12 : screen_right - 12 - 72;
    canvas.shape(filled(box(earlier_left, screen_top_y + 62, earlier_left + 72, screen_top_y + 86, 12),
                        bubble, bubble, 0.35));
    const ShapeDraw message =
        box(at.bubble_left, at.bubble_top, at.bubble_left + bubble_width, at.bubble_top + 104, 14);
    canvas.shape(at.outgoing ? filled(message, sent_top, sent_bottom)
                             : filled(message, bubble, Colour::from_hex(0xE8CFE0)));
    // The sender's name at the top, the first words in the bubble.
    draw_message_texts(canvas, *row, chapter.shown_line);
    // The field to answer in, along the foot of the screen.
    ShapeDraw field =
        box(screen_left + 12, screen_bottom_y - 40, screen_right - 12, screen_bottom_y - 14, 13);
    field.paint = ShapeDraw::Paint::line;
    field.colour = bubble;
    field.opacity = 0.45;
    field.width = 1.5;
    canvas.shape(field);
    canvas.set_draw_opacity(opacity_before);
}

}  // namespace velune
