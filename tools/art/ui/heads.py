"""The round head portraits: the player in the look of the city coat, framed
in a disc plate, and the same head with a small idle loop (a breath and a
blink) for the animated portrait."""

import math

from .. import palette
from .face import back_hair, head
from .figure import COAT_GREEN, LOOKS
from .plate import draw_disc
from ..svg import Drawing, element

SIZE = 72
CENTRE = 36
WINDOW = 31  # radius of the picture inside the frame's accent line
HEAD_SCALE = 0.78
HEAD_Y = 31


def _point_on_window(y):
    dx = math.sqrt(WINDOW**2 - (y - CENTRE) ** 2)
    return CENTRE - dx, CENTRE + dx


def _shoulders(skin, lift):
    """Neck, coat and tee of the bust, cut off by the bottom of the window."""
    base, shadow, _ = skin
    top = 53.5 + lift
    edge_y = top + 8
    left, right = _point_on_window(edge_y)
    line = 1.5
    neck_top = 42 + lift
    coat = (
        f"M{left:.2f},{edge_y:.2f} Q{left + 2:.2f},{top + 0.5:.2f} 29,{top - 0.5:.2f} "
        f"L43,{top - 0.5:.2f} Q{right - 2:.2f},{top + 0.5:.2f} {right:.2f},{edge_y:.2f} "
        f"A{WINDOW},{WINDOW} 0 0 1 {left:.2f},{edge_y:.2f} Z"
    )
    coat_shadow = (
        f"M44,{top + 1:.2f} Q{right - 3:.2f},{top + 1.5:.2f} {right:.2f},{edge_y:.2f} "
        f"A{WINDOW},{WINDOW} 0 0 1 46,66.4 Z"
    )
    tee = f"M31,{top - 0.5:.2f} L41,{top - 0.5:.2f} L39,66.9 A{WINDOW},{WINDOW} 0 0 1 33,66.9 Z"
    return [
        element("path", d=f"M32,{neck_top:.2f} L40,{neck_top:.2f} L40.4,{top + 1:.2f} Q36,{top + 3.5:.2f} 31.6,{top + 1:.2f} Z",
                fill=base, stroke=palette.INK, stroke_width=line, stroke_linejoin="round"),
        element("path", d=f"M32,{neck_top + 3:.2f} Q36,{neck_top + 8:.2f} 40,{neck_top + 3:.2f} L40.2,{top - 1.5:.2f} Q36,{top:.2f} 31.8,{top - 1.5:.2f} Z", fill=shadow),
        element("path", d=coat, fill=COAT_GREEN[0], stroke=palette.INK, stroke_width=line, stroke_linejoin="round"),
        element("path", d=coat_shadow, fill=COAT_GREEN[1]),
        element("path", d=tee, fill=palette.CLOTH["white"][0], stroke=palette.INK, stroke_width=1.0, stroke_linejoin="round"),
        element("path", d=f"M31,{top - 0.5:.2f} L28,{top + 5:.2f} L33.5,66.6", fill="none", stroke="#5FA86B", stroke_width=1.8, stroke_linecap="round", stroke_linejoin="round"),
        element("path", d=f"M41,{top - 0.5:.2f} L44,{top + 5:.2f} L38.5,66.6", fill="none", stroke=COAT_GREEN[0], stroke_width=1.8, stroke_linecap="round", stroke_linejoin="round"),
        element("circle", cx=36, cy=top + 3.5, r=1.3, fill=palette.MAGENTA_NEON, stroke=palette.INK, stroke_width=0.7),
    ]


def head_portrait(eyes_closed=False, lift=0.0):
    _, head_look = LOOKS[0]
    drawing = Drawing(SIZE, SIZE)
    draw_disc(drawing, CENTRE, CENTRE, CENTRE, accent=palette.TEAL, gloss=0.0)
    backdrop = drawing.radial_gradient(
        [(0, palette.LAMP_CORE), (0.6, palette.DUSK_SKY[4]), (1, palette.DUSK_SKY[3])],
        CENTRE - 8, CENTRE - 10, WINDOW * 1.5,
    )
    drawing.add(element("circle", cx=CENTRE, cy=CENTRE, r=WINDOW, fill=backdrop))
    place = f"translate({CENTRE} {HEAD_Y + lift}) scale({HEAD_SCALE})"
    line = 1.5 / HEAD_SCALE
    drawing.group(back_hair(head_look, line), transform=place)
    drawing.add(*_shoulders(head_look.skin, lift))
    drawing.group(head(head_look, line, eyes_closed, with_back_hair=False), transform=place)
    return drawing


def write_all(folder):
    head_portrait().save(folder / "spr_head_player.svg")
    # The idle loop, one sub-image every ten ticks: rest, a breath in, rest, a blink.
    frames = [dict(), dict(lift=-0.8), dict(), dict(eyes_closed=True)]
    for index, frame in enumerate(frames):
        head_portrait(**frame).save(folder / f"spr_head_pj_{index}.svg")
