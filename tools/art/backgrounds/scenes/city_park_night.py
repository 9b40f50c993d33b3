"""57: Harbour Park at night. A path winds between lawns and lamp-lit trees
to a bench under an old plane tree; behind them the harbour wall, the lamps
along the water laying long gold lines across it, a ferry lit up like a
birthday cake, and the city's lights on the far side."""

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
    sky.moon(canvas, 330, 150, 20, halo=0.2)
    looks = city_skyline.night_looks()
    city_skyline.row(canvas, rng, looks[0], HORIZON, (60, 130), (20, 40), window_size=(2, 3))
    city_skyline.row(canvas, rng, looks[1], HORIZON, (30, 80), (24, 46), window_size=(3, 4))
    lighting.glow(canvas, 400, HORIZON, 460, palette.NIGHT_GLOW[1], 0.3, 0.3)
    _harbour(canvas, rng)
    _lawn(canvas, rng)
    _path(canvas)
    _plane_tree(canvas, rng, 548, 346)
    _bench(canvas, 512, 346)
    for x, base, height in ((300, 344, 130), (600, 376, 170), (130, 420, 210)):
        _lamp(canvas, x, base, height)
    _near_trees(canvas, rng)
    _flowers(canvas, rng)
    _fireflies(canvas, rng)
    lighting.vignette(canvas, 0.55)


WALL_Y = HORIZON + 40  # the top of the harbour wall, where the lawn begins


def _harbour(canvas, rng):
    """The water between the far shore and the park's wall."""
    canvas.rect(0, HORIZON, 800, WALL_Y - HORIZON, canvas.linear(0, HORIZON, 0, WALL_Y, [
        (0, "#3A2C6A"), (1, "#161B45")]))
    # the far shore's lights, broken up on the water
    for _ in range(90):
        canvas.rect(rng.uniform(0, 800), rng.uniform(HORIZON + 2, WALL_Y - 4), rng.uniform(3, 12), 1.2, palette.LAMP,
                    rng.uniform(0.15, 0.45), rx=0.6)
    # the lamps along the water lay long gold lines across it
    for x in range(40, 800, 120):
        for y in range(HORIZON + 6, WALL_Y - 2, 5):
            canvas.rect(x - 2 + rng.uniform(-2, 2), y, 4 + rng.uniform(0, 3), 2, palette.LAMP, 0.55, rx=1)
    _ferry(canvas, 352, HORIZON + 22)
    # the harbour wall with its railing, lamps standing along it
    canvas.rect(0, WALL_Y - 2, 800, 10, "#14122E")
    canvas.rect(0, WALL_Y - 2, 800, 2, "#3E3A60")
    canvas.rect(0, WALL_Y - 14, 800, 2, "#0F0D26")
    for x in range(10, 800, 24):
        canvas.rect(x, WALL_Y - 14, 2, 12, "#0F0D26")
    for x in range(40, 800, 120):
        canvas.rect(x - 1.5, WALL_Y - 38, 3, 36, "#0F0D26")
        lighting.glow(canvas, x, WALL_Y - 40, 26, palette.LAMP, 0.5)
        canvas.circle(x, WALL_Y - 40, 3, palette.LAMP_CORE)


def _ferry(canvas, x, y):
    """A ferry going by, every window lit."""
    hull = "#1A1538"
    canvas.path(f"M{x - 70},{y} L{x + 70},{y} L{x + 58},{y + 12} L{x - 62},{y + 12} Z", hull)
    canvas.rect(x - 54, y - 14, 104, 14, "#241F4A")
    canvas.rect(x - 34, y - 24, 60, 10, "#241F4A")
    canvas.rect(x + 8, y - 34, 8, 10, "#241F4A")
    for wx in range(int(x - 50), int(x + 46), 9):
        canvas.rect(wx, y - 10, 6, 5, palette.LAMP_CORE, 0.95)
    for wx in range(int(x - 30), int(x + 22), 9):
        canvas.rect(wx, y - 21, 6, 4, palette.LAMP, 0.9)
    for bulb in range(-66, 70, 10):
        canvas.circle(x + bulb, y - 1 - abs(bulb) * 0.05, 1.3, palette.LAMP_CORE)
    lighting.glow(canvas, x, y - 8, 90, palette.LAMP, 0.22, 0.5)
    # its reflection
    canvas.rect(x - 56, y + 13, 104, 8, palette.LAMP, 0.18, rx=3)


def _plane_tree(canvas, rng, x, base):
    """An old plane tree over the bench: a thick mottled trunk and a broad crown."""
    bark, patch = "#1A1632", "#2E2A4E"
    canvas.path(f"M{x - 14},{base} C{x - 10},{base - 60} {x - 16},{base - 110} {x - 30},{base - 150} "
                f"L{x - 18},{base - 156} C{x - 4},{base - 120} {x + 2},{base - 120} {x + 16},{base - 160} "
                f"L{x + 26},{base - 152} C{x + 12},{base - 110} {x + 10},{base - 60} {x + 14},{base} Z", bark)
    for _ in range(9):
        canvas.ellipse(x + rng.uniform(-8, 8), base - rng.uniform(10, 110), rng.uniform(2, 5), rng.uniform(3, 7),
                       patch, 0.8)
    for dx, dy, radius, colour in ((-70, -170, 46, "#16213E"), (60, -176, 50, "#16213E"), (-20, -200, 58, "#1A2746"),
                                   (34, -206, 50, "#1D2C4C"), (-48, -150, 34, "#1A2746"), (80, -150, 30, "#1A2746")):
        canvas.circle(x + dx, base + dy, radius, colour)
    canvas.circle(x - 30, base - 226, 30, "#24365A")
    canvas.circle(x + 20, base - 232, 22, "#24365A", 0.7)
    lighting.glow(canvas, x + 40, base - 140, 70, palette.LAMP, 0.18)


def _lawn(canvas, rng):
    canvas.rect(0, WALL_Y + 8, 800, 480 - WALL_Y - 8, canvas.linear(0, WALL_Y, 0, 480, [
        (0, "#1F2B4E"), (0.5, "#1A2F45"), (1, "#0F1E30")]))
    canvas.path(f"M0,{WALL_Y + 30} C200,{WALL_Y + 14} 520,{WALL_Y + 40} 800,{WALL_Y + 20} V480 H0 Z", "#1C3148", 0.7)


def _path(canvas):
    stone, edge = "#5A5478", "#3E3A60"
    d = (f"M388,{WALL_Y + 8} C372,330 300,320 320,360 C340,400 520,410 470,480 "
         f"L700,480 C760,420 470,380 440,350 C420,330 420,330 412,{WALL_Y + 8} Z")
    canvas.path(d, edge)
    canvas.path(f"M392,{WALL_Y + 8} C378,330 310,322 330,360 C350,398 540,410 496,480 "
                f"L676,480 C730,420 470,384 432,350 C412,330 414,330 408,{WALL_Y + 8} Z", stone)
    lighting.glow(canvas, 600, 420, 180, palette.LAMP, 0.3, 0.4)
    lighting.glow(canvas, 330, 350, 110, palette.LAMP, 0.28, 0.4)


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
