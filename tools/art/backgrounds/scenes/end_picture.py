"""51: the end picture, a sunset over the bay with the city across the water,
and the words that tell the player the chapter is over, saved, and that a tap
goes on to the next one. The game draws nothing over it."""

import random

from .. import city_skyline
from ...lettering import set_text_centred
from ...ornaments import sparkle_path
from .. import lighting
from ... import palette
from .. import sky

HORIZON = 322


def draw(canvas):
    rng = random.Random(51)
    sky.gradient(canvas, ["#1E1B4B", "#3F2762", "#7A3770", "#C4506E", "#EE7A64", "#F9B872"], 0, HORIZON)
    sky.stars(canvas, rng, 60, (0, 0, 800, 120), 0.6)
    sky.sun(canvas, 400, HORIZON - 8, 34)
    _evening_clouds(canvas)
    looks = city_skyline.dusk_looks()
    city_skyline.row(canvas, rng, looks[0], HORIZON, (40, 100), (22, 46), span=(-20, 290), window_size=(2, 3))
    city_skyline.row(canvas, rng, looks[0], HORIZON, (40, 100), (22, 46), span=(510, 820), window_size=(2, 3))
    canvas.path(f"M280,{HORIZON} C330,{HORIZON - 9} 470,{HORIZON - 9} 530,{HORIZON} Z", "#9A4F7E")
    _sun_gap_row(canvas, rng, looks[1])
    _water(canvas, rng)
    _promenade(canvas)
    lighting.vignette(canvas, 0.45)
    _words(canvas)


def _words(canvas):
    # A calm dark halo under the words keeps them readable over the clouds.
    lighting.glow(canvas, 400, 168, 300, palette.DUSK_SKY[0], 0.45, 0.36)
    heading = set_text_centred("End of chapter", "script", 58, 400, 150, by_capitals=True)
    with canvas.group("translate(1.5 2)"):
        canvas.path(heading.path, palette.INK, 0.6)
    canvas.path(heading.path, canvas.linear(0, heading.top, 0, heading.bottom, [
        (0, palette.LAMP_CORE), (1, palette.DUSK_SKY[4])]))
    for x in (heading.left - 26, heading.right + 26):
        canvas.path(sparkle_path(x, 142, 9), palette.LAMP_CORE, 0.9)
    saved = set_text_centred("Your progress is saved  \u00b7  tap to go on", "rounded", 17, 400, 208, tracking=0.6, by_capitals=True)
    # Its own soft dark band, so the small words read at better than 4.5 to 1.
    lighting.glow(canvas, 400, 208, (saved.right - saved.left) * 0.75, palette.DUSK_SKY[0], 0.6, 0.16)
    with canvas.group("translate(1 1)"):
        canvas.path(saved.path, palette.INK, 0.8)
    canvas.path(saved.path, palette.TRIM)


def _evening_clouds(canvas):
    for x, y, width, height, colour, opacity in [
        (90, 170, 210, 7, "#F59A7E", 0.55), (520, 150, 240, 8, "#F59A7E", 0.5),
        # the low streaks keep clear of the line of small words at y 200 to 216
        (90, 236, 150, 5, "#FFC08A", 0.6), (560, 244, 180, 5, "#FFC08A", 0.55),
        (-30, 120, 190, 6, "#B0456E", 0.5), (640, 95, 200, 6, "#8A3A72", 0.5),
    ]:
        sky.streak_cloud(canvas, x, y, width, height, colour, opacity)


def _sun_gap_row(canvas, rng, look):
    """The middle row leaves the sun free in the centre of the view."""
    city_skyline.row(canvas, rng, look, HORIZON, (50, 130), (26, 52), span=(-20, 250), window_size=(3, 4))
    city_skyline.row(canvas, rng, look, HORIZON, (8, 20), (30, 60), span=(250, 330), window_size=(3, 4))
    city_skyline.row(canvas, rng, look, HORIZON, (5, 12), (30, 60), span=(430, 480), window_size=(3, 4))
    city_skyline.row(canvas, rng, look, HORIZON, (50, 130), (26, 52), span=(470, 820), window_size=(3, 4))


def _water(canvas, rng):
    canvas.rect(0, HORIZON, 800, 480 - HORIZON, canvas.linear(0, HORIZON, 0, 480, [
        (0, "#B8557A"), (0.25, "#7A3A72"), (0.6, "#3E2760"), (1, "#1E1B4B")]))
    canvas.rect(0, HORIZON, 800, 3, "#F9B872", 0.35)
    # the sun's path on the water, narrowing towards the shore
    y = HORIZON + 4
    while y < 440:
        depth = (y - HORIZON) / (440 - HORIZON)
        width = 70 - depth * 40 + rng.uniform(-14, 14)
        offset = rng.uniform(-10, 10)
        canvas.rect(400 - width / 2 + offset, y, width, 2 + depth * 2, "#FFE3B0", 0.75 - depth * 0.5, rx=1.5)
        y += 6 + depth * 8
    # broken reflections of the lit windows
    for _ in range(140):
        x = rng.uniform(0, 800)
        y = rng.uniform(HORIZON + 4, 380)
        canvas.rect(x, y, rng.uniform(3, 10), 1.5, palette.LAMP, rng.uniform(0.15, 0.45), rx=0.75)
    # soft ripples
    for _ in range(50):
        x = rng.uniform(0, 800)
        y = rng.uniform(340, 440)
        canvas.rect(x, y, rng.uniform(30, 90), 1.2, "#C0557E", rng.uniform(0.15, 0.3), rx=0.6)


def _promenade(canvas):
    """A quiet railing along the shore and two lamps at the edges."""
    dark = "#1A1232"
    canvas.rect(0, 452, 800, 28, dark)
    canvas.rect(0, 446, 800, 6, "#2A1E45")
    canvas.rect(0, 416, 800, 4, dark)
    for x in range(10, 800, 34):
        canvas.rect(x, 418, 3, 30, dark)
    canvas.rect(0, 430, 800, 2, dark)
    for x in (60, 740):
        lighting.glow(canvas, x, 336, 90, palette.LAMP, 0.35)
        canvas.rect(x - 3, 340, 6, 112, dark)
        canvas.rect(x - 8, 448, 16, 6, dark)
        canvas.path(f"M{x - 14},340 Q{x},322 {x + 14},340 Z", dark)
        canvas.ellipse(x, 344, 9, 6, palette.LAMP_CORE)
        lighting.glow(canvas, x, 344, 22, palette.LAMP_CORE, 0.7)
