"""60: outdoors in the city by day, on the coast road by the harbour: the
sea glittering, the long bridge to the far shore, the lighthouse at the end
of the pier, the warehouses of the harbour district and the fish market on
the quay, gulls, and a little blue hatchback on the road along the sea wall.
The sky under the dialogue box holds only soft clouds. The harbour path
along the sea wall is busy: dog walkers, a jogger, people strolling, a
cyclist on the road."""

import random

from .. import city_skyline
from .. import furniture
from .. import lighting
from ... import palette
from .. import sky
from ..light import DAY

HORIZON = 262
WALL_TOP = 352
ROAD_TOP = 372
ROAD_BOTTOM = 440
SEA = ["#4F9FDB", "#3F86C0", "#2F6FA6"]


def draw(canvas):
    rng = random.Random(60)
    sky.gradient(canvas, palette.DAY_SKY, 0, HORIZON)
    sky.cloud(canvas, 120, 150, 0.75)
    sky.cloud(canvas, 610, 132, 0.6)
    sky.cloud(canvas, 380, 190, 0.42, opacity=0.9)
    _far_shore(canvas, rng)
    _bridge(canvas)
    _sea(canvas, rng)
    _harbour_district(canvas, rng)
    _lighthouse(canvas, 640, HORIZON + 24)
    _boats(canvas)
    _gulls(canvas)
    _sea_wall(canvas)
    _harbour_path_people(canvas)
    _road(canvas)
    _hatchback(canvas, 300, ROAD_TOP + 40)
    furniture.cyclist(canvas, DAY, 470, ROAD_TOP + 30, 44, palette.CLOTH["wine"][0])
    _promenade(canvas)
    lighting.vignette(canvas, 0.22)


def _far_shore(canvas, rng):
    """Hills and the pale towers of the far shore, blue with distance."""
    canvas.path(f"M0,{HORIZON - 18} C120,{HORIZON - 40} 260,{HORIZON - 30} 380,{HORIZON - 20} "
                f"C520,{HORIZON - 8} 640,{HORIZON - 36} 800,{HORIZON - 26} V{HORIZON} H0 Z",
                palette.mix(palette.DAY_SKY[2], palette.PLANT[1], 0.25))
    look = city_skyline.day_looks()[0]
    city_skyline.row(canvas, rng, look, HORIZON - 8, (14, 44), (14, 30), span=(430, 800), window_size=(2, 2))


def _bridge(canvas):
    """The long bridge from the near shore out over the water, its cables fanning
    from two towers."""
    deck_y = HORIZON - 30
    steel = palette.mix(palette.METAL[1], palette.DAY_SKY[2], 0.35)
    canvas.polygon([(-10, deck_y + 14), (470, deck_y), (470, deck_y + 4), (-10, deck_y + 22)], steel)
    for x, top in ((110, deck_y - 88), (330, deck_y - 74)):
        base_y = deck_y + 14 - (x + 10) * 14 / 480
        canvas.rect(x - 3, top, 6, base_y - top + 26, steel)
        for reach in (-90, -60, -30, 30, 60, 90):
            end_x = x + reach
            end_y = deck_y + 14 - (end_x + 10) * 14 / 480
            canvas.line(x, top + 4, end_x, end_y, steel, 1, 0.8)
    for x in range(20, 470, 40):
        y = deck_y + 14 - (x + 10) * 14 / 480
        canvas.rect(x - 2, y, 4, HORIZON - y, steel, 0.8)


def _sea(canvas, rng):
    canvas.rect(0, HORIZON, 800, WALL_TOP - HORIZON, canvas.linear(0, HORIZON, 0, WALL_TOP, [
        (0, palette.mix(SEA[0], palette.DAY_SKY[3], 0.45)), (0.4, SEA[1]), (1, SEA[2])]))
    canvas.rect(0, HORIZON, 800, 2, palette.DAY_SKY[3], 0.8)
    # the sun's glitter on the water, and the ripples
    for _ in range(160):
        y = rng.uniform(HORIZON + 4, WALL_TOP - 4)
        depth = (y - HORIZON) / (WALL_TOP - HORIZON)
        x = rng.gauss(500, 140)
        canvas.rect(x, y, rng.uniform(3, 10) * (0.6 + depth), 1.2 + depth, "#FFFFFF", rng.uniform(0.35, 0.85),
                    rx=0.8)
    for _ in range(40):
        y = rng.uniform(HORIZON + 10, WALL_TOP - 4)
        canvas.rect(rng.uniform(0, 800), y, rng.uniform(30, 80), 1.5, SEA[2], 0.35, rx=0.75)


def _harbour_district(canvas, rng):
    """Brick warehouses on the quay at the left, the tallest with four floors,
    and the fish market's shed with its striped awning."""
    quay_y = HORIZON + 44
    canvas.rect(0, quay_y, 260, 8, palette.METAL[1])
    canvas.rect(0, quay_y + 8, 260, 6, palette.METAL[2])
    brick = [("#B8654A", "#A0553E"), ("#A0553E", "#8A4634"), ("#C0644A", "#A0553E")]
    x = -10
    for index, (width, height) in enumerate(((86, 96), (70, 64), (96, 124))):
        base, shade = brick[index]
        top = quay_y - height
        canvas.rect(x, top, width, height, base)
        canvas.rect(x + width - 6, top, 6, height, shade)
        canvas.polygon([(x - 2, top), (x + width / 2, top - 14), (x + width + 2, top)], shade)
        for floor in range(int(height // 26)):
            for column in range(int(width // 22)):
                wx = x + 8 + column * 22
                wy = top + 10 + floor * 26
                canvas.rect(wx, wy, 12, 14, palette.mix(palette.GLASS, "#FFFFFF", 0.3))
                canvas.rect(wx, wy, 12, 3, shade)
        x += width + 4
    # the fish market: a low shed with a teal and white awning
    left, top = 14, quay_y - 30
    canvas.rect(left, top, 80, 30, palette.CLOTH["white"][0])
    for index in range(8):
        colour = palette.TEAL if index % 2 == 0 else palette.CLOTH["white"][0]
        canvas.polygon([(left + index * 10, top - 8), (left + index * 10 + 10, top - 8),
                        (left + index * 10 + 10, top + 4), (left + index * 10, top + 4)], colour)


def _lighthouse(canvas, x, base_y):
    """At the end of a stone pier running out from the right."""
    stone = palette.METAL
    canvas.polygon([(800, base_y + 22), (x - 24, base_y + 6), (x - 24, base_y + 12), (800, base_y + 30)], stone[1])
    canvas.polygon([(x - 10, base_y + 6), (x - 6, base_y - 70), (x + 6, base_y - 70), (x + 10, base_y + 6)], "#F4F1EC")
    for band in (base_y - 50, base_y - 22):
        canvas.polygon([(x - 8.6, band + 10), (x - 7.4, band - 4), (x + 7.4, band - 4), (x + 8.6, band + 10)],
                       palette.MAGENTA)
    canvas.polygon([(x + 2, base_y + 6), (x + 3, base_y - 70), (x + 6, base_y - 70), (x + 10, base_y + 6)],
                   palette.CLOUD_SHADOW, 0.8)
    canvas.rect(x - 9, base_y - 76, 18, 6, stone[2])
    canvas.rect(x - 6, base_y - 88, 12, 12, palette.GLASS)
    canvas.path(f"M{x - 8},{base_y - 88} Q{x},{base_y - 98} {x + 8},{base_y - 88} Z", stone[2])


def _boats(canvas):
    for x, y, scale, sail in ((300, HORIZON + 30, 0.8, palette.CLOTH["white"][0]),
                              (430, HORIZON + 46, 1.0, palette.CLOTH["white"][0]),
                              (520, HORIZON + 18, 0.55, palette.CLOTH["blush"][0])):
        s = scale
        canvas.path(f"M{x - 22 * s},{y} L{x + 22 * s},{y} L{x + 16 * s},{y + 8 * s} L{x - 16 * s},{y + 8 * s} Z",
                    palette.CLOTH["navy"][0])
        canvas.rect(x - 1 * s, y - 44 * s, 2 * s, 44 * s, palette.WOOD_DARK[1])
        canvas.polygon([(x + 2 * s, y - 42 * s), (x + 2 * s, y - 4 * s), (x + 24 * s, y - 4 * s)], sail)
        canvas.polygon([(x - 2 * s, y - 34 * s), (x - 2 * s, y - 4 * s), (x - 18 * s, y - 4 * s)],
                       palette.CLOUD_SHADOW)
        canvas.rect(x - 18 * s, y + 9 * s, 36 * s, 1.5, "#FFFFFF", 0.5)


def _gulls(canvas):
    for x, y, size in ((230, 206, 7), (262, 194, 5), (520, 214, 6), (700, 178, 8), (150, 226, 5)):
        canvas.path(f"M{x - size},{y - size * 0.3} Q{x - size * 0.5},{y - size * 0.8} {x},{y} "
                    f"Q{x + size * 0.5},{y - size * 0.8} {x + size},{y - size * 0.3}", "none",
                    stroke="#4E5670", stroke_width=1.6)


def _sea_wall(canvas):
    """A stone wall with a white railing between the road and the sea."""
    canvas.rect(0, WALL_TOP, 800, ROAD_TOP - WALL_TOP, palette.METAL[0])
    canvas.rect(0, WALL_TOP, 800, 3, "#FFFFFF", 0.6)
    canvas.rect(0, ROAD_TOP - 4, 800, 4, palette.METAL[1])
    for x in range(0, 800, 48):
        canvas.rect(x, WALL_TOP + 4, 1.5, ROAD_TOP - WALL_TOP - 8, palette.METAL[1], 0.6)
    canvas.rect(0, WALL_TOP - 22, 800, 3, palette.CLOTH["white"][0])
    canvas.rect(0, WALL_TOP - 11, 800, 2, palette.CLOTH["white"][0])
    for x in range(6, 800, 28):
        canvas.rect(x, WALL_TOP - 22, 3, 22, palette.CLOTH["white"][0])


def _harbour_path_people(canvas):
    """Walkers on the path along the sea wall, small in the middle distance."""
    tone = DAY
    furniture.walker(canvas, tone, 232, WALL_TOP + 4, 34, palette.CLOTH["teal"][0], palette.CLOTH["navy"][0], stride=0.6, facing=1)
    furniture.dog(canvas, tone, 252, WALL_TOP + 4, 9, palette.WOOD_LIGHT[1])
    canvas.path(f"M{234},{WALL_TOP - 14} L{246},{WALL_TOP - 4}", "none", stroke=palette.INK, stroke_width=0.8)
    furniture.walker(canvas, tone, 350, WALL_TOP + 4, 38, palette.CLOTH["mustard"][0], palette.INK, stride=1.0, facing=-1, running=True,
                     hair="#231A26", skin="#8A5A3C")
    furniture.walker(canvas, tone, 410, WALL_TOP + 4, 35, palette.CLOTH["wine"][0], palette.CLOTH["denim"][1], stride=0.4, facing=1, hair="#E7C57E")
    furniture.walker(canvas, tone, 424, WALL_TOP + 4, 37, palette.CLOTH["slate"][0], palette.CLOTH["navy"][1], stride=0.4, facing=1)
    furniture.walker(canvas, tone, 560, WALL_TOP + 4, 33, palette.CLOTH["blush"][0], palette.CLOTH["slate"][1], stride=0.5, facing=-1, hair="#A4442B")
    furniture.dog(canvas, tone, 540, WALL_TOP + 4, 8, "#4B2E25")
    furniture.walker(canvas, tone, 150, WALL_TOP + 4, 32, palette.CLOTH["green"][0], palette.CLOTH["slate"][1], stride=0.3, facing=1, hair="#B8B4BE")


def _road(canvas):
    canvas.rect(0, ROAD_TOP, 800, ROAD_BOTTOM - ROAD_TOP, canvas.linear(0, ROAD_TOP, 0, ROAD_BOTTOM, [
        (0, "#7A8196"), (1, "#5E6478")]))
    for x in range(0, 800, 64):
        canvas.rect(x + 8, (ROAD_TOP + ROAD_BOTTOM) / 2 - 1.5, 36, 3, "#F4F1EC", 0.85)
    canvas.rect(0, ROAD_BOTTOM - 3, 800, 3, "#F4F1EC", 0.6)


def _hatchback(canvas, x, base_y):
    """Bluebell: a small round blue hatchback, driving left to right."""
    blue, blue_dark = palette.CLOTH["denim"]
    canvas.ellipse(x + 4, base_y + 2, 50, 5, palette.INK, 0.3)
    canvas.path(f"M{x - 44},{base_y - 6} L{x - 44},{base_y - 20} Q{x - 42},{base_y - 26} {x - 32},{base_y - 27} "
                f"L{x - 18},{base_y - 46} Q{x - 14},{base_y - 50} {x - 6},{base_y - 50} L{x + 18},{base_y - 50} "
                f"Q{x + 26},{base_y - 50} {x + 32},{base_y - 42} L{x + 42},{base_y - 26} Q{x + 48},{base_y - 24} "
                f"{x + 48},{base_y - 16} L{x + 48},{base_y - 6} Z", blue)
    canvas.rect(x - 44, base_y - 12, 92, 6, blue_dark)
    canvas.path(f"M{x - 14},{base_y - 44} L{x + 2},{base_y - 44} L{x + 2},{base_y - 28} L{x - 26},{base_y - 28} Z",
                palette.GLASS)
    canvas.path(f"M{x + 6},{base_y - 44} L{x + 18},{base_y - 44} Q{x + 24},{base_y - 44} {x + 28},{base_y - 38} "
                f"L{x + 34},{base_y - 28} L{x + 6},{base_y - 28} Z", palette.GLASS)
    canvas.polygon([(x - 10, base_y - 44), (x - 4, base_y - 44), (x - 16, base_y - 28), (x - 22, base_y - 28)],
                   "#FFFFFF", 0.4)
    canvas.rect(x + 42, base_y - 22, 6, 5, palette.LAMP_CORE, rx=1.5)
    canvas.rect(x - 44, base_y - 22, 4, 6, palette.MAGENTA, rx=1)
    for wheel_x in (x - 24, x + 28):
        canvas.circle(wheel_x, base_y - 5, 10, palette.INK)
        canvas.circle(wheel_x, base_y - 5, 4.5, palette.METAL[0])


def _promenade(canvas):
    """The pavement along the road, two lamp posts and a bench facing the sea."""
    canvas.rect(0, ROAD_BOTTOM, 800, 480 - ROAD_BOTTOM, "#D9D3CC")
    canvas.rect(0, ROAD_BOTTOM, 800, 4, "#BDB4A6")
    for x in range(0, 800, 40):
        canvas.line(x, ROAD_BOTTOM + 4, x - 8, 480, "#BDB4A6", 1)
    canvas.line(0, 462, 800, 462, "#BDB4A6", 1)
    iron = palette.CLOTH["navy"][1]
    for x in (120, 680):
        canvas.rect(x - 3, 300, 6, 170, iron)
        canvas.rect(x - 8, 462, 16, 10, iron)
        canvas.path(f"M{x - 12},{300} Q{x},{284} {x + 12},{300} Z", iron)
        canvas.ellipse(x, 303, 8, 4, palette.CLOTH["white"][0])
