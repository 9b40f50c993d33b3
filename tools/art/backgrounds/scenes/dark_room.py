"""68: a dark room. Cold moonlight falls through a slatted blind across the
floor; a door stands ajar on the left with a thread of warm light."""

import random

from .. import lighting
from ... import palette
from .. import sky

FLOOR_Y = 350
WINDOW = (440, 110, 620, 290)


def draw(canvas):
    rng = random.Random(68)
    left, top, right, bottom = WINDOW
    sky.gradient(canvas, ["#0B0F2A", "#161B45", "#2A2463"], top, bottom, left, right)
    sky.stars(canvas, rng, 20, (left, top, right, bottom - 40), 0.6)
    canvas.rect(0, 0, 800, FLOOR_Y, canvas.linear(0, 0, 0, FLOOR_Y, [(0, "#07081A"), (1, "#10122E")]))
    # the window: the wall is drawn around it, then the slats
    canvas.path(f"M0,0 H800 V{FLOOR_Y} H0 Z M{left},{top} H{right} V{bottom} H{left} Z", "#0C0E26", evenodd=True)
    canvas.rect(0, 0, 800, FLOOR_Y, canvas.radial(530, 200, 320, [(0, "#3A4A8A", 0.35), (1, "#3A4A8A", 0)], 0.8))
    for y in range(top, bottom, 12):
        canvas.rect(left, y, right - left, 7, "#1A1E44")
        canvas.rect(left, y + 7, right - left, 1, "#5E6AA8", 0.6)
    canvas.rect(left - 8, top - 8, right - left + 16, 8, "#080A1E")
    canvas.rect(left - 8, bottom, right - left + 16, 8, "#080A1E")
    canvas.rect(left - 8, top, 8, bottom - top, "#080A1E")
    canvas.rect(right, top, 8, bottom - top, "#080A1E")
    canvas.line(left + 30, top, left + 30, bottom + 20, "#2A2F5E", 1)
    _door(canvas)
    canvas.rect(0, FLOOR_Y, 800, 130, canvas.linear(0, FLOOR_Y, 0, 480, [(0, "#0A0B20"), (1, "#06071A")]))
    canvas.rect(0, FLOOR_Y - 6, 800, 6, "#080A1E")
    _slatted_light(canvas)
    _furniture(canvas)
    for _ in range(40):
        canvas.circle(rng.uniform(440, 700), rng.uniform(180, 440), rng.uniform(0.5, 1.1), "#AFC2FF", rng.uniform(0.15, 0.4))
    lighting.vignette(canvas, 0.7, "#000000")


def _door(canvas):
    canvas.rect(150, 120, 110, 230, "#080A1E")
    canvas.rect(156, 126, 98, 224, "#0E1030")
    # a crack of warm light where the door stands ajar
    canvas.polygon([(246, 126), (254, 126), (254, 350), (244, 350)], palette.LAMP, 0.85)
    lighting.glow(canvas, 250, 240, 120, palette.LAMP, 0.1, 1.4)
    canvas.polygon([(244, FLOOR_Y), (254, FLOOR_Y), (330, 480), (260, 480)],
                   canvas.linear(0, FLOOR_Y, 0, 480, [(0, palette.LAMP, 0.3), (1, palette.LAMP, 0)]))
    canvas.circle(236, 244, 3, "#3A3560")


def _slatted_light(canvas):
    """Bands of moonlight cast by the blind, stretched across the floor."""
    left, top, right, bottom = WINDOW
    for index, y in enumerate(range(top, bottom, 12)):
        t0 = (y - top) / (bottom - top)
        t1 = (y + 7 - top) / (bottom - top)
        # the cast light lands lower and further left the higher the slat gap sits
        near0 = 480 - t0 * 120
        near1 = 480 - t1 * 120
        if near1 < FLOOR_Y + 4:
            continue
        shift = 180
        canvas.polygon([(left - shift + t0 * 40, near0), (right - shift * 0.6 + t0 * 40, near0),
                        (right - shift * 0.6 + t1 * 40, near1), (left - shift + t1 * 40, near1)], "#8FA2E6",
                       0.2 - t0 * 0.08)
    lighting.glow(canvas, 420, 420, 220, "#6F82CC", 0.16, 0.4)


def _furniture(canvas):
    shadow = "#04051A"
    # an armchair in silhouette near the window
    canvas.path("M560,330 Q560,270 610,268 Q664,270 664,330 L676,334 L676,400 L548,400 L548,334 Z", shadow)
    canvas.rect(550, 400, 6, 14, shadow)
    canvas.rect(668, 400, 6, 14, shadow)
    canvas.path("M560,330 Q560,270 610,268", "none", stroke="#3A4A8A", stroke_width=2, stroke_opacity=0.7)
    # a side table with a dark lamp
    canvas.rect(684, 330, 60, 6, shadow)
    canvas.rect(708, 336, 10, 70, shadow)
    canvas.polygon([(696, 290), (732, 290), (740, 318), (688, 318)], shadow)
    canvas.rect(711, 318, 6, 12, shadow)
    canvas.line(696, 290, 732, 290, "#3A4A8A", 1.5, 0.6)
    # a low shelf on the left, almost lost in the dark
    canvas.rect(20, 250, 110, 100, "#05061C")
    canvas.rect(20, 290, 110, 3, "#12153A")
