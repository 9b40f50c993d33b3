"""57: the city park at night. A path winds between lawns and lamp-lit trees
towards a bench; the skyline glows beyond the treetops."""

import random

from .. import city_skyline
from .. import lighting
from ... import palette
from .. import sky

HORIZON = 268


def draw(canvas):
    rng = random.Random(57)
    sky.gradient(canvas, palette.NIGHT_SKY + ["#5E3478"], 0, HORIZON)
    sky.stars(canvas, rng, 120, (0, 0, 800, 200), 0.8)
    sky.moon(canvas, 540, 150, 20, halo=0.2)
    looks = city_skyline.night_looks()
    city_skyline.row(canvas, rng, looks[0], HORIZON, (60, 130), (20, 40), window_size=(2, 3))
    city_skyline.row(canvas, rng, looks[1], HORIZON, (30, 80), (24, 46), window_size=(3, 4))
    lighting.glow(canvas, 400, HORIZON, 460, palette.NIGHT_GLOW[1], 0.3, 0.3)
    _tree_line(canvas, rng)
    _lawn(canvas, rng)
    _path(canvas)
    _pond(canvas, rng)
    _bench(canvas, 512, 346)
    for x, base, height in ((300, 344, 130), (600, 376, 170), (130, 420, 210)):
        _lamp(canvas, x, base, height)
    _near_trees(canvas, rng)
    _flowers(canvas, rng)
    _fireflies(canvas, rng)
    lighting.vignette(canvas, 0.55)


def _tree_line(canvas, rng):
    canvas.rect(0, HORIZON - 6, 800, 14, "#1A1640")
    x = -20
    while x < 820:
        radius = rng.uniform(18, 34)
        canvas.circle(x, HORIZON - radius * 0.6, radius, "#1E1A4A")
        canvas.circle(x - radius * 0.3, HORIZON - radius * 0.9, radius * 0.7, "#241F55")
        x += radius * 1.2


def _lawn(canvas, rng):
    canvas.rect(0, HORIZON, 800, 480 - HORIZON, canvas.linear(0, HORIZON, 0, 480, [
        (0, "#1F2B4E"), (0.5, "#1A2F45"), (1, "#0F1E30")]))
    canvas.path(f"M0,{HORIZON + 30} C200,{HORIZON + 14} 520,{HORIZON + 40} 800,{HORIZON + 20} V480 H0 Z", "#1C3148", 0.7)


def _path(canvas):
    stone, edge = "#5A5478", "#3E3A60"
    d = (f"M388,{HORIZON + 4} C372,300 300,320 320,360 C340,400 520,410 470,480 "
         f"L700,480 C760,420 470,380 440,350 C420,330 420,300 412,{HORIZON + 4} Z")
    canvas.path(d, edge)
    canvas.path(f"M392,{HORIZON + 4} C378,300 310,322 330,360 C350,398 540,410 496,480 "
                f"L676,480 C730,420 470,384 432,350 C412,330 414,300 408,{HORIZON + 4} Z", stone)
    lighting.glow(canvas, 600, 420, 180, palette.LAMP, 0.3, 0.4)
    lighting.glow(canvas, 330, 350, 110, palette.LAMP, 0.28, 0.4)


def _pond(canvas, rng):
    canvas.ellipse(640, 308, 130, 22, "#14203C")
    canvas.ellipse(640, 306, 124, 19, "#2A2463")
    canvas.ellipse(640, 306, 124, 19, canvas.radial(640, 306, 124, [(0, "#4A3F80", 0.6), (1, "#2A2463", 0)], 0.16))
    for _ in range(10):
        canvas.rect(rng.uniform(540, 720), rng.uniform(298, 318), rng.uniform(12, 30), 1, palette.LAMP, 0.3, rx=0.5)


def _bench(canvas, x, y):
    wood, wood_dark, iron = palette.WOOD_DARK[0], palette.WOOD_DARK[2], "#151230"
    lighting.glow(canvas, x, y, 90, palette.LAMP, 0.22, 0.4)
    for slat in range(3):
        canvas.rect(x - 46, y - 30 + slat * 7, 92, 5, wood, rx=1.5)
    canvas.rect(x - 50, y - 6, 100, 6, wood, rx=1.5)
    canvas.rect(x - 50, y, 100, 3, wood_dark)
    for dx in (-44, 40):
        canvas.rect(x + dx, y - 34, 4, 48, iron)
    canvas.path(f"M{x - 50},{y - 4} q-6,6 -2,16 M{x + 50},{y - 4} q6,6 2,16", "none", stroke=iron, stroke_width=3)


def _lamp(canvas, x, base, height):
    """A park lantern: a slim post with a four-sided glass head."""
    iron = "#151230"
    scale = height / 200
    head_y = base - height
    lighting.glow(canvas, x, head_y + 10 * scale, 150 * scale, palette.LAMP, 0.35)
    lighting.glow(canvas, x, base, 120 * scale, palette.LAMP, 0.3, 0.3)
    canvas.rect(x - 3 * scale, head_y + 20 * scale, 6 * scale, height - 20 * scale, iron)
    canvas.rect(x - 8 * scale, base - 10 * scale, 16 * scale, 10 * scale, iron)
    canvas.polygon([(x - 12 * scale, head_y), (x + 12 * scale, head_y), (x + 8 * scale, head_y + 22 * scale),
                    (x - 8 * scale, head_y + 22 * scale)], palette.LAMP_CORE)
    canvas.polygon([(x - 15 * scale, head_y), (x + 15 * scale, head_y), (x, head_y - 12 * scale)], iron)
    canvas.rect(x - 9 * scale, head_y + 20 * scale, 18 * scale, 4 * scale, iron)
    canvas.rect(x - 1 * scale, head_y, 2 * scale, 20 * scale, iron, 0.6)


def _near_trees(canvas, rng):
    for x, base, size, lit_side in ((60, 330, 1.2, 1), (750, 350, 1.4, -1), (210, 300, 0.8, 1)):
        canvas.rect(x - 6 * size, base - 90 * size, 12 * size, 90 * size, "#120F2C")
        for dx, dy, radius, colour in ((-30, -120, 44, "#16213E"), (28, -130, 48, "#1A2746"),
                                       (0, -160, 52, "#1D2C4C"), (-10, -110, 36, "#1A2746")):
            canvas.circle(x + dx * size, base + dy * size, radius * size, colour)
        # moonlight on the crown and lamp light warming the lower leaves on the lamp side
        canvas.circle(x - 12 * size, base - 178 * size, 30 * size, "#24365A")
        canvas.circle(x + 16 * size, base - 150 * size, 22 * size, "#24365A", 0.6)
        lighting.glow(canvas, x + lit_side * 30 * size, base - 105 * size, 60 * size, palette.LAMP, 0.22)


def _flowers(canvas, rng):
    for _ in range(70):
        x = rng.uniform(0, 800)
        y = rng.uniform(400, 478)
        if 440 < x + (y - 420) * 0.5 < 700:
            continue
        canvas.circle(x, y, rng.uniform(1.4, 2.6), rng.choice([palette.MAGENTA_NEON, "#F6E3F0", palette.LAMP]),
                      rng.uniform(0.4, 0.8))
    for _ in range(140):
        x = rng.uniform(0, 800)
        base = rng.uniform(430, 480)
        canvas.path(f"M{x - 1.5},{base} L{x + rng.uniform(-3, 3)},{base - rng.uniform(6, 14)} L{x + 1.5},{base} Z",
                    "#0E1A2A")


def _fireflies(canvas, rng):
    for _ in range(14):
        x, y = rng.uniform(20, 780), rng.uniform(290, 440)
        lighting.glow(canvas, x, y, 10, "#E8F27A", 0.45)
        canvas.circle(x, y, 1.4, "#F6FFC0")
