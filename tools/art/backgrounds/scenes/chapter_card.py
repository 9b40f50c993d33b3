"""52: the chapter card. A quiet night ground with a lamp's warmth behind the
letters, a gilt rule between the number and the title, and under them the
arched window in which each chapter's plate shows its place and mood; with
no plate over it, the window shows the city at night.

The texts are drawn by the game: the number from (300, 130), the title from
(264, 230); both come out centred near x = 377, the card's upright."""

import random

from .. import card_field
from .. import chapter_plates
from .. import sky
from ... import palette


def draw(canvas):
    rng = random.Random(52)
    card_field.paint(canvas)
    chapter_plates.paint_window(canvas, chapter_plates.NIGHT_CITY)
    # Stars only where no letters stand and clear of the plate's rectangle,
    # which the chapters' plates cover.
    left, right = card_field.PLATE_LEFT - 14, card_field.PLATE_LEFT + card_field.PLATE_WIDTH + 14
    top = card_field.PLATE_TOP - 14
    for area, count, brightest in (((16, 14, 784, 104), 34, 0.55), ((16, 104, 236, top), 12, 0.4),
                                   ((540, 104, 784, top), 12, 0.4), ((16, top, left, 466), 5, 0.3),
                                   ((right, top, 784, 466), 7, 0.3)):
        sky.stars(canvas, rng, count, area, brightest)
    _rule(canvas)
    _border(canvas)


def _rule(canvas):
    """A gilt rule between the number and the title, fading to either side
    of a small star."""
    gilt = palette.mix(palette.GOLD[2], palette.LAMP, 0.4)
    x, y, half = card_field.AXIS_X, 201, 104
    for side in (-1, 1):
        start, end = x + side * 12, x + side * half
        fill = canvas.linear(start, 0, end, 0, [(0, gilt, 0.85), (1, gilt, 0)])
        left = min(start, end)
        canvas.rect(left, y - 0.6, abs(end - start), 1.2, fill)
    card_field.star(canvas, x, y, 5, palette.LAMP_CORE)
    for side in (-1, 1):
        canvas.circle(x + side * 18, y, 1.2, gilt, 0.8)


def _border(canvas):
    """A fine silver line round the card, kept in from its edges, with a
    little star at each corner."""
    inset = 14
    trim = palette.TRIM
    canvas.rect(inset, inset, 800 - 2 * inset, 0.8, trim, 0.22)
    canvas.rect(inset, 480 - inset, 800 - 2 * inset, 0.8, trim, 0.22)
    canvas.rect(inset, inset, 0.8, 480 - 2 * inset, trim, 0.22)
    canvas.rect(800 - inset, inset, 0.8, 480 - 2 * inset, trim, 0.22)
    for x in (inset, 800 - inset):
        for y in (inset, 480 - inset):
            card_field.star(canvas, x + 0.4, y + 0.4, 4, trim)
