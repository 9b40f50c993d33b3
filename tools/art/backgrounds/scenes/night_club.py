"""54: a night club. Spotlight beams from the lighting rig, a glowing DJ booth
in front of a wall of light bars, a crowd in silhouette and a lit dance floor."""

import math
import random

from .. import lighting
from ... import palette

FLOOR_Y = 330
VANISHING = (400, 190)


def draw(canvas):
    rng = random.Random(54)
    canvas.cover(canvas.linear(0, 0, 0, 480, [(0, "#0B0A22"), (0.5, "#1A1240"), (1, "#0B0A22")]))
    _back_wall(canvas, rng)
    _dance_floor(canvas, rng)
    _booth(canvas)
    _beams(canvas)
    _crowd(canvas, rng)
    _mirror_ball(canvas, rng, 400, 62)
    _rig(canvas)
    lighting.glow(canvas, 400, 300, 420, palette.MAGENTA, 0.12, 0.5)
    lighting.vignette(canvas, 0.55)


def _back_wall(canvas, rng):
    canvas.rect(0, 80, 800, FLOOR_Y - 80, "#15103A")
    # a wall of vertical light bars, taller towards the middle like a level meter
    for index in range(26):
        x = 70 + index * 26
        centre = 1 - abs(x + 8 - 400) / 360
        height = 40 + centre * 140 * rng.uniform(0.7, 1.0)
        colour = palette.MAGENTA_NEON if index % 2 else palette.TEAL_NEON
        canvas.rect(x, FLOOR_Y - 40 - height, 14, height, canvas.linear(0, FLOOR_Y - 40 - height, 0, FLOOR_Y - 40, [
            (0, colour, 0.9), (1, colour, 0.1)]), rx=3)
    lighting.glow(canvas, 400, 200, 320, palette.MAGENTA_NEON, 0.25, 0.5)
    # side speaker stacks
    for left in (22, 698):
        canvas.rect(left, 170, 80, 160, "#0E0B26", rx=4)
        for y, radius in ((200, 18), (250, 26), (300, 18)):
            canvas.circle(left + 40, y, radius, "#1E1A4A")
            canvas.circle(left + 40, y, radius * 0.55, "#0B0A22")
            canvas.circle(left + 40, y, radius, palette.TEAL_NEON, 0.08)


def _dance_floor(canvas, rng):
    canvas.rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, "#120E30")
    rows = [FLOOR_Y]
    step = 12
    while rows[-1] < 480:
        rows.append(rows[-1] + step)
        step *= 1.32
    vx, vy = VANISHING
    columns = [-600 + index * 100 for index in range(21)]

    def at(bottom_x, y):
        return vx + (bottom_x - vx) * (y - vy) / (480 - vy)

    for r in range(len(rows) - 1):
        for c in range(len(columns) - 1):
            top, bottom = rows[r], rows[r + 1]
            points = [(at(columns[c], top), top), (at(columns[c + 1], top), top),
                      (at(columns[c + 1], bottom), bottom), (at(columns[c], bottom), bottom)]
            shrink = [(x * 0.94 + sum(p[0] for p in points) / 4 * 0.06, y * 0.9 + (top + bottom) / 2 * 0.1)
                      for x, y in points]
            pick = rng.random()
            if pick < 0.22:
                colour, strength = palette.MAGENTA_NEON, 0.55
            elif pick < 0.4:
                colour, strength = palette.TEAL_NEON, 0.45
            elif pick < 0.48:
                colour, strength = palette.LAMP, 0.5
            else:
                colour, strength = "#2A2463", 0.9
            canvas.polygon(shrink, colour, strength)
    canvas.rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, canvas.linear(0, FLOOR_Y, 0, 480, [
        (0, "#0B0A22", 0.6), (0.5, "#0B0A22", 0.1), (1, "#0B0A22", 0.4)]))


def _booth(canvas):
    canvas.rect(290, 262, 220, 16, "#2B2356", rx=4)
    canvas.rect(298, 278, 204, 64, "#1A1440")
    canvas.rect(298, 278, 204, 64, canvas.linear(298, 0, 502, 0, [
        (0, palette.MAGENTA_NEON, 0.7), (0.5, "#9A5CFF", 0.6), (1, palette.TEAL_NEON, 0.7)]))
    canvas.rect(298, 278, 204, 4, "#FFFFFF", 0.6)
    for x in (314, 466):
        canvas.rect(x - 6, 292, 28, 36, "#0B0A22", 0.35, rx=3)
    # the mixing decks and the DJ behind them
    canvas.ellipse(340, 262, 22, 5, "#0B0A22")
    canvas.ellipse(460, 262, 22, 5, "#0B0A22")
    canvas.circle(400, 208, 16, "#0B0A22")
    canvas.path("M368,262 Q370,226 400,224 Q430,226 432,262 Z", "#0B0A22")
    canvas.path("M384,204 Q400,184 416,204", "none", stroke="#0B0A22", stroke_width=5)
    canvas.path("M372,240 L344,214", "none", stroke="#0B0A22", stroke_width=8)
    lighting.glow(canvas, 400, 300, 160, palette.MAGENTA_NEON, 0.3, 0.4)


def _beams(canvas):
    for start_x, end_x, colour in ((150, 330, palette.MAGENTA_NEON), (290, 80, palette.TEAL_NEON),
                                   (510, 720, palette.TEAL_NEON), (650, 470, palette.MAGENTA_NEON),
                                   (400, 400, "#F6E3F0")):
        lighting.beam(canvas, [(start_x - 6, 24), (start_x + 6, 24), (end_x + 70, 480), (end_x - 70, 480)],
                      (start_x, 24), (end_x, 480), colour, 0.28)
        lighting.glow(canvas, end_x, 420, 90, colour, 0.3, 0.35)


def _crowd(canvas, rng):
    """Dancers as layered silhouettes, raised arms here and there."""
    for layer, (y, colour, size) in enumerate(((350, "#1E1745", 0.8), (390, "#140F33", 1.0), (440, "#0B0A22", 1.25))):
        x = rng.uniform(-20, 20)
        while x < 820:
            if 300 - layer * 40 < x < 500 + layer * 40:
                x += 24
                continue
            height = rng.uniform(0.9, 1.1) * size
            _dancer(canvas, rng, x, y, height, colour)
            x += rng.uniform(34, 58) * size


def _dancer(canvas, rng, x, y, size, colour):
    s = size
    canvas.circle(x, y - 60 * s, 11 * s, colour)
    canvas.rect(x - 5 * s, y - 52 * s, 10 * s, 10 * s, colour)
    canvas.path(f"M{x - 21 * s},{y + 60 * s} L{x - 19 * s},{y - 30 * s} Q{x - 18 * s},{y - 44 * s} {x - 6 * s},{y - 45 * s} "
                f"L{x + 6 * s},{y - 45 * s} Q{x + 18 * s},{y - 44 * s} {x + 19 * s},{y - 30 * s} L{x + 21 * s},{y + 60 * s} Z",
                colour)
    if rng.random() < 0.35:
        side = rng.choice((-1, 1))
        angle = rng.uniform(-0.5, 0.3)
        hand_x = x + side * (20 + 18 * math.sin(angle)) * size
        canvas.line(x + side * 14 * size, y - 36 * size, hand_x, y - 86 * size, colour, 7 * size)


def _mirror_ball(canvas, rng, x, y):
    canvas.line(x, 0, x, y - 22, "#5E6478", 1.5)
    canvas.circle(x, y, 22, "#8A91A2")
    for _ in range(40):
        angle = rng.uniform(0, math.tau)
        radius = rng.uniform(0, 18)
        canvas.rect(x + math.cos(angle) * radius - 2, y + math.sin(angle) * radius - 2, 4, 4,
                    rng.choice(["#FFFFFF", "#B6BCC8", palette.TEAL_NEON, palette.MAGENTA_NEON]), rng.uniform(0.5, 1))
    lighting.glow(canvas, x, y, 60, "#FFFFFF", 0.3)
    # flecks of reflected light on the walls
    for _ in range(70):
        fx = rng.uniform(0, 800)
        fy = rng.uniform(90, 320)
        canvas.circle(fx, fy, rng.uniform(1, 2.4), rng.choice(["#FFFFFF", palette.TEAL_NEON, palette.MAGENTA_NEON]),
                      rng.uniform(0.25, 0.7))


def _rig(canvas):
    canvas.rect(0, 18, 800, 8, "#2B2356")
    for x in range(0, 800, 20):
        canvas.line(x, 18, x + 10, 26, "#3E3470", 1)
    for x, colour in ((150, palette.MAGENTA_NEON), (290, palette.TEAL_NEON), (400, "#F6E3F0"),
                      (510, palette.TEAL_NEON), (650, palette.MAGENTA_NEON)):
        canvas.rect(x - 9, 26, 18, 14, "#0E0B26", rx=3)
        canvas.ellipse(x, 40, 8, 3, colour)
