"""The maker's splash: the Tolvary emblem, its animated wordmark, the two bands
of coloured blocks that slide in from the sides and the loading pill.

The splash is seen first on white and then sinks into black, so every part
keeps its own plum outline and saturated colours that read on both."""

import math
import random

from .. import palette
from ..lettering import letter_by_letter, set_text, set_text_centred
from ..ornaments import sparkle_path
from .plate import draw_disc
from ..svg import Drawing, element

WORDMARK_FACE = "rounded"
VIOLET = "#7A4FA8"
VIOLET_SHADOW = "#5B3A86"

# The four blocks of the emblem, each as (base, shadow step), clockwise from the top.
EMBLEM_BLOCKS = [
    (palette.MAGENTA, "#B52470"),
    (palette.TEAL, "#168C88"),
    (palette.CLOTH["mustard"][0], palette.CLOTH["mustard"][1]),
    (VIOLET, VIOLET_SHADOW),
]

# The bands run through the dusk colours from top to bottom, like a sunset
# ribbon: each row picks a neighbour of its place on this ramp.
BAND_RAMP = [
    (palette.MAGENTA_NEON, palette.MAGENTA),
    (palette.MAGENTA, "#B52470"),
    (palette.DUSK_SKY[3], palette.DUSK_SKY[2]),
    (palette.DUSK_SKY[4], palette.CLOTH["mustard"][1]),
    (palette.CLOTH["mustard"][0], palette.CLOTH["mustard"][1]),
    (palette.TEAL_NEON, palette.TEAL),
    (palette.TEAL, "#168C88"),
    (VIOLET, VIOLET_SHADOW),
]


def draw_block(drawing, x, y, size, colours, radius=None, outline=1.5):
    """A rounded block with a hard shadow step along its lower right edge and a
    small highlight in its upper left corner."""
    base, shadow = colours
    if radius is None:
        radius = size * 0.22
    step = max(size * 0.09, 1.5)
    drawing.add(
        element(
            "rect", x=x, y=y, width=size, height=size, rx=radius, ry=radius,
            fill=shadow, stroke=palette.INK, stroke_width=outline,
        ),
        element(
            "rect", x=x, y=y, width=size - step, height=size - step, rx=radius, ry=radius,
            fill=base,
        ),
        element(
            "rect", x=x + size * 0.16, y=y + size * 0.16, width=size * 0.2, height=size * 0.1,
            rx=size * 0.05, ry=size * 0.05, fill=palette.WHITE, fill_opacity=0.45,
        ),
    )


def wordmark_fill(drawing, top, bottom):
    return drawing.linear_gradient(
        [(0, palette.MAGENTA_NEON), (0.55, palette.MAGENTA), (1, VIOLET)], 0, top, 0, bottom
    )


def draw_wordmark(drawing, lettering, outline_width=1.8):
    fill = wordmark_fill(drawing, lettering.top, lettering.bottom)
    drawing.add(
        element(
            "path", d=lettering.path, fill=palette.INK,
            stroke=palette.INK, stroke_width=2 * outline_width, stroke_linejoin="round",
        ),
        element("path", d=lettering.path, fill=fill),
    )
    return fill


def splash_picture():
    drawing = Drawing(480, 288)
    # The emblem alone: the maker's name is the animated wordmark beneath it.
    centre_x, centre_y = 240, 144
    # A soft warm glow behind the emblem.
    glow = drawing.radial_gradient(
        [(0, palette.LAMP, 0.5), (1, palette.LAMP, 0.0)], centre_x, centre_y, 140
    )
    drawing.add(element("circle", cx=centre_x, cy=centre_y, r=140, fill=glow))
    size, gap = 76, 9
    offset = gap / 2
    corners = [(-size - offset, -size - offset), (offset, -size - offset), (offset, offset), (-size - offset, offset)]
    blocks = []
    inner = Drawing(0, 0)
    for (dx, dy), colours in zip(corners, EMBLEM_BLOCKS):
        draw_block(inner, centre_x + dx, centre_y + dy, size, colours, radius=12, outline=2)
    # Turned a quarter of a right angle, the four blocks stand as a diamond.
    blocks = inner.shapes
    drawing.group(blocks, transform=f"rotate(45 {centre_x} {centre_y})")
    drawing.add(
        element(
            "path", d=sparkle_path(centre_x, centre_y, 26), fill=palette.WHITE,
            stroke=palette.INK, stroke_width=1.5, stroke_linejoin="round",
        )
    )
    for x, y, r in ((centre_x + 100, centre_y - 80, 10), (centre_x - 106, centre_y + 70, 7)):
        drawing.add(
            element(
                "path", d=sparkle_path(x, y, r), fill=palette.LAMP,
                stroke=palette.INK, stroke_width=1.0, stroke_linejoin="round",
            )
        )
    return drawing


def animated_wordmark(frame, frames=8):
    """One of the looping wordmark's sub-images: a band of light sweeps across
    the letters from left to right, a sparkle riding on its crest."""
    drawing = Drawing(320, 80)
    letters = letter_by_letter("TOLVARY", WORDMARK_FACE, 56, 0, 0, tracking=5)
    left = letters[0].left
    right = letters[-1].right
    top = min(letter.top for letter in letters)
    bottom = max(letter.bottom for letter in letters)
    shift_x = 160 - (left + right) / 2
    shift_y = 42 - (top + bottom) / 2
    word = set_text("TOLVARY", WORDMARK_FACE, 56, shift_x, shift_y, tracking=5)
    draw_wordmark(drawing, word, 1.8)
    band_centre = word.left - 30 + frame * (word.width + 60) / (frames - 1)
    slant = 18
    shine = drawing.linear_gradient(
        [
            (0.0, palette.WHITE, 0.0),
            (0.34, palette.LAMP_CORE, 0.0),
            (0.46, palette.LAMP_CORE, 0.9),
            (0.54, palette.LAMP_CORE, 0.9),
            (0.66, palette.LAMP_CORE, 0.0),
            (1.0, palette.WHITE, 0.0),
        ],
        band_centre - 40, word.top - slant, band_centre + 40, word.bottom + slant,
    )
    drawing.add(element("path", d=word.path, fill=shine))
    # The sparkle sits on the top edge of the letters, at the crest of the band.
    crest_x = band_centre - 4
    twinkle = 0.6 + 0.4 * math.sin(math.pi * frame / (frames - 1))
    if word.left - 6 <= crest_x <= word.right + 6:
        drawing.add(
            element(
                "path", d=sparkle_path(crest_x, word.top + 2, 11 * twinkle), fill=palette.WHITE,
                stroke=palette.INK, stroke_width=1.0, stroke_linejoin="round",
            )
        )
    return drawing


def block_band(seed, outer_edge_right):
    """A tall band of blocks, dense and large along its outer edge, scattering
    into smaller blocks inwards; the colours run down the dusk ramp."""
    width, height, cell = 160, 480, 20
    drawing = Drawing(width, height)
    chance = random.Random(seed)
    columns, rows = width // cell, height // cell
    taken = set()
    for row in range(rows):
        for column in range(columns):
            if (row, column) in taken:
                continue
            # Column 0 is the outer edge whichever side the band enters from.
            depth = column / (columns - 1)
            if chance.random() > 0.98 - 0.85 * depth**0.8:
                continue
            big = (
                depth < 0.3
                and row + 1 < rows
                and column + 1 < columns
                and (row + 1, column) not in taken
                and (row, column + 1) not in taken
                and chance.random() < 0.3
            )
            span = 2 if big else 1
            for r in range(span):
                for c in range(span):
                    taken.add((row + r, column + c))
            full = span * cell - 4
            size = full * (1 - 0.4 * depth)
            x_cell = column if not outer_edge_right else columns - column - span
            x = x_cell * cell + 2 + (full - size) / 2
            y = row * cell + 2 + (full - size) / 2
            place = (row + span / 2) / rows * (len(BAND_RAMP) - 1)
            index = min(max(round(place + chance.uniform(-0.9, 0.9)), 0), len(BAND_RAMP) - 1)
            draw_block(drawing, x, y, size, BAND_RAMP[index], outline=1.2)
    return drawing


def loading_pill():
    drawing = Drawing(160, 32)
    fill = drawing.linear_gradient(
        [(0, palette.PLATE_TOP), (1, palette.PLATE_BOTTOM)], 0, 0, 0, 32
    )
    drawing.add(
        element(
            "rect", x=0.75, y=0.75, width=158.5, height=30.5, rx=15.25, ry=15.25,
            fill=fill, fill_opacity=0.92, stroke=palette.INK, stroke_width=1.5,
        ),
        element(
            "rect", x=2.25, y=2.25, width=155.5, height=27.5, rx=13.75, ry=13.75,
            fill="none", stroke=palette.TRIM, stroke_width=1.5,
        ),
    )
    word = set_text_centred("loading", WORDMARK_FACE, 15, 68, 16)
    drawing.add(element("path", d=word.path, fill=palette.TRIM))
    colours = (palette.MAGENTA_NEON, palette.TEAL_NEON, palette.CLOTH["mustard"][0])
    for index, colour in enumerate(colours):
        drawing.add(
            element("circle", cx=word.right + 12 + index * 10, cy=20, r=3, fill=colour)
        )
    return drawing


def write_all(folder):
    splash_picture().save(folder / "spr_splash.svg")
    for frame in range(8):
        animated_wordmark(frame).save(folder / f"spr_tolvary_logo_{frame}.svg")
    block_band(17, True).save(folder / "spr_tv_blocks_right.svg")
    block_band(29, False).save(folder / "spr_tv_blocks_left.svg")
    loading_pill().save(folder / "spr_splash_loading.svg")
