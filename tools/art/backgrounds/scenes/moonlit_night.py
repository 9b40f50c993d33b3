"""55: outdoors in darkness under the moon and stars. Rolling hills with pines,
a still lake holding the moon, tall grass and a few fireflies close by."""

import random

from .. import lighting
from ... import palette
from .. import sky

LAKE_TOP = 318


def draw(canvas):
    rng = random.Random(55)
    sky.gradient(canvas, ["#070A20", "#0E1336", "#1C1D52", "#33296A", "#4A2F74"], 0, LAKE_TOP)
    _milky_way(canvas, rng)
    sky.stars(canvas, rng, 260, (0, 0, 800, 290), 1.0)
    sky.moon(canvas, 560, 176, 30, halo=0.28)
    _hills(canvas, rng)
    _lake(canvas, rng)
    _near_bank(canvas, rng)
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


def _hills(canvas, rng):
    canvas.path(f"M0,270 C120,236 220,250 330,262 C440,272 520,226 640,232 C720,236 770,250 800,256 "
                f"V{LAKE_TOP} H0 Z", "#2B2560")
    canvas.path(f"M0,296 C90,270 190,276 280,290 C360,300 420,284 500,292 C600,300 700,270 800,282 "
                f"V{LAKE_TOP} H0 Z", "#1C1947")
    # pines along the ridges
    for _ in range(46):
        x = rng.uniform(0, 800)
        if 500 < x < 620:
            continue
        base = 300 + rng.uniform(-6, 10)
        _pine(canvas, x, base, rng.uniform(18, 34), "#141236")
    for _ in range(18):
        x = rng.uniform(0, 800)
        base = 264 + rng.uniform(-6, 6)
        _pine(canvas, x, base, rng.uniform(10, 16), "#231F52")


def _pine(canvas, x, base, height, colour):
    width = height * 0.36
    canvas.polygon([(x, base - height), (x + width, base), (x - width, base)], colour)
    canvas.polygon([(x, base - height * 1.15), (x + width * 0.7, base - height * 0.45),
                    (x - width * 0.7, base - height * 0.45)], colour)


def _lake(canvas, rng):
    canvas.rect(0, LAKE_TOP, 800, 90, canvas.linear(0, LAKE_TOP, 0, LAKE_TOP + 90, [
        (0, "#3A2F6E"), (1, "#161A44")]))
    canvas.rect(0, LAKE_TOP, 800, 2, "#6B5FB0", 0.6)
    # the moon's reflection broken into ripples
    y = LAKE_TOP + 6
    while y < LAKE_TOP + 86:
        depth = (y - LAKE_TOP) / 90
        width = 46 - depth * 20 + rng.uniform(-8, 8)
        canvas.rect(560 - width / 2 + rng.uniform(-6, 6), y, width, 2.2, palette.MOON, 0.7 - depth * 0.45, rx=1)
        y += 5 + depth * 6
    lighting.glow(canvas, 560, LAKE_TOP + 30, 120, palette.MOON, 0.15, 0.4)
    for _ in range(60):
        canvas.rect(rng.uniform(0, 800), rng.uniform(LAKE_TOP + 4, LAKE_TOP + 88), rng.uniform(10, 40), 1,
                    "#8A7CC8", rng.uniform(0.1, 0.3), rx=0.5)
    for _ in range(40):
        canvas.circle(rng.uniform(0, 800), rng.uniform(LAKE_TOP + 4, LAKE_TOP + 80), rng.uniform(0.4, 0.8),
                      palette.STAR, rng.uniform(0.15, 0.4))


def _near_bank(canvas, rng):
    canvas.path("M0,400 C140,388 260,404 400,398 C540,392 660,404 800,396 V480 H0 Z", "#0F0E2C")
    canvas.path("M0,430 C160,420 300,440 460,432 C600,426 700,440 800,432 V480 H0 Z", "#0A0A22")
    # grass blades in two shades
    for _ in range(260):
        x = rng.uniform(0, 800)
        base = rng.uniform(402, 480)
        height = rng.uniform(10, 34) * (0.6 + (base - 400) / 160)
        lean = rng.uniform(-8, 8)
        colour = "#1B1A45" if base < 440 else "#0A0A22"
        canvas.path(f"M{x - 2},{base} Q{x + lean * 0.3},{base - height * 0.6} {x + lean},{base - height} "
                    f"Q{x + 1 + lean * 0.3},{base - height * 0.5} {x + 2},{base} Z", colour)
    # a few moonlit tips and fireflies
    for _ in range(50):
        canvas.circle(rng.uniform(0, 800), rng.uniform(396, 440), 0.8, "#7C74C4", 0.5)
    for _ in range(16):
        x, y = rng.uniform(20, 780), rng.uniform(350, 460)
        lighting.glow(canvas, x, y, 12, "#E8F27A", 0.45)
        canvas.circle(x, y, 1.6, "#F6FFC0")
