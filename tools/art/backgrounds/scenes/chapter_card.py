"""52: the chapter card, a calm night over the city with a soft light behind
the chapter number and title.

The texts are drawn by the game: the number from (300, 130), the title from
(264, 230), so together they sit round (380, 205); the light is centred there."""

import random

from .. import bokeh
from .. import city_skyline
from .. import lighting
from ... import palette
from .. import sky


TEXT_CENTRE = (380, 205)


def draw(canvas):
    rng = random.Random(52)
    sky.gradient(canvas, ["#0B0F2A", "#121640", "#1E1B52", "#2E2466"])
    lighting.glow(canvas, 0, 480, 430, palette.MAGENTA, 0.32, 0.8)
    lighting.glow(canvas, 800, 0, 380, palette.TEAL, 0.22, 0.8)
    sky.stars(canvas, rng, 70, (0, 0, 800, 300), 0.55)
    bokeh.scatter(canvas, rng, 34, (200, 90, 640, 320))
    _ribbon(canvas)
    looks = city_skyline.night_looks()
    city_skyline.row(canvas, rng, looks[1], 480, (40, 90), (24, 44), window_size=(2, 3))
    city_skyline.row(canvas, rng, looks[2], 480, (16, 44), (30, 60), window_size=(3, 3))
    # Quiet round the texts, so the white and silver letters stand out, with
    # a warm light behind them like a lamp in a window across the street.
    lighting.glow(canvas, TEXT_CENTRE[0], TEXT_CENTRE[1], 340, palette.DEEPEST, 0.4, 0.55)
    lighting.glow(canvas, TEXT_CENTRE[0], TEXT_CENTRE[1], 330, palette.mix(palette.LAMP, palette.MAGENTA_NEON, 0.55), 0.2, 0.42)
    lighting.glow(canvas, TEXT_CENTRE[0], TEXT_CENTRE[1], 200, palette.LAMP_CORE, 0.08, 0.5)
    lighting.vignette(canvas, 0.5)


def _ribbon(canvas):
    """A faint sweep of light from lower left to upper right behind the letters."""
    fill = canvas.linear(0, 420, 800, 60, [
        (0, palette.MAGENTA_NEON, 0), (0.3, palette.MAGENTA_NEON, 0.14),
        (0.7, palette.TEAL_NEON, 0.1), (1, palette.TEAL_NEON, 0)])
    canvas.path("M0,400 C220,330 420,250 800,120 L800,160 C440,290 240,370 0,440 Z", fill)
    canvas.path("M0,452 C260,380 480,300 800,190 L800,200 C480,312 260,392 0,462 Z", fill)
