"""The round buttons: the sound toggle and the three link buttons of the
credits. Each is a disc plate with a neutral white glyph."""

import math

from .. import palette
from ..ornaments import heart_path
from .plate import draw_disc
from ..svg import Drawing, element


def _glyph_with_shadow(drawing, shapes):
    """Draws each (tag, attributes) twice: a plum copy 1 px down-right, then white
    or the colour the shape names."""
    for tag, attributes in shapes:
        shadow = dict(attributes)
        for key in ("fill", "stroke"):
            if shadow.get(key) not in (None, "none"):
                shadow[key] = palette.INK
        drawing.add(element(tag, transform="translate(1,1)", **shadow))
    for tag, attributes in shapes:
        drawing.add(element(tag, **attributes))


def _speaker_shapes(colour=palette.WHITE):
    return [
        (
            "path",
            dict(
                d="M14.5,23.5 L20,23.5 L27.5,16.5 L27.5,39.5 L20,32.5 L14.5,32.5 Z",
                fill=colour,
                stroke=colour,
                stroke_width=2.2,
                stroke_linejoin="round",
            ),
        )
    ]


def _wave(radius, width, colour=palette.WHITE):
    # An arc about the speaker's mouth at (28, 28), from 50 degrees up to 50 down.
    angle = math.radians(48)
    x = 29 + radius * math.cos(angle)
    y = radius * math.sin(angle)
    return (
        "path",
        dict(
            d=f"M{x:.2f},{28 - y:.2f} A{radius},{radius} 0 0 1 {x:.2f},{28 + y:.2f}",
            fill="none",
            stroke=colour,
            stroke_width=width,
            stroke_linecap="round",
        ),
    )


def sound_glyph(on, colour=palette.WHITE):
    """The speaker with its waves when on, crossed out when off."""
    shapes = _speaker_shapes(colour)
    if on:
        shapes += [_wave(6.5, 2.6, colour), _wave(12, 2.6, colour)]
    else:
        cross = dict(
            fill="none", stroke=palette.MAGENTA_NEON, stroke_width=2.8, stroke_linecap="round"
        )
        shapes += [
            ("line", dict(x1=33, y1=23.5, x2=42, y2=32.5, **cross)),
            ("line", dict(x1=42, y1=23.5, x2=33, y2=32.5, **cross)),
        ]
    return shapes


def sound_button(on):
    drawing = Drawing(56, 56)
    draw_disc(drawing, 28, 28, 28, accent=palette.TEAL)
    _glyph_with_shadow(drawing, sound_glyph(on))
    return drawing


def speech_bubble_button():
    drawing = Drawing(64, 64)
    draw_disc(drawing, 32, 32, 32)
    bubble = (
        "M20,18.5 L44,18.5 Q49.5,18.5 49.5,24 L49.5,36 Q49.5,41.5 44,41.5 L30,41.5 "
        "L22.5,48 L23.5,41.5 L20,41.5 Q14.5,41.5 14.5,36 L14.5,24 Q14.5,18.5 20,18.5 Z"
    )
    shapes = [("path", dict(d=bubble, fill=palette.WHITE, stroke_linejoin="round"))]
    _glyph_with_shadow(drawing, shapes)
    for x in (24, 32, 40):
        drawing.add(element("circle", cx=x, cy=30, r=2.6, fill=palette.PLATE_TOP))
    return drawing


def _person(centre_x, top, scale, colour):
    head_radius = 5.6 * scale
    head_y = top + head_radius
    shoulders_top = head_y + head_radius + 2.2 * scale
    half = 10 * scale
    body = (
        f"M{centre_x - half:.2f},{shoulders_top + 12 * scale:.2f} "
        f"Q{centre_x - half:.2f},{shoulders_top:.2f} {centre_x:.2f},{shoulders_top:.2f} "
        f"Q{centre_x + half:.2f},{shoulders_top:.2f} {centre_x + half:.2f},{shoulders_top + 12 * scale:.2f} Z"
    )
    return [
        ("circle", dict(cx=centre_x, cy=head_y, r=head_radius, fill=colour)),
        ("path", dict(d=body, fill=colour, stroke=colour, stroke_width=1.5, stroke_linejoin="round")),
    ]


def people_button():
    drawing = Drawing(64, 64)
    draw_disc(drawing, 32, 32, 32)
    behind = _person(39.5, 16, 0.9, palette.TRIM)
    front = _person(27, 19.5, 1.0, palette.WHITE)
    _glyph_with_shadow(drawing, behind)
    # A rim in the plate colour parts the front figure from the one behind.
    for tag, attributes in front:
        rim = dict(attributes, fill=palette.PLATE_TOP, stroke=palette.PLATE_TOP, stroke_width=4.5)
        drawing.add(element(tag, **rim))
    _glyph_with_shadow(drawing, front)
    return drawing


def shopping_bag_button():
    drawing = Drawing(64, 64)
    draw_disc(drawing, 32, 32, 32)
    handle = dict(
        d="M25.5,27 L25.5,22.5 Q25.5,15.5 32,15.5 Q38.5,15.5 38.5,22.5 L38.5,27",
        fill="none",
        stroke=palette.WHITE,
        stroke_width=2.6,
        stroke_linecap="round",
    )
    bag = dict(
        d="M19.5,23.5 L44.5,23.5 L46.5,46 Q46.5,48.5 44,48.5 L20,48.5 Q17.5,48.5 17.5,46 Z",
        fill=palette.WHITE,
        stroke=palette.WHITE,
        stroke_width=1.5,
        stroke_linejoin="round",
    )
    _glyph_with_shadow(drawing, [("path", handle), ("path", bag)])
    for x in (25.5, 38.5):
        drawing.add(element("circle", cx=x, cy=28, r=1.6, fill=palette.PLATE_TOP))
    drawing.add(element("path", d=heart_path(32, 38, 9), fill=palette.MAGENTA))
    return drawing


def write_all(folder):
    sound_button(False).save(folder / "spr_button_sound_off.svg")
    sound_button(True).save(folder / "spr_button_sound_on.svg")
    speech_bubble_button().save(folder / "spr_button_link_microblog.svg")
    people_button().save(folder / "spr_button_link_social.svg")
    shopping_bag_button().save(folder / "spr_button_link_store.svg")
