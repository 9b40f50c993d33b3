"""68: a dark room below ground, as Marelle finds it: darkness and damp
concrete, a heavy door with a thin line of yellow light under it, a bare
bulb on its cord, pipes along the wall dripping on a metal drum. The only
light is the line under the door; no window, no grating."""

import random

from .. import lighting
from ... import palette

FLOOR_Y = 356
CONCRETE = ["#171A36", "#12142E", "#0C0E24"]
DOOR = (330, 150, 452, FLOOR_Y)  # in the middle, between the portraits


def draw(canvas):
    rng = random.Random(68)
    canvas.cover(canvas.linear(0, 0, 0, FLOOR_Y, [(0, "#07081A"), (0.4, CONCRETE[1]), (1, CONCRETE[0])]))
    _blocks(canvas, rng)
    _pipes(canvas)
    _door(canvas)
    _floor(canvas, rng)
    _light_under_door(canvas)
    _drum(canvas, 640, FLOOR_Y + 40)
    _bulb(canvas, 540, 168)
    lighting.vignette(canvas, 0.6, "#000000")


def _blocks(canvas, rng):
    """Rows of cast concrete blocks, some darker with damp."""
    for row, y in enumerate(range(130, FLOOR_Y, 30)):
        offset = 0 if row % 2 else 40
        canvas.line(0, y, 800, y, "#0A0B20", 1.5, 0.8)
        for x in range(-offset, 800, 80):
            canvas.line(x, y, x, min(y + 30, FLOOR_Y), "#0A0B20", 1.5, 0.8)
            if rng.random() < 0.25:
                canvas.rect(x + 2, y + 2, 76, 26, "#05061A", rng.uniform(0.15, 0.35))
    # a damp stain running down from the pipes
    canvas.rect(460, 200, 60, FLOOR_Y - 200, canvas.linear(0, 200, 0, FLOOR_Y, [
        (0, "#05061A", 0.5), (1, "#05061A", 0)]))


def _pipes(canvas):
    steel = palette.METAL[2]
    for y, width in ((196, 10), (214, 6)):
        canvas.rect(460, y, 340, width, palette.mix(steel, "#07081A", 0.55))
        canvas.rect(460, y, 340, 2, palette.mix(steel, "#8FA2E6", 0.2), 0.5)
    for x in (520, 700):
        canvas.rect(x - 4, 192, 8, 28, palette.mix(steel, "#07081A", 0.45))
    # the drip that falls on the drum below
    for y, size in ((232, 1.8), (270, 1.4), (318, 1.2)):
        canvas.ellipse(640, y, size, size * 1.5, "#8FA2E6", 0.6)


def _door(canvas):
    left, top, right, bottom = DOOR
    canvas.rect(left - 8, top - 8, right - left + 16, bottom - top + 8, "#05061A")
    canvas.rect(left, top, right - left, bottom - top, "#1C2044")
    canvas.rect(left + 10, top + 12, right - left - 20, 80, "#181B3C")
    canvas.rect(left + 10, top + 106, right - left - 20, 86, "#181B3C")
    canvas.rect(right - 22, top + 104, 8, 20, palette.METAL[2], rx=2)


def _light_under_door(canvas):
    """The thin line of light under the door, and its spill on the floor."""
    left, top, right, bottom = DOOR
    lighting.glow(canvas, (left + right) / 2, bottom - 2, 90, palette.LAMP, 0.4, 0.12)
    canvas.rect(left, bottom - 4, right - left, 4, palette.LAMP)
    canvas.rect(left + 6, bottom - 3, right - left - 12, 1.5, palette.LAMP_CORE)
    canvas.polygon([(left - 10, FLOOR_Y), (right + 10, FLOOR_Y), (right + 80, FLOOR_Y + 40), (left - 60, FLOOR_Y + 40)],
                   canvas.linear(0, FLOOR_Y, 0, FLOOR_Y + 40, [(0, palette.LAMP, 0.35), (1, palette.LAMP, 0)]))
    lighting.glow(canvas, (left + right) / 2, FLOOR_Y, 120, palette.LAMP, 0.14, 0.3)


def _floor(canvas, rng):
    canvas.rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, canvas.linear(0, FLOOR_Y, 0, 480, [(0, "#0E1030"), (1, "#06071A")]))
    canvas.rect(0, FLOOR_Y - 4, 800, 4, "#05061A")
    # a wet patch under the drip, holding a little of the light from the door
    canvas.ellipse(620, FLOOR_Y + 60, 90, 12, "#3A4A8A", 0.14)
    canvas.ellipse(560, FLOOR_Y + 56, 40, 4, palette.LAMP, 0.1)
    for _ in range(12):
        canvas.rect(rng.uniform(0, 800), rng.uniform(FLOOR_Y + 20, 470), rng.uniform(20, 50), 1, "#3A4A8A", 0.15)


def _drum(canvas, x, base_y):
    shadow = "#07081E"
    canvas.rect(x - 30, base_y - 70, 60, 70, shadow)
    canvas.ellipse(x, base_y - 70, 30, 6, "#1A1E44")
    for y in (base_y - 50, base_y - 22):
        canvas.rect(x - 30, y, 60, 3, "#1A1E44")
    canvas.rect(x - 30, base_y - 70, 6, 70, "#3A4A8A", 0.25)


def _bulb(canvas, x, y):
    """A bare bulb on a long cord, unlit."""
    canvas.line(x, 0, x, y - 12, "#2A2F5E", 1.5)
    canvas.rect(x - 5, y - 14, 10, 8, "#2A2F5E")
    canvas.circle(x, y, 9, "#3A3F6E")
    canvas.circle(x - 3, y - 3, 3, "#8FA2E6", 0.35)
