"""The player's head, drawn in its own frame (the middle of the face at 0, 0,
the head about 32 px wide and 42 px from crown to chin) so that the same
drawing serves the full-figure looks and the round head portraits.

Every function returns a list of SVG elements in that frame; `line` is the
outline width in frame units, so callers that scale the head keep the
outline at 1.5 px on the sprite."""

from dataclasses import dataclass

from .. import palette
from ..svg import element


@dataclass
class HeadLook:
    skin: tuple
    hair: tuple
    iris: str
    hairstyle: str  # "bun", "long" or "braid"
    tie: str = palette.MAGENTA


def _outlined(d, fill, line, **extra):
    return element(
        "path", d=d, fill=fill, stroke=palette.INK, stroke_width=line,
        stroke_linejoin="round", stroke_linecap="round", **extra,
    )


def _inner_line(d, line, colour=palette.INK, opacity=0.6, width_ratio=0.67):
    return element(
        "path", d=d, fill="none", stroke=colour, stroke_width=line * width_ratio,
        stroke_opacity=opacity, stroke_linecap="round", stroke_linejoin="round",
    )


FACE = "M-15,-4 C-15,-18 -8,-22 0,-22 C8,-22 15,-18 15,-4 C15,6 10,15 0,19.5 C-10,15 -15,6 -15,-4 Z"
# The shadow side of the face (lower right), inside the face outline.
FACE_SHADOW = "M9,-12 C13,-8 14.6,-4 14.6,-3 C14.6,6 9.6,14.6 0,19 C6,13 9,8 10,1 C10.6,-4 10,-8 9,-12 Z"


def back_hair(look, line):
    """Hair that falls behind the head and the neck."""
    base, shadow, _ = look.hair
    if look.hairstyle == "bun":
        return [
            element("circle", cx=4, cy=-27, r=8.5, fill=base, stroke=palette.INK, stroke_width=line),
            _inner_line("M-1,-31 Q4,-35 10,-30", line),
            _inner_line("M-2,-25 Q4,-21 11,-26", line),
        ]
    if look.hairstyle == "long":
        # The mass behind the neck; the locks in front are drawn with the fringe.
        return [
            _outlined(
                "M-17,-6 C-20,-24 -6,-28 0,-28 C10,-28 21,-22 18,-4 C19,8 20,20 19,32 "
                "L-19,32 C-20,20 -19,8 -17,-6 Z",
                shadow, line,
            ),
        ]
    # Hair drawn back to a braid behind the right ear.
    return [
        _outlined(
            "M-16,-4 C-18,-22 -6,-27 0,-27 C10,-27 19,-22 17,-4 C17,2 16,7 14,10 "
            "L-13.5,8 C-15.5,4 -16,0 -16,-4 Z",
            shadow, line,
        ),
    ]


def braid(look, line):
    base, shadow, highlight = look.hair
    parts = []
    links = [(15, 12), (17, 19), (18.5, 26), (19.5, 33), (20, 40)]
    for x, y in links:
        parts.append(
            element(
                "ellipse", cx=x, cy=y, rx=4.6, ry=4.4, fill=base,
                stroke=palette.INK, stroke_width=line,
            )
        )
        parts.append(_inner_line(f"M{x - 3},{y - 1.5} Q{x},{y + 1.5} {x + 3.2},{y - 1}", line))
    parts.append(element("rect", x=17.2, y=44, width=5.6, height=3, rx=1.2, fill=look.tie, stroke=palette.INK, stroke_width=line * 0.8))
    parts.append(_outlined("M18,47 C17,51 18.5,54 20,55 C21.5,54 23,51 22,47 Z", base, line))
    return parts


def face(look, line, eyes_closed=False, mouth="smile"):
    skin, skin_shadow, skin_light = look.skin
    _, hair_shadow, _ = look.hair
    parts = [
        element("ellipse", cx=-15, cy=0, rx=2.8, ry=4.2, fill=skin, stroke=palette.INK, stroke_width=line),
        element("ellipse", cx=15, cy=0, rx=2.8, ry=4.2, fill=skin_shadow, stroke=palette.INK, stroke_width=line),
        _outlined(FACE, skin, line),
        element("path", d=FACE_SHADOW, fill=skin_shadow),
        element("ellipse", cx=-5, cy=-12, rx=4, ry=2.2, fill=skin_light, fill_opacity=0.8),
    ]
    for side in (-1, 1):
        x = side * 6.4
        y = 1.5
        parts.append(element("ellipse", cx=side * 8.6, cy=7.2, rx=3, ry=1.7, fill=palette.BLUSH, fill_opacity=0.35))
        # Brows: thin tapered strokes in the hair shadow colour.
        parts.append(
            element(
                "path",
                d=f"M{x - side * 3.6},{y - 5.2} Q{x},{y - 7.8} {x + side * 3.8},{y - 6.2} "
                f"Q{x},{y - 6.9} {x - side * 3.6},{y - 5.2} Z",
                fill=hair_shadow, stroke=hair_shadow, stroke_width=line * 0.5, stroke_linejoin="round",
            )
        )
        if eyes_closed:
            parts.append(
                element(
                    "path", d=f"M{x - 3.8},{y + 0.2} Q{x},{y + 2.6} {x + 3.8},{y + 0.2}",
                    fill="none", stroke=palette.INK, stroke_width=line * 0.9, stroke_linecap="round",
                )
            )
            continue
        eye = f"M{x - 4},{y} C{x - 2},{y - 3.4} {x + 2},{y - 3.4} {x + 4},{y} C{x + 2},{y + 2.4} {x - 2},{y + 2.4} {x - 4},{y} Z"
        parts += [
            element("path", d=eye, fill=palette.EYE_WHITE),
            element("circle", cx=x + side * 0.2, cy=y + 0.1, r=2.35, fill=look.iris),
            element("circle", cx=x + side * 0.2, cy=y + 0.1, r=2.35, fill="none", stroke=palette.INK, stroke_width=0.5, stroke_opacity=0.7),
            element("circle", cx=x + side * 0.2, cy=y + 0.2, r=1.05, fill=palette.INK),
            element("circle", cx=x + side * 0.2 - 0.9, cy=y - 0.9, r=0.75, fill=palette.WHITE),
            element("circle", cx=x + side * 0.2 + 0.9, cy=y + 1.0, r=0.4, fill=palette.WHITE),
            # The upper lid, heavier, with a small flick at the outer corner.
            element(
                "path",
                d=f"M{x - side * 4.2},{y + 0.3} C{x - side * 2},{y - 3.6} {x + side * 2},{y - 3.6} "
                f"{x + side * 4.2},{y + 0.1} L{x + side * 5.2},{y - 1.0}",
                fill="none", stroke=palette.INK, stroke_width=line * 0.95,
                stroke_linecap="round", stroke_linejoin="round",
            ),
        ]
    parts.append(element("path", d="M1.6,5.5 Q2.8,8.8 0.8,9.6 Q2.2,9.6 2.6,8.6 Z", fill=skin_shadow, stroke=skin_shadow, stroke_width=0.6, stroke_linejoin="round"))
    if mouth == "smile":
        parts.append(
            element(
                "path", d="M-3.2,12.6 Q0,15.4 3.4,12.4", fill="none", stroke=palette.LIPS[1],
                stroke_width=line * 0.8, stroke_linecap="round",
            )
        )
    return parts


def front_hair(look, line):
    base, shadow, highlight = look.hair
    if look.hairstyle == "bun":
        # Hair drawn up, a side-swept fringe and one loose strand by each ear.
        return [
            _outlined(
                "M-16,3 C-18,-15 -9,-25.5 1,-25.5 C11,-25.5 18,-17 16.2,2 "
                "C15,-5 12.5,-10 8,-13.5 C3,-9 -5,-6.5 -11,-6 C-13,-3 -14.6,0 -16,3 Z",
                base, line,
            ),
            element("path", d="M-8,-21 C-3,-24.5 6,-24.5 11,-20 C6,-22 -2,-22.4 -8,-21 Z", fill=highlight),
            _inner_line("M8,-13.5 C5,-17 2,-19 -3,-20", line),
            _outlined("M-15.6,2 C-17.2,7 -16.6,12 -14.2,15 C-14.6,11 -14.2,7 -13.6,3 Z", base, line * 0.8),
            _outlined("M15.8,1 C17.4,6 17,11 14.8,14 C15,10 14.8,6 14.2,2 Z", base, line * 0.8),
            element("rect", x=-1.5, y=-22.2 - 4.6, width=10, height=3.6, rx=1.6, fill=look.tie, stroke=palette.INK, stroke_width=line * 0.8, transform="rotate(8 3.5 -25)"),
        ]
    if look.hairstyle == "long":
        # Parted a little off the middle, falling in two curtains over the
        # shoulders to the chest, with a turn of a wave at the ends.
        return [
            _outlined(
                "M-17,8 C-19,-14 -10,-26 1,-26 C12,-26 19,-15 17.5,8 C17.5,16 19,24 22,32 "
                "C25,38 24,44 20,48 C21,44 19,41 16,41 C17,45 15,48 12,49 C13,44 12,38 11,32 "
                "C10,22 12.5,12 12,4 C11.5,-4 10,-8 5.5,-13 C3,-8 -3,-4 -9.5,-3 "
                "C-12,4 -10,14 -10.5,24 C-11,34 -12,42 -13,49 C-16,47 -17,44 -16,40 "
                "C-19,42 -21,45 -20,49 C-24,45 -25,38 -22,32 C-19,24 -17,16 -17,8 Z",
                base, line,
            ),
            element("path", d="M-9,-21.5 C-3,-25 7,-25 12,-19.5 C6,-22.5 -2,-23 -9,-21.5 Z", fill=highlight),
            _inner_line("M5.5,-13 C3,-18 0,-20 -5,-21", line),
            _inner_line("M-14.5,2 C-15,12 -15,22 -17.5,34", line),
            _inner_line("M14.8,4 C15,14 15.5,24 18,34", line),
        ]
    # A side parting, the hair swept across the forehead and back to the braid.
    return [
        _outlined(
            "M-16.2,3 C-18,-15 -9,-25.5 1,-25.5 C11,-25.5 18,-17 16.4,4 "
            "C15.5,-2 14,-7 10,-10 C5,-9.5 -1,-11.5 -5,-15.5 C-9,-10.5 -13,-5 -16.2,3 Z",
            base, line,
        ),
        element("path", d="M-8,-21 C-3,-24.5 6,-24.5 11,-20 C6,-22 -2,-22.4 -8,-21 Z", fill=highlight),
        _inner_line("M-5,-15.5 C-3,-19 0,-21 4,-22", line),
        _inner_line("M10,-10 C8,-14 5,-16 1,-16.5", line),
    ]


def head(look, line, eyes_closed=False, with_back_hair=True):
    """The whole head in draw order, without the neck (the body draws that).
    A figure draws the back hair itself, under the body, and passes
    with_back_hair=False."""
    parts = back_hair(look, line) if with_back_hair else []
    parts += face(look, line, eyes_closed)
    parts += front_hair(look, line)
    if look.hairstyle == "braid":
        parts += braid(look, line)
    return parts
