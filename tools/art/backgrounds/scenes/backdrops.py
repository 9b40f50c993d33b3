"""The backdrops of the front end: title, main menu, credits and the closing
"stay tuned" screen. All four look over the same city, from night to dawn."""

import random

from .. import bokeh
from .. import city_skyline
from .. import lighting
from ... import palette
from .. import sky
from ...lettering import set_text_centred
from ...ornaments import sparkle_path


def draw_title(canvas):
    """Night over the city, a warm halo in the middle where the title stands."""
    rng = random.Random(101)
    sky.gradient(canvas, ["#0B0F2A", "#161B45", "#2A2463", "#5B2E6E", "#9A3F78", "#9A3F78"], 0, 480)
    sky.stars(canvas, rng, 160, (0, 0, 800, 300), 0.9)
    lighting.glow(canvas, 400, 240, 420, palette.MAGENTA, 0.3, 0.6)
    lighting.glow(canvas, 400, 230, 220, palette.LAMP, 0.22, 0.6)
    _light_streaks(canvas)
    looks = city_skyline.night_looks()
    # the skyline stays below the title, tallest at the sides
    city_skyline.row(canvas, rng, looks[0], 440, (50, 110), (22, 44), window_size=(2, 3))
    city_skyline.row(canvas, rng, looks[1], 462, (30, 80), (28, 52), window_size=(3, 4))
    city_skyline.row(canvas, rng, looks[2], 480, (14, 50), (36, 64), window_size=(3, 4))
    for side in (-1, 1):
        x = 400 + side * 330
        city_skyline.row(canvas, rng, looks[2], 480, (120, 200), (40, 60), span=(x - 70, x + 70), window_size=(3, 4))
    bokeh.scatter(canvas, rng, 40, (120, 120, 680, 340), sizes=(8, 38), strength=(0.08, 0.24))
    lighting.vignette(canvas, 0.5)
    _tap_to_begin(canvas)


def _tap_to_begin(canvas):
    """Tells a new player what to do, low in the middle under the title."""
    lighting.glow(canvas, 400, 412, 190, palette.DEEPEST, 0.75, 0.3)
    words = set_text_centred("Tap to begin", "rounded", 22, 400, 412, tracking=1.5, by_capitals=True)
    with canvas.group("translate(1.5 1.5)"):
        canvas.path(words.path, palette.INK, 0.8)
    canvas.path(words.path, palette.WHITE)
    for x in (words.left - 20, words.right + 20):
        canvas.path(sparkle_path(x, 412, 7), palette.MAGENTA_NEON, 0.95)


def draw_menu(canvas):
    """The same city at dusk, the middle column kept dark and calm for the buttons."""
    rng = random.Random(102)
    sky.gradient(canvas, palette.DUSK_SKY + [palette.DUSK_SKY[-1]], 0, 480)
    sky.stars(canvas, rng, 80, (0, 0, 800, 180), 0.6)
    for x, y, width, height, colour, opacity in ((40, 210, 240, 8, "#F59A7E", 0.45), (540, 190, 230, 8, "#F59A7E", 0.4),
                                                 (600, 250, 160, 5, "#FFC08A", 0.5), (60, 270, 140, 5, "#FFC08A", 0.5)):
        sky.streak_cloud(canvas, x, y, width, height, colour, opacity)
    lighting.glow(canvas, 400, 470, 360, "#FFB870", 0.45, 0.5)
    looks = city_skyline.dusk_looks()
    city_skyline.row(canvas, rng, looks[0], 470, (50, 130), (24, 46), window_size=(2, 3))
    city_skyline.row(canvas, rng, looks[1], 480, (30, 90), (30, 54), window_size=(3, 4))
    city_skyline.row(canvas, rng, looks[2], 480, (10, 44), (40, 70), window_size=(3, 4))
    lighting.glow(canvas, 400, 110, 300, "#FFE8B8", 0.2, 0.5)
    # a soft dark column behind the buttons
    canvas.cover(canvas.radial(400, 310, 240, [(0, palette.DEEPEST, 0.22), (0.6, palette.DEEPEST, 0.12),
                                               (1, palette.DEEPEST, 0)], 1.0))
    lighting.vignette(canvas, 0.5)


def draw_credits(canvas):
    """A quiet starry night with ribbons of colour, the skyline low at the bottom."""
    rng = random.Random(103)
    sky.gradient(canvas, ["#0B0F2A", "#121640", "#1E1B52", "#2E2466"])
    lighting.glow(canvas, 120, 420, 380, palette.MAGENTA, 0.25, 0.7)
    lighting.glow(canvas, 700, 120, 360, palette.TEAL, 0.2, 0.7)
    sky.stars(canvas, rng, 200, (0, 0, 800, 400), 0.9)
    for cx, cy, radius, squash, colour, strength, turn in (
            (400, 200, 520, 0.08, palette.TEAL_NEON, 0.18, -12), (380, 250, 480, 0.06, palette.MAGENTA_NEON, 0.16, -8)):
        canvas.cover(canvas.radial(cx, cy, radius, [(0, colour, strength), (1, colour, 0)], squash, turn))
    looks = city_skyline.night_looks()
    city_skyline.row(canvas, rng, looks[1], 480, (30, 80), (24, 44), window_size=(2, 3))
    city_skyline.row(canvas, rng, looks[2], 480, (12, 40), (30, 60), window_size=(3, 3))
    lighting.vignette(canvas, 0.5)


def draw_stay_tuned(canvas):
    """Dawn over the city: the night lifting and the sun about to rise."""
    rng = random.Random(104)
    sky.gradient(canvas, ["#1E1B4B", "#3F2F72", "#8A4C8E", "#E07E86", "#FBC48E", "#FFE3B0", "#FFE3B0"], 0, 480)
    sky.stars(canvas, rng, 60, (0, 0, 800, 140), 0.7)
    lighting.glow(canvas, 400, 420, 420, "#FFE3B0", 0.6, 0.45)
    for x, y, width, height, opacity in ((70, 250, 230, 7, 0.5), (500, 230, 260, 8, 0.45), (300, 300, 200, 5, 0.55)):
        sky.streak_cloud(canvas, x, y, width, height, "#FFD2B0", opacity)
    # rays fanning out from below the horizon
    for angle_x in (-520, -300, -120, 120, 300, 520):
        lighting.beam(canvas, [(392, 420), (408, 420), (400 + angle_x + 40, 0), (400 + angle_x - 40, 0)],
                      (400, 420), (400 + angle_x * 0.6, 120), "#FFF2D6", 0.18)
    looks = [city_skyline.SkylineLook("#A25C86", "#AE6892", "#FFF2D6", 0.08, 0.4),
             city_skyline.SkylineLook("#6E3E74", "#7C4882", palette.LAMP, 0.15, 0.6),
             city_skyline.SkylineLook("#43285A", "#513068", palette.LAMP, 0.22, 0.75)]
    city_skyline.row(canvas, rng, looks[0], 430, (60, 150), (22, 44), window_size=(2, 3))
    city_skyline.row(canvas, rng, looks[1], 460, (40, 120), (28, 52), window_size=(3, 4))
    city_skyline.row(canvas, rng, looks[2], 480, (20, 70), (36, 64), window_size=(3, 4))
    _birds(canvas, rng)
    lighting.vignette(canvas, 0.4)


def _light_streaks(canvas):
    for y0, y1, colour in ((330, 180, palette.MAGENTA_NEON), (360, 230, palette.TEAL_NEON)):
        fill = canvas.linear(0, 0, 800, 0, [(0, colour, 0), (0.5, colour, 0.22), (1, colour, 0)])
        canvas.path(f"M0,{y0} C260,{y0 - 40} 540,{y1 + 40} 800,{y1} L800,{y1 + 5} C540,{y1 + 46} 260,{y0 - 34} 0,{y0 + 6} Z",
                    fill)


def _birds(canvas, rng):
    for _ in range(7):
        x, y = rng.uniform(480, 720), rng.uniform(150, 230)
        size = rng.uniform(5, 9)
        canvas.path(f"M{x - size:.1f},{y - size * 0.3:.1f} Q{x - size * 0.4:.1f},{y - size * 0.6:.1f} {x:.1f},{y:.1f} "
                    f"Q{x + size * 0.4:.1f},{y - size * 0.6:.1f} {x + size:.1f},{y - size * 0.3:.1f}", "none",
                    stroke="#3F2F72", stroke_width=1.6)
