"""The ground of the chapter card and the arched window in it, shared by the
card's background and the chapter plates that fill the window.

A plate is a rectangle laid over the card; round its arch it paints the
card's own ground again, shape for shape, so that only the window shows a
picture of its own and the plate's edges never show. Everything the card
draws inside the plate's rectangle besides its ground must therefore be
drawn by the plate as well.
"""

from . import lighting
from .. import palette

# The number and the title of every card stand round this upright: the
# number is written from x = 300, each title from x = 264 behind the blanks
# that centre it, and both come out centred near x = 377.
AXIS_X = 377

# The window under the title: an arch with a flat sill.
WINDOW_LEFT = AXIS_X - 236
WINDOW_RIGHT = AXIS_X + 236
WINDOW_APEX = 304
WINDOW_SPRING = 352  # where the arch's curve meets its upright sides
WINDOW_SILL = 450

# The plate: the window with room round it for its frame and the light it spills.
PLATE_LEFT = WINDOW_LEFT - 44
PLATE_TOP = 272
PLATE_WIDTH = 2 * (AXIS_X - PLATE_LEFT)
PLATE_HEIGHT = 480 - PLATE_TOP

GROUND = ["#0B0F2A", "#13153C", "#1B1747", "#191443"]


def window_path(inset=0.0):
    """The arch of the window, `inset` pixels inside its edge (outside when negative)."""
    left, right = WINDOW_LEFT + inset, WINDOW_RIGHT - inset
    apex, spring, sill = WINDOW_APEX + inset, WINDOW_SPRING + inset * 0.6, WINDOW_SILL - inset
    half = (right - left) / 2
    rise = spring - apex
    # The arch as two quarter ellipses, written as cubics (kappa 0.5523).
    k = 0.5523
    return (
        f"M{left:.2f},{sill:.2f} L{left:.2f},{spring:.2f} "
        f"C{left:.2f},{spring - rise * k:.2f} {AXIS_X - half * k:.2f},{apex:.2f} {AXIS_X:.2f},{apex:.2f} "
        f"C{AXIS_X + half * k:.2f},{apex:.2f} {right:.2f},{spring - rise * k:.2f} {right:.2f},{spring:.2f} "
        f"L{right:.2f},{sill:.2f} Z"
    )


def _layers(canvas):
    """The ground's layers as (fill) each covering the whole card, in order."""
    stops = [(index / (len(GROUND) - 1), colour) for index, colour in enumerate(GROUND)]
    yield canvas.linear(0, 0, 0, 480, stops)
    # Dusk's last violet low down, the city's glow from below the card.
    yield canvas.radial(AXIS_X, 520, 460, [
        (0, palette.NIGHT_GLOW[0], 0.34), (0.5, palette.NIGHT_SKY[3], 0.16), (1, palette.NIGHT_SKY[3], 0)], 0.55)
    # A lamp's warmth behind the letters.
    yield canvas.radial(AXIS_X, 206, 300, [
        (0, palette.mix(palette.LAMP, palette.MAGENTA_NEON, 0.5), 0.13), (0.5, palette.NIGHT_GLOW[0], 0.06),
        (1, palette.NIGHT_GLOW[0], 0)], 0.62)
    yield canvas.radial(400, 240, 480, [(0, palette.DEEPEST, 0), (0.6, palette.DEEPEST, 0.1), (1, palette.DEEPEST, 0.6)], 0.72)


def paint(canvas, hole=None):
    """The card's ground over the whole card; with `hole` (path data), all of
    it but the hole."""
    shape = "M0,0 L800,0 L800,480 L0,480 Z"
    for fill in _layers(canvas):
        if hole is None:
            canvas.path(shape, fill)
        else:
            canvas.path(shape + " " + hole, fill, evenodd=True)


def frame(canvas):
    """The window's frame: a gilt line round the arch, a fainter one outside
    it, and a sill that fades out to either side."""
    gilt = palette.mix(palette.GOLD[2], palette.LAMP, 0.4)
    canvas.path(window_path(-1), "none", stroke=gilt, stroke_width=1.6, stroke_opacity=0.9)
    canvas.path(window_path(-6), "none", stroke=gilt, stroke_width=0.8, stroke_opacity=0.4)
    sill = canvas.linear(WINDOW_LEFT - 36, 0, WINDOW_RIGHT + 36, 0, [
        (0, gilt, 0), (0.12, gilt, 0.8), (0.88, gilt, 0.8), (1, gilt, 0)])
    canvas.rect(WINDOW_LEFT - 36, WINDOW_SILL + 1, WINDOW_RIGHT - WINDOW_LEFT + 72, 1.6, sill)
    canvas.rect(WINDOW_LEFT - 20, WINDOW_SILL + 6, WINDOW_RIGHT - WINDOW_LEFT + 40, 0.8, sill, 0.5)


def star(canvas, x, y, size, colour):
    """A four-pointed glint with a soft light round it."""
    lighting.glow(canvas, x, y, size * 2.6, colour, 0.3)
    thin = size * 0.18
    canvas.polygon([(x, y - size), (x + thin, y - thin), (x + size, y), (x + thin, y + thin),
                    (x, y + size), (x - thin, y + thin), (x - size, y), (x - thin, y - thin)], colour, 0.95)
