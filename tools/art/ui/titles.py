"""The title art "Velune" and the lettering of the credits and closing screens.

Letters are paths in a bold script, filled with a warm lamp-to-magenta
gradient under a thin plum outline. The game draws the title's drop shadow
itself, so none is drawn here."""

from .. import palette
from ..lettering import set_text, set_text_centred
from ..ornaments import crescent_path, heart_path, sparkle_path, tapered_flourish
from ..svg import Drawing, element

SCRIPT = "script"


# Warm light at the top of the letters, deepening to magenta at the foot.
LAMP_TO_MAGENTA = [
    (0.0, palette.LAMP_CORE),
    (0.38, palette.LAMP),
    (0.62, palette.MAGENTA_NEON),
    (1.0, palette.MAGENTA),
]


def letter_fill(drawing, lettering, stops=None):
    return drawing.linear_gradient(stops or LAMP_TO_MAGENTA, 0, lettering.top, 0, lettering.bottom)


def draw_lettering(drawing, lettering, outline_width=2.0, weight=1.5, stops=None):
    """The outline goes under the letters as one wide stroke, so that where
    joined script letters overlap no seam shows; `weight` thickens the letters
    by stroking them in their own fill."""
    fill = letter_fill(drawing, lettering, stops)
    drawing.add(
        element(
            "path",
            d=lettering.path,
            fill=palette.INK,
            stroke=palette.INK,
            stroke_width=weight + 2 * outline_width,
            stroke_linejoin="round",
        ),
        element(
            "path",
            d=lettering.path,
            fill=fill,
            stroke=fill if weight > 0 else None,
            stroke_width=weight if weight > 0 else None,
            stroke_linejoin="round",
        ),
    )


def draw_flourish(drawing, p0, p1, p2, p3, width, colour=palette.LAMP):
    drawing.add(
        element(
            "path",
            d=tapered_flourish(p0, p1, p2, p3, width),
            fill=colour,
            stroke=palette.INK,
            stroke_width=1.2,
            stroke_linejoin="round",
        )
    )


def draw_sparkle(drawing, x, y, radius, colour=palette.STAR):
    drawing.add(
        element(
            "path",
            d=sparkle_path(x, y, radius),
            fill=colour,
            stroke=palette.INK,
            stroke_width=1.0,
            stroke_linejoin="round",
        )
    )


def draw_moon(drawing, x, y, radius, halo=True):
    """A crescent moon opening to the upper right, with a faint halo. The
    title's moon goes without one: the game tints the whole title black for
    its shadow, and a tinted halo would smudge the sky."""
    if halo:
        glow = drawing.radial_gradient(
            [(0, palette.MOON, 0.35), (1, palette.MOON, 0.0)], x, y, radius * 2.1
        )
        drawing.add(element("circle", cx=x, cy=y, r=radius * 2.1, fill=glow))
    moon_fill = drawing.linear_gradient(
        [(0, palette.MOON), (1, palette.LAMP)], x - radius, y - radius, x + radius, y + radius
    )
    drawing.add(
        element(
            "path",
            d=crescent_path(x, y, radius, radius * 0.55, -radius * 0.35, radius * 0.88),
            fill=moon_fill,
            stroke=palette.INK,
            stroke_width=1.5,
            stroke_linejoin="round",
        )
    )


def title_art():
    drawing = Drawing(560, 200)
    word = set_text_centred("Velune", SCRIPT, 150, 270, 96)
    # The moon rises behind the end of the word, the flourish runs under it.
    draw_moon(drawing, word.right + 18, word.top + 22, 26, halo=False)
    middle_x = (word.left + word.right) / 2 + 6
    line_y = word.bottom + 15
    for side in (-1, 1):
        # Each swash leaves the heart, dips and lifts again towards its tip.
        draw_flourish(
            drawing,
            (middle_x + side * 9, line_y),
            (middle_x + side * 60, line_y + 9),
            (middle_x + side * 130, line_y + 6),
            (middle_x + side * 178, line_y - 13),
            7,
        )
        drawing.add(
            element(
                "circle", cx=middle_x + side * 189, cy=line_y - 19, r=2.6,
                fill=palette.LAMP, stroke=palette.INK, stroke_width=1.0,
            )
        )
    drawing.add(
        element(
            "path",
            d=heart_path(middle_x, line_y + 1, 15),
            fill=palette.MAGENTA_NEON,
            stroke=palette.INK,
            stroke_width=1.2,
        )
    )
    draw_lettering(drawing, word, 2.0, 2.5)
    draw_sparkle(drawing, word.left - 6, word.top + 10, 9)
    draw_sparkle(drawing, word.right + 50, word.top + 62, 6, palette.STAR_COOL)
    draw_sparkle(drawing, word.left - 22, word.top + 58, 5, palette.STAR_COOL)
    return drawing


def credits_lettering():
    drawing = Drawing(400, 100)
    word = set_text_centred("Credits", SCRIPT, 84, 200, 48)
    for side in (-1, 1):
        edge = word.left if side < 0 else word.right
        draw_flourish(
            drawing,
            (edge + side * 10, 62),
            (edge + side * 26, 70),
            (edge + side * 44, 66),
            (edge + side * 58, 50),
            5,
        )
        draw_sparkle(drawing, edge + side * 58, 38, 7)
    draw_lettering(drawing, word, 2.0, 2.0)
    return drawing


def stay_tuned_lettering():
    drawing = Drawing(560, 160)
    word = set_text_centred("Stay tuned", SCRIPT, 96, 280, 62)
    line = set_text_centred("to be continued", "serif_italic", 27, 312, 136, tracking=1.0)
    # A crescent and a few stars keep the night company at the end of the line.
    draw_moon(drawing, word.right + 26, word.top + 26, 15)
    draw_sparkle(drawing, word.left - 14, word.top + 8, 8)
    draw_sparkle(drawing, word.right + 18, word.bottom - 8, 5, palette.STAR_COOL)
    draw_lettering(drawing, word, 2.0, 2.0)
    for side in (-1, 1):
        edge = line.left if side < 0 else line.right
        draw_flourish(
            drawing,
            (edge + side * 8, 130),
            (edge + side * 24, 136),
            (edge + side * 44, 134),
            (edge + side * 64, 124),
            4,
        )
    drawing.add(
        element(
            "path", d=line.path, fill=palette.INK,
            stroke=palette.INK, stroke_width=3.0, stroke_linejoin="round",
        ),
        element("path", d=line.path, fill=palette.TRIM),
    )
    return drawing


def write_all(folder):
    title_art().save(folder / "spr_title.svg")
    credits_lettering().save(folder / "spr_menu_title_credits.svg")
    stay_tuned_lettering().save(folder / "spr_menu_title_staytuned.svg")
