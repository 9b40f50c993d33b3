"""The application icon: the title's script "V" under a crescent moon, over a
night sky with the lit windows of the harbour city along its foot."""

import math
import random

from .. import palette
from ..lettering import set_text_fitted
from ..ornaments import crescent_path, sparkle_path
from ..svg import Drawing, element
from .titles import draw_lettering

SIZE = 256
CORNER = 56


def _bottom_edge(x):
    """The y of the icon's rounded bottom edge at x."""
    if x < CORNER:
        return SIZE - CORNER + math.sqrt(max(CORNER**2 - (CORNER - x) ** 2, 0.0))
    if x > SIZE - CORNER:
        return _bottom_edge(SIZE - x)
    return float(SIZE)


def _skyline(chance):
    """Blocks of buildings across the bottom, a few windows lit; the outline
    follows the icon's rounded corners, so nothing shows outside them."""
    tops = []
    x = 0
    while x < SIZE:
        width = chance.randint(18, 34)
        tops.append((x, min(x + width, SIZE), SIZE - chance.randint(26, 56)))
        x += width
    outline = []
    for left, right, top in tops:
        for column in (left, right):
            outline.append((column, min(top, _bottom_edge(column))))
    edge = [(x, _bottom_edge(x)) for x in range(SIZE, -1, -4)]
    points = outline + edge
    shapes = [
        element(
            "path",
            d="M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z",
            fill=palette.NIGHT_SKY[0],
        )
    ]
    for left, right, top in tops:
        for row in range(top + 6, SIZE - 6, 9):
            for column in range(left + 4, right - 6, 7):
                inside = row + 4 < min(_bottom_edge(column), _bottom_edge(column + 3)) - 2
                if inside and chance.random() < 0.28:
                    shapes.append(
                        element("rect", x=column, y=row, width=3, height=4, fill=palette.LAMP, fill_opacity=0.85)
                    )
    return shapes


def app_icon():
    drawing = Drawing(SIZE, SIZE)
    sky = drawing.linear_gradient(
        [(0, palette.NIGHT_SKY[0]), (0.45, palette.NIGHT_SKY[2]), (0.8, palette.NIGHT_SKY[3]), (1, palette.NIGHT_GLOW[0])],
        0, 0, 0, SIZE,
    )
    drawing.add(element("rect", x=0, y=0, width=SIZE, height=SIZE, rx=CORNER, ry=CORNER, fill=sky))
    glow = drawing.radial_gradient(
        [(0, palette.NIGHT_GLOW[1], 0.55), (1, palette.NIGHT_GLOW[1], 0.0)], 128, 250, 150
    )
    drawing.add(element("rect", x=0, y=100, width=SIZE, height=156, rx=CORNER, ry=CORNER, fill=glow))
    chance = random.Random(7)
    for _ in range(26):
        x, y = chance.uniform(22, 234), chance.uniform(18, 150)
        drawing.add(
            element(
                "circle", cx=x, cy=y, r=chance.uniform(0.8, 1.8),
                fill=chance.choice((palette.STAR, palette.STAR_COOL)), fill_opacity=chance.uniform(0.5, 0.95),
            )
        )
    # A great crescent stands behind the letter and cradles it.
    moon_x, moon_y, moon_r = 124, 112, 80
    halo = drawing.radial_gradient(
        [(0, palette.MOON, 0.28), (0.6, palette.MOON, 0.1), (1, palette.MOON, 0.0)], moon_x, moon_y, 124
    )
    drawing.add(element("circle", cx=moon_x, cy=moon_y, r=124, fill=halo))
    moon_fill = drawing.linear_gradient(
        [(0, palette.MOON), (1, palette.LAMP)], moon_x - moon_r, moon_y - moon_r, moon_x + moon_r, moon_y + moon_r
    )
    drawing.add(
        element(
            "path", d=crescent_path(moon_x, moon_y, moon_r, moon_r * 0.52, -moon_r * 0.34, moon_r * 0.86),
            fill=moon_fill, stroke=palette.INK, stroke_width=2.5, stroke_linejoin="round",
        )
    )
    # The skyline is drawn inside the rounded corners: its lowest row is the icon's bottom band.
    skyline = _skyline(random.Random(11))
    drawing.add(*skyline)
    letter = set_text_fitted("V", "script", 114, 140, 168, 166)
    # Against the pale moon the letter takes the deeper pinks of the title.
    pinks = [(0.0, palette.MAGENTA_NEON), (0.55, palette.MAGENTA), (1.0, "#B52470")]
    draw_lettering(drawing, letter, 3.5, 4.0, pinks)
    for x, y, r in ((48, 52, 11), (218, 142, 8), (30, 150, 6)):
        drawing.add(
            element(
                "path", d=sparkle_path(x, y, r), fill=palette.WHITE,
                stroke=palette.INK, stroke_width=1.2, stroke_linejoin="round",
            )
        )
    return drawing


def write_all(folder):
    app_icon().save(folder / "app_icon.svg")
