"""54: a night club, as the story sees it: red light, a long mirrored bar with
its bottles lit from below, a barman behind it, a velvet rope to the VIP
corner, and a crowd in silhouette moving on the floor in front. The ceiling
stays dark and plain under the dialogue box."""

import math
import random

from .. import lighting
from ... import palette

RED = palette.mix(palette.MAGENTA, palette.DUSK_SKY[3], 0.6)  # the club's red light
RED_NEON = palette.mix(palette.MAGENTA_NEON, palette.DUSK_SKY[3], 0.55)
WALL = palette.mix(palette.CLOTH["wine"][1], palette.NIGHT_SKY[0], 0.55)
CEILING = palette.mix(palette.CLOTH["wine"][1], palette.NIGHT_SKY[0], 0.8)
BAR_TOP = 252
BAR_FRONT = 264
FLOOR_Y = 336


def draw(canvas):
    rng = random.Random(54)
    canvas.cover(canvas.linear(0, 0, 0, FLOOR_Y, [(0, CEILING), (0.45, WALL), (1, palette.CLOTH["wine"][1])]))
    lighting.glow(canvas, 400, 200, 460, RED, 0.3, 0.45)
    _mirror_and_shelves(canvas, rng)
    _neon_strip(canvas)
    _barman(canvas, 470)
    _bar(canvas, rng)
    _floor(canvas, rng)
    _stools(canvas)
    _rope(canvas, 598, 748)
    _beams(canvas)
    _crowd(canvas, rng)
    lighting.glow(canvas, 400, 330, 420, RED, 0.16, 0.5)
    lighting.vignette(canvas, 0.6)


def _mirror_and_shelves(canvas, rng):
    left, right, top, bottom = 70, 730, 150, BAR_TOP
    canvas.rect(left - 8, top - 8, right - left + 16, bottom - top + 8, palette.WOOD_DARK[2])
    canvas.rect(left, top, right - left, bottom - top, canvas.linear(0, top, 0, bottom, [
        (0, palette.mix(WALL, RED, 0.35)), (1, palette.mix(WALL, palette.NIGHT_SKY[2], 0.4))]))
    # what the mirror holds: the red room, blurred shapes of the crowd
    for _ in range(24):
        x = rng.uniform(left + 10, right - 10)
        canvas.ellipse(x, bottom - 6, rng.uniform(10, 18), rng.uniform(18, 30), palette.NIGHT_SKY[0], 0.35)
    for x in range(left + 40, right, 110):
        canvas.polygon([(x, top), (x + 26, top), (x - 14, bottom), (x - 40, bottom)], "#FFFFFF", 0.05)
    # two glass shelves of bottles, lit from below
    for shelf_y in (196, 240):
        canvas.rect(left + 6, shelf_y, right - left - 12, 3, palette.GLASS, 0.6)
        lighting.glow(canvas, 400, shelf_y, 360, palette.LAMP, 0.12, 0.12)
        x = left + 14
        while x < right - 20:
            height = rng.uniform(18, 34)
            width = rng.uniform(7, 11)
            colour = rng.choice([palette.LAMP, palette.CLOTH["mustard"][0],
                                 palette.TEAL_NEON, palette.MAGENTA_NEON, palette.GLASS, palette.CLOTH["wine"][0]])
            opacity = rng.uniform(0.55, 0.85)
            canvas.rect(x, shelf_y - height, width, height, colour, opacity, rx=2)
            canvas.rect(x + width * 0.3, shelf_y - height - 7, width * 0.4, 8, colour, opacity)
            canvas.rect(x + 1.5, shelf_y - height + 4, 1.5, height - 8, "#FFFFFF", 0.35)
            x += width + rng.uniform(3, 9)


def _neon_strip(canvas):
    """A red neon line along the top of the mirror: the red light of the room."""
    lighting.glow(canvas, 400, 140, 420, RED_NEON, 0.4, 0.12)
    canvas.rect(70, 137, 660, 4, RED_NEON, rx=2)
    canvas.rect(70, 138, 660, 1.5, palette.LAMP_CORE, 0.7)


def _barman(canvas, x):
    dark = palette.NIGHT_SKY[0]
    canvas.circle(x, 196, 14, dark)
    canvas.path(f"M{x - 34},{BAR_TOP} Q{x - 32},{214} {x},{212} Q{x + 32},{214} {x + 34},{BAR_TOP} Z", dark)
    # red light catching his shoulder and a glass in his hand
    canvas.path(f"M{x + 12},{201} Q{x + 16},{193} {x + 12},{184}", "none", stroke=RED_NEON, stroke_width=2,
                stroke_opacity=0.7)
    canvas.rect(x - 44, 226, 12, 18, palette.GLASS, 0.6, rx=2)


def _bar(canvas, rng):
    light, base, dark = palette.WOOD_DARK
    # the long counter, its top polished to a mirror of the red light
    canvas.rect(0, BAR_TOP, 800, BAR_FRONT - BAR_TOP, canvas.linear(0, BAR_TOP, 0, BAR_FRONT, [
        (0, palette.mix(light, RED, 0.4)), (1, dark)]))
    canvas.rect(0, BAR_TOP, 800, 1.5, RED_NEON, 0.8)
    canvas.rect(0, BAR_FRONT, 800, FLOOR_Y - BAR_FRONT, palette.mix(dark, palette.NIGHT_SKY[0], 0.4))
    for x in range(0, 800, 40):
        canvas.rect(x + 2, BAR_FRONT + 8, 36, FLOOR_Y - BAR_FRONT - 20, palette.mix(base, palette.NIGHT_SKY[0], 0.5), 0.8)
    # the glow strip under the counter's lip and at its foot
    canvas.rect(0, BAR_FRONT, 800, 3, RED_NEON, 0.85)
    lighting.glow(canvas, 400, BAR_FRONT + 4, 420, RED, 0.25, 0.06)
    canvas.rect(0, FLOOR_Y - 6, 800, 3, RED_NEON, 0.5)
    # glasses along the bar
    for x in (150, 188, 330, 560, 612, 664):
        canvas.rect(x, BAR_TOP - 14, 9, 14, palette.GLASS, 0.5, rx=2)
        canvas.rect(x + 1, BAR_TOP - 7, 7, 7, rng.choice([palette.LAMP, RED_NEON, palette.TEAL_NEON]), 0.7, rx=1)


def _floor(canvas, rng):
    canvas.rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, canvas.linear(0, FLOOR_Y, 0, 480, [
        (0, palette.mix(palette.CLOTH["wine"][1], palette.NIGHT_SKY[0], 0.6)), (1, palette.NIGHT_SKY[0])]))
    # the red strip mirrored on the polished floor
    canvas.rect(0, FLOOR_Y, 800, 24, canvas.linear(0, FLOOR_Y, 0, FLOOR_Y + 24, [(0, RED, 0.3), (1, RED, 0)]))
    for _ in range(30):
        canvas.rect(rng.uniform(0, 800), rng.uniform(FLOOR_Y + 20, 470), rng.uniform(20, 60), 1.5, RED_NEON,
                    rng.uniform(0.1, 0.25), rx=0.75)


def _stools(canvas):
    metal = palette.METAL[2]
    for x in (110, 230, 350, 520):
        canvas.rect(x - 2, 300, 4, 60, metal)
        canvas.ellipse(x, 358, 14, 3, metal)
        canvas.ellipse(x, 298, 20, 6, palette.CLOTH["wine"][0])
        canvas.ellipse(x, 296, 20, 4, palette.mix(palette.CLOTH["wine"][0], RED_NEON, 0.4))


def _rope(canvas, left, right):
    """Brass posts and a red velvet rope: the VIP corner."""
    gold, gold_dark = palette.CLOTH["mustard"]
    for x in (left, right):
        canvas.rect(x - 3, 318, 6, 62, gold_dark)
        canvas.circle(x, 316, 6, gold)
        canvas.ellipse(x, 380, 14, 4, gold_dark)
    canvas.path(f"M{left},{324} Q{(left + right) / 2},{356} {right},{324}", "none", stroke=palette.CLOTH["wine"][0],
                stroke_width=6)
    canvas.path(f"M{left},{322} Q{(left + right) / 2},{353} {right},{322}", "none", stroke=RED_NEON,
                stroke_width=1.5, stroke_opacity=0.6)


def _beams(canvas):
    """Slow red and one pink shaft from the lights, starting below the ceiling band."""
    for start_x, end_x, colour, strength in ((180, 300, RED_NEON, 0.22), (620, 500, RED_NEON, 0.22),
                                             (400, 420, palette.MAGENTA_NEON, 0.14)):
        lighting.beam(canvas, [(start_x - 8, 128), (start_x + 8, 128), (end_x + 80, 480), (end_x - 80, 480)],
                      (start_x, 128), (end_x, 480), colour, strength)


def _crowd(canvas, rng):
    """Dancers as layered silhouettes with a red edge of light, arms raised
    here and there; the middle stays open onto the bar."""
    for layer, (y, colour, size) in enumerate(((396, "#1E0C22", 0.85), (430, "#150818", 1.0), (470, "#0B0A14", 1.25))):
        x = rng.uniform(-20, 20)
        while x < 820:
            if 290 - layer * 30 < x < 510 + layer * 30:
                x += 24
                continue
            height = rng.uniform(0.9, 1.1) * size
            _dancer(canvas, rng, x, y, height, colour)
            x += rng.uniform(36, 60) * size


def _dancer(canvas, rng, x, y, size, colour):
    """One dancer against the light: a head with its own hair (short, a bun,
    a ponytail, curls, long), a neck, shoulders that slope into the arms, now
    and then an arm raised with a bend at the elbow and a hand; the red light
    catches the top of the head and one shoulder."""
    s = size
    style = rng.choice(("short", "short", "bun", "ponytail", "curls", "long"))
    lean = rng.uniform(-3, 3) * s
    hx, hy = x + lean, y - 60 * s
    p = lambda dx, dy: f"{x + dx * s:.1f},{y + dy * s:.1f}"
    q = lambda dx, dy: f"{hx + dx * s:.1f},{hy + dy * s:.1f}"
    # Hair behind the head.
    if style == "long":
        canvas.path(f"M{q(-12, 18)} C{q(-14, -4)} {q(-8, -12)} {q(0, -12)} C{q(8, -12)} {q(14, -4)} {q(12, 18)} Z", colour)
    elif style == "ponytail":
        side = rng.choice((-1, 1))
        canvas.path(f"M{q(side * 6, -7)} C{q(side * 16, -6)} {q(side * 18, 6)} {q(side * 13, 16)} C{q(side * 12, 8)} "
                    f"{q(side * 10, 0)} {q(side * 4, -3)} Z", colour)
    elif style == "bun":
        canvas.circle(hx - lean * 0.3, hy - 11 * s, 5 * s, colour)
    # The head, a little taller than wide, and the neck.
    bulk = 11.5 if style == "curls" else 9.6
    canvas.ellipse(hx, hy, bulk * s, (bulk + 1.4) * s, colour)
    canvas.path(f"M{q(-4, 8)} L{p(-5, -46)} L{p(5, -46)} L{q(4, 8)} Z", colour)
    # Shoulders sloping into the upper arms, and the body going down into the crowd.
    canvas.path(f"M{p(-21, 60)} L{p(-20, -26)} C{p(-20, -38)} {p(-16, -44)} {p(-6, -46)} L{p(6, -46)} "
                f"C{p(16, -44)} {p(20, -38)} {p(20, -26)} L{p(21, 60)} Z", colour)
    # The red light along the crown and one shoulder.
    top = hy - (bulk + 1.4) * s
    canvas.path(f"M{hx - bulk * 0.72 * s:.1f},{hy - bulk * 0.6 * s:.1f} C{hx - bulk * 0.4 * s:.1f},{top + 0.3 * s:.1f} "
                f"{hx + bulk * 0.3 * s:.1f},{top + 0.2 * s:.1f} {hx + bulk * 0.62 * s:.1f},{hy - bulk * 0.75 * s:.1f}", "none",
                stroke=RED_NEON, stroke_width=1.4, stroke_opacity=0.55)
    lit = rng.choice((-1, 1))
    canvas.path(f"M{p(lit * 7, -45.5)} C{p(lit * 15, -44)} {p(lit * 19, -39)} {p(lit * 19.6, -30)}", "none",
                stroke=RED_NEON, stroke_width=1.2, stroke_opacity=0.35)
    if rng.random() < 0.35:
        side = rng.choice((-1, 1))
        elbow = (x + side * 25 * s, y - 64 * s + rng.uniform(-6, 6) * s)
        hand = (x + side * rng.uniform(14, 30) * s, y - rng.uniform(88, 100) * s)
        canvas.path(f"M{p(side * 13, -40)} L{elbow[0]:.1f},{elbow[1]:.1f} L{hand[0]:.1f},{hand[1]:.1f}", "none",
                    stroke=colour, stroke_width=6.5 * s)
        canvas.circle(hand[0], hand[1] - 2 * s, 4 * s, colour)
        canvas.path(f"M{elbow[0] + side * 2.4 * s:.1f},{elbow[1]:.1f} L{hand[0] + side * 2.4 * s:.1f},{hand[1]:.1f}", "none",
                    stroke=RED_NEON, stroke_width=1, stroke_opacity=0.3)
