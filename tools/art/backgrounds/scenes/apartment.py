"""65 and 66: the heroine's apartment, in the morning and in the evening.

Balcony doors over the city behind the sofa, a floor lamp on the left, the
kitchen counter on the right under a pendant lamp.
"""

import random

from .. import furniture
from .. import lighting
from ... import palette
from .. import room
from .. import window_views
from ..light import EVENING, MORNING

FLOOR_Y = 350
WINDOW = (150, 40, 470, 300)
FLOOR = [palette.mix(a, b, 0.35) for a, b in zip(palette.WOOD_LIGHT, palette.WOOD_DARK)]


def draw_morning(canvas):
    _apartment(canvas, MORNING)


def draw_evening(canvas):
    _apartment(canvas, EVENING)


def _apartment(canvas, tone):
    rng = random.Random(65)
    left, top, right, bottom = WINDOW
    if tone.lamps_on:
        # She gets home after working late: the city is lit, the sky is dark.
        window_views.late_evening(canvas, random.Random(66), left, top, right, bottom)
    else:
        window_views.morning(canvas, random.Random(66), left, top, right, bottom)
    room.glass_sheen(canvas, left, top, right, bottom, 0.06 if tone.lamps_on else 0.14)
    wall = palette.WALL_WARM
    room.wall_with_openings(canvas, tone(wall[0]), 0, FLOOR_Y, [WINDOW])
    room.wall_light(canvas, 0, FLOOR_Y, tone(wall[2]), 0.4, from_y=FLOOR_Y)
    canvas.rect(0, 0, 800, 14, tone(wall[1]))
    room.window_frame(canvas, left, top, right, bottom, tone("#F7F2EA"), tone(wall[2]), mullions=(230, 310, 390),
                      transoms=(104,))
    room.baseboard(canvas, FLOOR_Y, tone("#F7F2EA"), 10)
    room.plank_floor(canvas, FLOOR_Y, [tone(c) for c in FLOOR], vanishing=(330, 170), rng=rng)
    if not tone.lamps_on:
        lighting.beam(canvas, [(150, 300), (470, 300), (700, 480), (260, 480)], (310, 300), (420, 480), "#FFE7B8", 0.3)
    _kitchen(canvas, tone)
    _wall_shelf(canvas, tone)
    furniture.rug(canvas, tone, 320, 420, 250, 40, [palette.CLOTH["cream"][0], palette.CLOTH["wine"][0]])
    _sofa(canvas, tone)
    _coffee_table(canvas, tone)
    _floor_lamp(canvas, tone, 96)
    furniture.potted_plant(canvas, tone, 500, 360, 110, pot=(palette.TEAL, palette.CLOTH["teal"][1]))
    furniture.moving_boxes(canvas, tone, 586, 420)
    if tone.lamps_on:
        lighting.glow(canvas, 400, 300, 420, palette.LAMP, 0.08, 0.5)
        lighting.vignette(canvas, 0.45)
    else:
        lighting.glow(canvas, 310, 180, 300, "#FFE1A8", 0.2, 0.8)
        lighting.vignette(canvas, 0.28)


def _sofa(canvas, tone):
    base, dark = (tone(c) for c in palette.CLOTH["mustard"])
    deep = tone(palette.mix(palette.CLOTH["mustard"][1], palette.WOOD_DARK[1], 0.4))
    canvas.rect(180, 258, 300, 70, dark, rx=16)
    for x in (186, 332):
        canvas.rect(x, 262, 142, 62, base, rx=14)
        canvas.rect(x + 10, 268, 60, 6, tone("#FFFFFF"), 0.18, rx=3)
    canvas.rect(176, 318, 308, 36, base, rx=8)
    canvas.rect(176, 340, 308, 14, dark, rx=4)
    canvas.line(330, 320, 330, 340, deep, 2)
    for x in (160, 462):
        canvas.rect(x, 286, 38, 74, base, rx=14)
        canvas.rect(x + 24, 292, 12, 66, dark, rx=6)
    for x in (178, 474):
        canvas.rect(x, 360, 8, 12, tone(palette.WOOD_DARK[2]))
    # cushions
    canvas.rect(200, 276, 52, 44, tone(palette.CLOTH["teal"][0]), rx=10)
    canvas.rect(230, 276, 22, 44, tone(palette.CLOTH["teal"][1]), rx=8)
    canvas.rect(404, 278, 50, 42, tone(palette.MAGENTA), rx=10)
    canvas.rect(432, 278, 22, 42, tone(palette.CLOTH["wine"][0]), rx=8)
    # a knitted throw over the arm
    canvas.polygon([(462, 286), (500, 286), (500, 330), (488, 344), (470, 330), (462, 330)], tone(palette.CLOTH["cream"][0]))
    canvas.polygon([(484, 286), (500, 286), (500, 330), (488, 344)], tone(palette.CLOTH["cream"][1]))


def _coffee_table(canvas, tone):
    light, base, dark = (tone(c) for c in palette.WOOD_DARK)
    canvas.ellipse(320, 398, 96, 14, dark)
    canvas.ellipse(320, 394, 96, 14, base)
    canvas.ellipse(312, 392, 80, 9, light, 0.6)
    canvas.rect(244, 400, 6, 30, dark)
    canvas.rect(390, 400, 6, 30, dark)
    furniture.coffee_mug(canvas, tone, 350, 394, palette.TEAL, steam=not tone.lamps_on)
    canvas.rect(270, 384, 46, 8, tone(palette.CLOTH["navy"][0]), rx=1)
    canvas.rect(274, 378, 40, 6, tone(palette.CLOTH["blush"][0]), rx=1)
    if tone.lamps_on:
        # a candle on the table in the evening
        canvas.rect(300, 370, 10, 16, tone(palette.CLOTH["cream"][0]), rx=2)
        canvas.ellipse(305, 366, 2.5, 5, palette.LAMP_CORE)
        lighting.glow(canvas, 305, 366, 50, palette.LAMP, 0.5)


def _floor_lamp(canvas, tone, x):
    metal = tone(palette.METAL[2])
    canvas.ellipse(x, 370, 24, 6, metal)
    canvas.rect(x - 2, 186, 4, 184, metal)
    lit = tone.lamps_on
    shade = palette.LAMP_CORE if lit else tone(palette.CLOTH["cream"][0])
    canvas.polygon([(x - 26, 150), (x + 26, 150), (x + 36, 192), (x - 36, 192)], shade)
    canvas.polygon([(x + 8, 150), (x + 26, 150), (x + 36, 192), (x + 14, 192)], palette.LAMP if lit else tone(palette.CLOTH["cream"][1]))
    if lit:
        lighting.glow(canvas, x, 180, 200, palette.LAMP, 0.4)
        lighting.beam(canvas, [(x - 36, 192), (x + 36, 192), (x + 110, 380), (x - 90, 380)], (x, 192), (x, 380), palette.LAMP, 0.25)


def _kitchen(canvas, tone):
    light, base, dark = (tone(c) for c in palette.WOOD_LIGHT)
    cabinet = tone("#F4F1EC")
    cabinet_dark = tone("#D9D3CC")
    # splash-back tiles
    canvas.rect(560, 160, 240, 104, tone("#CFE3E3"))
    for y in range(160, 264, 13):
        canvas.line(560, y, 800, y, tone("#A9CACA"), 1)
        offset = 0 if (y // 13) % 2 else 13
        for x in range(560 + offset, 800, 26):
            canvas.line(x, y, x, y + 13, tone("#A9CACA"), 1)
    # upper cabinets
    canvas.rect(556, 30, 244, 126, cabinet_dark)
    for x in (560, 640, 720):
        canvas.rect(x, 34, 76, 118, cabinet)
        canvas.rect(x + 64, 110, 3, 30, tone(palette.METAL[1]), rx=1.5)
    # counter and base cabinets
    canvas.rect(556, 262, 244, 10, tone("#F7F4EE"))
    canvas.rect(556, 272, 244, 4, tone("#C9C3BA"))
    canvas.rect(560, 276, 240, 80, base)
    for x in (560, 640, 720):
        canvas.rect(x + 2, 280, 74, 70, light, 0.5)
        canvas.rect(x + 8, 290, 3, 26, tone(palette.METAL[1]), rx=1.5)
    canvas.rect(560, 350, 240, 6, dark)
    # kettle, fruit bowl, chopping board, jars
    canvas.rect(586, 230, 30, 32, tone(palette.MAGENTA), rx=10)
    canvas.rect(598, 224, 8, 8, tone(palette.INK), rx=2)
    canvas.path("M586,238 q-10,4 -8,14", "none", stroke=tone(palette.CLOTH["wine"][0]), stroke_width=3)
    if not tone.lamps_on:
        for dx in (6, 14):
            canvas.path(f"M{586 + dx},222 q-4,-6 0,-12 q4,-6 0,-12", "none", stroke="#FFFFFF", stroke_width=2, stroke_opacity=0.45)
    canvas.rect(636, 214, 46, 48, tone(palette.WOOD_LIGHT[0]), rx=8)
    canvas.rect(652, 218, 14, 6, tone(palette.WOOD_LIGHT[2]), rx=3)
    canvas.path("M700,250 Q730,272 760,250 Z", tone(palette.CLOTH["cream"][0]))
    for cx, colour in ((716, "#F2A541"), (730, "#E0503F"), (744, "#9CC45A"), (724, "#F2C94C")):
        canvas.circle(cx, 246 if cx != 724 else 240, 7, tone(colour))
    for x, height in ((772, 26), (786, 20)):
        canvas.rect(x - 6, 262 - height, 12, height, tone(palette.GLASS), 0.8, rx=2)
        canvas.rect(x - 6, 262 - height, 12, 4, tone(palette.WOOD_LIGHT[1]), rx=1)
    # pendant lamp over the counter
    lit = tone.lamps_on
    canvas.line(680, 0, 680, 150, tone(palette.INK), 1.5)
    canvas.path("M656,176 Q656,150 680,150 Q704,150 704,176 Z", tone(palette.CLOTH["navy"][0]))
    canvas.ellipse(680, 176, 24, 4, palette.LAMP_CORE if lit else tone(palette.CLOTH["navy"][1]))
    if lit:
        lighting.beam(canvas, [(656, 176), (704, 176), (780, 262), (580, 262)], (680, 176), (680, 262), palette.LAMP, 0.3)
        lighting.glow(canvas, 680, 178, 70, palette.LAMP, 0.5)


def _wall_shelf(canvas, tone):
    light, base, dark = (tone(c) for c in palette.WOOD_DARK)
    canvas.rect(482, 160, 64, 6, base)
    furniture.potted_plant(canvas, tone, 500, 160, 36)
    canvas.rect(520, 140, 8, 20, tone(palette.CLOTH["teal"][0]))
    canvas.rect(529, 144, 8, 16, tone(palette.CLOTH["wine"][0]))
    # a wall clock, low enough to show below the dialogue box
    canvas.circle(514, 143, 15, tone(palette.WOOD_DARK[1]))
    canvas.circle(514, 143, 12, tone("#F7F2EA"))
    canvas.line(514, 143, 514, 135, tone(palette.INK), 1.8)
    canvas.line(514, 143, 520, 146, tone(palette.INK), 1.8)
