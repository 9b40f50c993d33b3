"""55: outdoors in darkness under the moon and stars, behind the club: the
back lot where Chandra and Cory carry Marelle out into the cold. The sky
fills the picture, enormous and full of stars over the low dark roofs of
the city's edge; a lamp, a wet lot, the red light of the club's back door."""

import random

from .. import city_skyline
from .. import lighting
from ... import palette
from .. import sky

ROOFS = 330  # where the roofs meet the lot


def draw(canvas):
    rng = random.Random(55)
    sky.gradient(canvas, ["#070A20", "#0E1336", "#1C1D52", "#33296A", "#4A2F74"], 0, ROOFS)
    _milky_way(canvas, rng)
    sky.stars(canvas, rng, 240, (0, 0, 800, 300), 1.0)
    sky.moon(canvas, 540, 168, 28, halo=0.28)
    lighting.glow(canvas, 400, ROOFS, 420, palette.NIGHT_GLOW[0], 0.3, 0.3)
    _roofs(canvas, rng)
    _lot(canvas, rng)
    _club_door(canvas)
    _lamp(canvas, 318, ROOFS + 10)
    lighting.vignette(canvas, 0.55)


def _milky_way(canvas, rng):
    for cx, cy, radius, squash, strength in ((400, 190, 520, 0.14, 0.2), (300, 230, 260, 0.12, 0.14),
                                             (560, 130, 220, 0.1, 0.12)):
        canvas.cover(canvas.radial(cx, cy, radius, [(0, "#B9A8EC", strength), (1, "#8A7CC8", 0)], squash, -21))
    for _ in range(160):
        t = rng.random()
        x = t * 800
        y = 330 - t * 250 + rng.gauss(0, 26)
        canvas.circle(x, y, rng.uniform(0.4, 0.8), palette.STAR, rng.uniform(0.2, 0.6))




def _roofs(canvas, rng):
    """The low roofs and chimneys of the streets behind the club, dark, a
    few windows still lit."""
    far = city_skyline.SkylineLook("#241D4C", "#2B2358", palette.LAMP, 0.12, 0.55)
    city_skyline.row(canvas, rng, far, ROOFS, (30, 80), (40, 80), (-20, 820), (3, 4))
    near = city_skyline.SkylineLook("#120F2C", "#171336", palette.LAMP, 0.08, 0.7)
    city_skyline.row(canvas, rng, near, ROOFS, (10, 36), (60, 120), (-20, 820), (4, 5))
    # a fire escape climbing the nearest wall on the left
    for y in range(ROOFS - 60, ROOFS, 14):
        canvas.rect(150, y, 60, 2, "#2A2452")
    canvas.rect(150, ROOFS - 64, 2, 64, "#2A2452")
    canvas.rect(208, ROOFS - 64, 2, 64, "#2A2452")


def _lot(canvas, rng):
    """The wet tarmac of the back lot, holding the lamp, the moon and the red door."""
    canvas.rect(0, ROOFS, 800, 480 - ROOFS, canvas.linear(0, ROOFS, 0, 480, [(0, "#1A1640"), (1, "#08081C")]))
    canvas.rect(0, ROOFS, 800, 2, "#2E2760")
    # painted bays fading into the dark
    for x in (80, 240, 560, 720):
        canvas.polygon([(x - 2, ROOFS + 20), (x + 2, ROOFS + 20), (x + (x - 400) * 0.5 + 3, 480), (x + (x - 400) * 0.5 - 3, 480)],
                       "#6F6A9A", 0.18)
    # puddles
    for cx, cy, rx in ((420, 420, 120), (660, 392, 70), (180, 446, 90)):
        canvas.ellipse(cx, cy, rx, rx * 0.08, "#3A3470", 0.35)
    lighting.reflection(canvas, 540, ROOFS + 24, 90, 14, palette.MOON, 0.25)
    lighting.reflection(canvas, 338, ROOFS + 14, 90, 10, palette.LAMP, 0.3)
    for _ in range(40):
        canvas.rect(rng.uniform(0, 800), rng.uniform(ROOFS + 10, 476), rng.uniform(10, 40), 1, "#8A7CC8", rng.uniform(0.08, 0.2), rx=0.5)


def _club_door(canvas):
    """The club's back door ajar in the middle distance, its red light on the wet ground."""
    x, y = 452, ROOFS - 52
    canvas.rect(x - 30, y - 10, 60, 62, "#0C0A22")
    canvas.rect(x - 22, y, 44, 52, "#2A0A1E")
    canvas.rect(x - 22, y, 16, 52, "#FF3050", 0.55)
    lighting.glow(canvas, x - 14, y + 30, 80, "#FF3050", 0.35)
    canvas.rect(x - 8, y - 8, 16, 5, "#FF5C6C")
    lighting.glow(canvas, x, y - 6, 20, "#FF5C6C", 0.5)
    # its light lies on the wet tarmac as a soft streak and a wider pool
    lighting.glow(canvas, x - 14, ROOFS + 40, 110, "#FF3050", 0.16, 0.35)
    lighting.reflection(canvas, x - 14, ROOFS + 4, 110, 16, "#FF3050", 0.45)


def _lamp(canvas, x, base):
    """A lamp post on the lot's edge, its pool of warm light on the tarmac."""
    canvas.rect(x - 2, base - 150, 4, 150, "#1A1640")
    canvas.path(f"M{x},{base - 150} q0,-10 14,-10 h6", "none", stroke="#1A1640", stroke_width=4)
    canvas.ellipse(x + 20, base - 158, 8, 4, palette.LAMP_CORE)
    lighting.glow(canvas, x + 20, base - 154, 60, palette.LAMP, 0.4)
    lighting.glow(canvas, x + 20, base + 60, 140, palette.LAMP, 0.16, 0.25)
