"""59: the office break room, where the morning meetings are held.

A whiteboard on the left, the kitchenette along the back wall, a bright
window with blinds on the right full of harbour, and the long meeting table in front with
coffee and a box of pastries on it. The morning meeting is gathering: a few
colleagues already sit along the far side of the table, soft in the
background so that the speakers stand out in front of them.
"""

import random

from .. import furniture
from .. import lighting
from ... import palette
from .. import room
from .. import window_views
from ..light import DAY

FLOOR_Y = 346
WINDOW = (600, 70, 772, 290)
ACCENT_WALL = ["#BFE0DC", "#A3CFCA"]


def draw(canvas):
    tone = DAY
    rng = random.Random(59)
    left, top, right, bottom = WINDOW
    window_views.harbour(canvas, random.Random(60), left, top, right, bottom)
    wall = palette.WALL_OFFICE
    room.wall_with_openings(canvas, wall[0], 0, FLOOR_Y, [WINDOW])
    # the kitchen corner is painted a soft teal
    canvas.rect(280, 0, 290, FLOOR_Y, ACCENT_WALL[0])
    room.wall_light(canvas, 0, FLOOR_Y, wall[2], 0.45, from_y=FLOOR_Y)
    canvas.rect(0, 0, 800, 20, wall[1])
    _blinds(canvas)
    room.window_frame(canvas, left, top, right, bottom, "#F4F6F8", wall[2], thickness=7)
    room.baseboard(canvas, FLOOR_Y, palette.METAL[1], 8)
    room.plank_floor(canvas, FLOOR_Y, ["#C9CED6", "#AEB5C1", "#8E97A6"], vanishing=(400, 150), planks=10)
    lighting.beam(canvas, [(600, 290), (772, 290), (760, 480), (470, 480)], (686, 290), (600, 480), "#FFF4DC", 0.3)
    _whiteboard(canvas)
    _kitchenette(canvas, tone)
    _clock(canvas, 276, 148)
    furniture.potted_plant(canvas, tone, 40, FLOOR_Y + 6, 120, pot=("#F4F1EC", "#D9D3CC"))
    _table(canvas, tone, rng)
    lighting.glow(canvas, 420, 150, 360, "#FFF4DC", 0.2, 0.7)
    lighting.vignette(canvas, 0.3)


def _blinds(canvas):
    left, top, right, _ = WINDOW
    # half-raised slatted blind: slats over the top third of the glass
    for y in range(top, top + 84, 7):
        canvas.rect(left, y, right - left, 5, "#F2F4F7")
        canvas.rect(left, y + 5, right - left, 1.5, "#C3CEDA")
    canvas.rect(left, top + 84, right - left, 6, "#E6E9EE")
    canvas.line(left + 40, top + 90, left + 40, top + 150, "#9FAEC0", 1.2)


def _whiteboard(canvas):
    canvas.rect(56, 118, 196, 132, palette.METAL[0], rx=4)
    canvas.rect(62, 124, 184, 120, "#FBFCFD")
    canvas.rect(62, 124, 184, 120, canvas.linear(62, 124, 246, 244, [(0, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.6),
                                                                     (0.55, "#DDE6EE", 0.4), (1, "#FFFFFF", 0)]))
    # a meeting's worth of scribbles: boxes, arrows, a rising line chart
    blue, red, green = "#3C78B8", "#D9534F", "#3E8C5A"
    canvas.path("M76,140 h46 v24 h-46 Z", "none", stroke=blue, stroke_width=2)
    canvas.path("M84,148 h30 M84,156 h20", "none", stroke=blue, stroke_width=1.5)
    canvas.path("M122,152 h24 l-5,-4 m5,4 l-5,4", "none", stroke=red, stroke_width=2)
    canvas.path("M150,140 h46 v24 h-46 Z", "none", stroke=blue, stroke_width=2)
    canvas.path("M158,148 h30 M158,156 h24", "none", stroke=blue, stroke_width=1.5)
    canvas.path("M80,230 V180 M80,230 H160", "none", stroke=palette.INK, stroke_width=1.5)
    canvas.path("M84,222 L100,214 L116,218 L132,200 L150,188", "none", stroke=green, stroke_width=2.5)
    canvas.circle(150, 188, 3, green)
    canvas.path("M176,186 h52 M176,198 h40 M176,210 h48 M176,222 h30", "none", stroke=palette.INK,
                stroke_width=1.5, stroke_opacity=0.7)
    canvas.path("M206,140 q10,-8 20,0 q8,8 -2,14 q-12,6 -18,-4 Z", "none", stroke=red, stroke_width=2)
    canvas.rect(80, 250, 150, 6, palette.METAL[1], rx=2)
    for x, colour in ((100, blue), (116, red), (132, green)):
        canvas.rect(x, 246, 12, 4, colour, rx=2)


def _kitchenette(canvas, tone):
    cabinet, cabinet_dark = "#F7F8FA", "#D5DCE4"
    # upper cabinets and a shelf of mugs
    canvas.rect(296, 42, 258, 96, cabinet_dark)
    for x in (300, 386, 472):
        canvas.rect(x, 46, 80, 88, cabinet)
        canvas.rect(x + 36, 118, 8, 3, palette.METAL[1], rx=1.5)
    canvas.rect(300, 186, 150, 5, palette.WOOD_LIGHT[1])
    for index, colour in enumerate((palette.MAGENTA, palette.TEAL, palette.CLOTH["mustard"][0], "#F4F1EC", palette.CLOTH["navy"][0])):
        furniture.coffee_mug(canvas, tone, 308 + index * 26, 186, colour)
    # counter and cupboards
    canvas.rect(292, 258, 266, 10, "#EFEAE2")
    canvas.rect(292, 268, 266, 4, "#BDB4A6")
    canvas.rect(296, 272, 258, 78, cabinet)
    for x in (296, 382, 468):
        canvas.rect(x, 272, 2, 74, cabinet_dark)
        canvas.rect(x + 38, 284, 10, 3, palette.METAL[1], rx=1.5)
    canvas.rect(296, 346, 258, 4, cabinet_dark)
    # coffee machine with its jug, a microwave, the sink tap
    canvas.rect(312, 198, 52, 60, palette.INK, rx=4)
    canvas.rect(318, 206, 40, 12, "#4A3A52", rx=2)
    canvas.circle(348, 212, 2.5, palette.TEAL_NEON)
    canvas.rect(320, 230, 36, 28, palette.GLASS, 0.7, rx=4)
    canvas.rect(322, 244, 32, 14, "#5C3926", rx=3)
    canvas.rect(440, 212, 90, 46, palette.METAL[0], rx=4)
    canvas.rect(446, 218, 60, 34, "#3E4A5E", rx=2)
    canvas.rect(446, 218, 60, 12, "#FFFFFF", 0.15, rx=2)
    canvas.rect(512, 220, 12, 30, palette.METAL[1], rx=2)
    canvas.path("M396,258 V232 q0,-8 10,-8 h10", "none", stroke=palette.METAL[2], stroke_width=4)
    furniture.potted_plant(canvas, tone, 538, 212, 34)
    # the fridge in the corner
    canvas.rect(558, 132, 38, 218, "#C3CEDA", rx=4)
    canvas.rect(560, 134, 34, 214, "#EEF1F5", rx=3)
    canvas.rect(560, 206, 34, 2, "#C3CEDA")
    canvas.rect(586, 150, 3, 40, palette.METAL[1], rx=1.5)
    canvas.rect(586, 220, 3, 60, palette.METAL[1], rx=1.5)
    canvas.rect(562, 136, 6, 210, "#FFFFFF", 0.6, rx=3)
    canvas.rect(566, 222, 12, 14, palette.MAGENTA, 0.8, rx=2)
    canvas.rect(570, 240, 10, 10, "#F2C94C", rx=2)


def _clock(canvas, x, y):
    canvas.circle(x, y, 20, palette.INK)
    canvas.circle(x, y, 17, "#FBFCFD")
    for angle in range(0, 360, 30):
        import math
        dx, dy = math.sin(math.radians(angle)), -math.cos(math.radians(angle))
        canvas.line(x + dx * 13, y + dy * 13, x + dx * 15, y + dy * 15, palette.INK, 1.2)
    canvas.line(x, y, x - 5, y - 9, palette.INK, 2)
    canvas.line(x, y, x + 10, y, palette.INK, 1.5)


def _table(canvas, tone, rng):
    light, base, dark = palette.WOOD_LIGHT
    chair, chair_dark = palette.CLOTH["navy"]
    # chairs on the far side of the table, three of them taken
    for x in (240, 330, 470, 560):
        canvas.rect(x - 30, 296, 60, 64, chair, rx=12)
        canvas.rect(x + 12, 300, 16, 58, chair_dark, rx=8)
        canvas.rect(x - 24, 300, 8, 40, palette.mix(chair, "#FFFFFF", 0.2), rx=4)
    haze = ACCENT_WALL[0]
    furniture.background_person(canvas, tone, 240, 358, 90, ("#F7DCCB", "#E6B8A2"), "#B8B4BE", palette.CLOTH["slate"], turn=0.5, haze=palette.WALL_OFFICE[0], hair_style="bob")
    furniture.background_person(canvas, tone, 330, 356, 92, ("#C48B62", "#A46E4A"), "#231A26", palette.CLOTH["mustard"], turn=0.6, haze=haze, hair_style="long")
    furniture.background_person(canvas, tone, 412, 358, 86, ("#EBC2A2", "#D39E7E"), "#7E4A2E", palette.CLOTH["violet"], turn=-0.4, haze=haze, hair_style="bun")
    furniture.background_person(canvas, tone, 486, 356, 96, ("#8A5A3C", "#6C432B"), "#231A26", palette.CLOTH["denim"], turn=-0.8, haze=haze, hair_style="cropped")
    # table top in perspective and its front edge
    canvas.polygon([(176, 352), (624, 352), (664, 402), (136, 402)], light)
    canvas.rect(136, 402, 528, 10, base)
    canvas.rect(150, 412, 10, 60, dark)
    canvas.rect(640, 412, 10, 60, dark)
    canvas.ellipse(400, 470, 280, 10, "#5E6478", 0.2)
    # what the morning meeting brings along
    canvas.polygon([(350, 362), (450, 362), (456, 384), (344, 384)], "#F6D9C4")
    canvas.polygon([(344, 384), (456, 384), (456, 392), (344, 392)], "#E0B896")
    canvas.polygon([(350, 362), (450, 362), (440, 340), (360, 340)], "#FBEBDD")
    for index, (x, y) in enumerate(((370, 372), (398, 370), (426, 373), (384, 380), (414, 380))):
        colour = ("#F08C9A", "#D6AA78", "#7A4E34", "#F6E3F0", "#D6AA78")[index]
        canvas.ellipse(x, y, 11, 6, "#C98A56")
        canvas.ellipse(x, y - 1, 9, 4.5, colour)
        canvas.ellipse(x, y - 1, 3, 1.5, "#C98A56")
    for x, colour in ((220, palette.MAGENTA), (290, "#F4F1EC"), (520, palette.TEAL), (590, palette.CLOTH["mustard"][0])):
        furniture.coffee_mug(canvas, tone, x, 380, colour, steam=x in (290, 520))
    furniture.paper_stack(canvas, tone, 236, 394, 46, 3)
    furniture.paper_stack(canvas, tone, 520, 396, 50, 2)
    canvas.rect(470, 388, 34, 6, palette.INK, rx=2)
