"""58: the Half Moon cafe after dark, where the story always finds it (the
evening after work, nearly midnight, the grey hour before dawn). A brick wall
with chalk menu boards and the paper moon behind a wooden counter, a pastry
case and the espresso machine, a garland of fairy lights, pendant lamps, two
little tables in front, and the night street in the side windows."""

import random

from .. import furniture
from .. import lighting
from ... import palette
from .. import room
from ..light import DAY
from ...ornaments import crescent_path

FLOOR_Y = 372
BRICK = ["#B8654A", "#A0553E", "#8A4634"]


def draw(canvas):
    tone = DAY
    rng = random.Random(58)
    wall = palette.WALL_WARM
    canvas.rect(0, 0, 800, FLOOR_Y, wall[1])
    _brick_wall(canvas, rng, 150, 650)
    canvas.rect(0, 0, 150, FLOOR_Y, palette.WOOD_DARK[1])
    canvas.rect(650, 0, 150, FLOOR_Y, palette.WOOD_DARK[1])
    canvas.rect(140, 0, 10, FLOOR_Y, palette.WOOD_DARK[2])
    canvas.rect(650, 0, 10, FLOOR_Y, palette.WOOD_DARK[0])
    _side_windows(canvas)
    canvas.rect(0, 0, 800, 22, palette.WOOD_DARK[2])
    _menu_boards(canvas)
    _shelves(canvas, tone)
    room.plank_floor(canvas, FLOOR_Y, ["#8E6138", "#6E4A30", "#4E3322"], vanishing=(400, 170), planks=14, rng=rng)
    _counter(canvas, tone)
    _little_table(canvas, tone, 96, palette.TEAL)
    _little_table(canvas, tone, 704, palette.MAGENTA)
    _closed_table(canvas, 400, 428)
    # Night outside: the room falls back, and only its own lamps light it.
    lighting.shade(canvas, palette.NIGHT_TINT, 0.22)
    _paper_moon(canvas, 400, 176)
    furniture.fairy_lights(canvas, tone, [(150, 132), (250, 136), (350, 132), (450, 136), (550, 132), (650, 136)], True, sag=6, bulbs_per_span=5)
    for x in (250, 550):
        _pendant(canvas, x, 118)
    lighting.glow(canvas, 400, 240, 420, palette.LAMP, 0.16, 0.6)
    lighting.vignette(canvas, 0.4)


def _brick_wall(canvas, rng, left, right):
    canvas.rect(left, 0, right - left, FLOOR_Y, BRICK[2])
    height, width = 12, 34
    for row, y in enumerate(range(0, FLOOR_Y, height + 2)):
        offset = 0 if row % 2 else -width / 2
        x = left + offset
        while x < right:
            colour = rng.choice(BRICK[:2] + [palette.mix(BRICK[0], "#E4CBAE", 0.25)])
            start = max(x, left)
            end = min(x + width, right)
            if end > start:
                canvas.rect(start, y, end - start, height, colour)
            x += width + 2
    # warm wash from the lamps, darker near the floor
    canvas.rect(left, 0, right - left, FLOOR_Y, canvas.linear(0, 0, 0, FLOOR_Y, [
        (0, palette.WOOD_DARK[2], 0.2), (0.45, palette.LAMP, 0.12), (1, palette.WOOD_DARK[2], 0.35)]))


def _side_windows(canvas):
    """Tall windows in the side walls onto the street at night: a lamp, a
    lit window across the road, the wet pavement shining."""
    for left in (30, 680):
        canvas.rect(left - 6, 90, 102, 210, palette.WOOD_DARK[2])
        canvas.rect(left, 96, 90, 198, canvas.linear(0, 96, 0, 294, [
            (0, palette.NIGHT_SKY[1]), (0.6, palette.NIGHT_SKY[2]), (1, palette.NIGHT_SKY[3])]))
        canvas.rect(left, 150, 90, 110, "#1C1947")
        for wx, wy in ((left + 12, 168), (left + 56, 196)):
            canvas.rect(wx, wy, 18, 22, palette.LAMP, 0.85)
        canvas.rect(left, 260, 90, 34, canvas.linear(0, 260, 0, 294, [(0, "#2A2463"), (1, "#4A2F74")]))
        lamp_x = left + 64
        canvas.rect(lamp_x, 150, 3, 110, "#0B0A22")
        lighting.glow(canvas, lamp_x + 1, 152, 44, palette.LAMP, 0.55)
        canvas.circle(lamp_x + 1, 152, 4, palette.LAMP_CORE)
        canvas.rect(lamp_x - 14, 270, 30, 2, palette.LAMP, 0.5, rx=1)
        canvas.rect(left + 43, 96, 4, 198, palette.WOOD_DARK[2])
        canvas.polygon([(left + 6, 294), (left + 22, 294), (left + 40, 96), (left + 24, 96)], "#FFFFFF", 0.12)
        # the striped awning seen through the top, in the dark
        for index in range(6):
            colour = palette.CLOTH["teal"][1] if index % 2 else "#8F8A98"
            canvas.rect(left + index * 15, 96, 15, 18, colour)


def _paper_moon(canvas, x, y):
    """The paper crescent the cafe is named after, lit from inside, hung on
    a cord over the middle of the counter."""
    canvas.line(x + 8, 0, x + 8, y - 32, palette.INK, 1.5)
    lighting.glow(canvas, x, y, 90, palette.LAMP, 0.45)
    canvas.path(crescent_path(x, y, 32, 16, -10, 28), palette.mix(palette.LAMP_CORE, palette.MOON, 0.5))
    # the paper's folds, as faint ribs
    canvas.path(crescent_path(x - 4, y + 3, 24, 14, -9, 21), palette.LAMP, 0.45)


def _menu_boards(canvas):
    chalk = "#F4F1EC"
    top = 124
    for index, left in enumerate((170, 488)):
        canvas.rect(left - 6, top, 152, 100, palette.WOOD_DARK[0], rx=4)
        canvas.rect(left, top + 6, 140, 88, "#2B3033", rx=2)
        # chalk headings and price rows, as strokes
        canvas.path(f"M{left + 30},{top + 24} q20,-6 40,0 t40,0", "none", stroke=chalk, stroke_width=3)
        for row in range(4):
            y = top + 42 + row * 12
            canvas.line(left + 16, y, left + 16 + 60 + (row * 13 + index * 7) % 30, y, chalk, 2, 0.8)
            canvas.line(left + 112, y, left + 124, y, "#F2C94C", 2, 0.9)
        if index == 0:
            # a drawn cup with steam in the middle board
            canvas.path(f"M{left + 100},{top + 64} h22 v8 q0,8 -11,8 q-11,0 -11,-8 Z", "none", stroke=chalk,
                        stroke_width=1.5)
        else:
            canvas.path(f"M{left + 104},{top + 80} q14,-16 28,0", "none", stroke="#F08C9A", stroke_width=2)


def _shelves(canvas, tone):
    """A shelf of jars and cups between the boards and the counter."""
    canvas.rect(180, 252, 440, 6, palette.WOOD_DARK[0])
    for index, x in enumerate(range(196, 600, 30)):
        if index % 3 == 0:
            canvas.rect(x, 228, 20, 24, palette.GLASS, 0.8, rx=4)
            canvas.rect(x + 2, 236, 16, 16, ("#5C3926", "#D6AA78", "#7A4E34")[index % 3], rx=3)
            canvas.rect(x - 1, 226, 22, 5, palette.WOOD_LIGHT[1], rx=2)
        else:
            colour = ("#F4F1EC", palette.TEAL, palette.CLOTH["mustard"][0], "#F08C9A")[index % 4]
            canvas.path(f"M{x},{236} h20 l-3,16 h-14 Z", tone(colour))
            canvas.ellipse(x + 10, 236, 10, 2.5, tone(palette.mix(colour, "#000000", 0.2)))


def _counter(canvas, tone):
    light, base, dark = palette.WOOD_LIGHT
    canvas.rect(140, 284, 520, 12, "#3E2619")
    canvas.rect(136, 278, 528, 10, "#EFEAE2")
    canvas.rect(144, 296, 512, 96, base)
    for x in range(144, 656, 32):
        canvas.rect(x, 300, 28, 86, light, 0.35, rx=2)
    canvas.rect(144, 386, 512, 10, dark)
    # pastry case on the left half
    canvas.rect(170, 220, 170, 58, palette.GLASS, 0.35, rx=6)
    canvas.rect(170, 220, 170, 4, "#FFFFFF", 0.6, rx=2)
    canvas.rect(176, 248, 158, 3, "#FFFFFF", 0.5)
    for index, x in enumerate(range(184, 330, 24)):
        colour = ("#E8B870", "#F08C9A", "#7A4E34", "#F6E3F0", "#D6AA78", "#E0503F", "#E8B870")[index]
        canvas.ellipse(x, 244, 9, 5, colour)
        canvas.ellipse(x + 4, 272, 9, 5, ("#D6AA78", "#F6D9C4", "#E8B870")[index % 3])
    canvas.polygon([(176, 224), (196, 224), (186, 276), (170, 276)], "#FFFFFF", 0.25)
    # espresso machine
    steel, steel_dark = palette.METAL[0], palette.METAL[2]
    canvas.rect(440, 210, 130, 68, steel, rx=6)
    canvas.rect(440, 210, 130, 12, "#D6DBE3", rx=6)
    canvas.rect(530, 216, 40, 62, steel_dark, 0.35, rx=4)
    for x in (466, 510):
        canvas.rect(x - 10, 240, 20, 8, steel_dark, rx=2)
        canvas.rect(x - 3, 248, 6, 8, palette.INK)
        canvas.rect(x - 9, 262, 18, 14, "#F4F1EC", rx=2)
    canvas.circle(548, 236, 7, "#F4F1EC")
    canvas.line(548, 236, 552, 232, palette.INK, 1.5)
    canvas.rect(448, 196, 40, 14, "#F4F1EC", rx=2)
    canvas.rect(492, 198, 34, 12, palette.TEAL, rx=2)
    for dx in (464, 512):
        canvas.path(f"M{dx},{258} q-3,-6 0,-12", "none", stroke="#FFFFFF", stroke_width=1.5, stroke_opacity=0.5)
    # a tip jar and a little vase by the till end
    canvas.rect(604, 254, 22, 24, palette.GLASS, 0.7, rx=4)
    canvas.circle(610, 270, 3, "#E6C27A")
    canvas.circle(618, 272, 3, "#E6C27A")
    canvas.rect(372, 258, 10, 20, palette.TEAL, rx=3)
    canvas.circle(377, 252, 6, "#F08C9A")
    canvas.circle(371, 256, 4, palette.MAGENTA)


def _pendant(canvas, x, y):
    canvas.line(x, 0, x, y - 20, palette.INK, 1.5)
    canvas.path(f"M{x - 26},{y} Q{x - 24},{y - 24} {x},{y - 24} Q{x + 24},{y - 24} {x + 26},{y} Z", "#1F2748")
    canvas.path(f"M{x + 6},{y - 23} Q{x + 22},{y - 20} {x + 26},{y} L{x + 12},{y} Z", "#2E3A66")
    canvas.ellipse(x, y, 26, 5, palette.LAMP_CORE)
    lighting.glow(canvas, x, y + 6, 120, palette.LAMP, 0.38)
    lighting.beam(canvas, [(x - 26, y), (x + 26, y), (x + 70, 280), (x - 70, 280)], (x, y), (x, 280), palette.LAMP, 0.18)


def _closed_table(canvas, x, top_y):
    """A table already closed for the night: two bistro chairs upside down
    on it, their legs in the air."""
    dark = palette.WOOD_DARK
    canvas.ellipse(x, top_y + 4, 70, 13, dark[2])
    canvas.ellipse(x, top_y, 70, 13, "#EFEAE2")
    canvas.rect(x - 4, top_y + 10, 8, 44, palette.INK)
    for side in (-1, 1):
        cx = x + side * 30
        # the seat lies on the table top, the back hangs over its edge
        canvas.rect(cx - 22, top_y - 10, 44, 8, dark[0], rx=3)
        canvas.rect(cx - 22, top_y - 4, 44, 3, dark[2], rx=1.5)
        back = cx + side * 18
        canvas.rect(back - 2, top_y - 4, 4, 34, dark[1])
        canvas.path(f"M{back - 10},{top_y + 26} Q{back},{top_y + 34} {back + 10},{top_y + 26} L{back + 10},{top_y + 32} Q{back},{top_y + 40} {back - 10},{top_y + 32} Z", dark[0])
        for leg in (-18, -8, 8, 18):
            lean = leg * 0.15
            canvas.line(cx + leg, top_y - 10, cx + leg + lean, top_y - 62, dark[1], 3)
        canvas.line(cx - 18, top_y - 40, cx + 18, top_y - 40, dark[1], 2)


def _little_table(canvas, tone, x, cup_colour):
    dark = palette.WOOD_DARK
    # two bistro chairs, one each side, their backs bent wood rails
    for side in (-1, 1):
        cx = x + side * 62
        canvas.rect(cx - 16, 300, 4, 136, dark[1])
        canvas.rect(cx + 12, 300, 4, 136, dark[1])
        canvas.path(f"M{cx - 16},{306} Q{cx},{290} {cx + 16},{306} L{cx + 16},{316} Q{cx},{300} {cx - 16},{316} Z",
                    dark[0])
        for spindle in (-6, 0, 6):
            canvas.rect(cx + spindle - 1, 312, 2, 38, dark[1])
        canvas.rect(cx - 20, 350, 40, 8, dark[0], rx=3)
        canvas.rect(cx - 20, 356, 40, 3, dark[2], rx=1.5)
    canvas.ellipse(x, 392, 58, 12, dark[2])
    canvas.ellipse(x, 388, 58, 12, "#EFEAE2")
    canvas.rect(x - 4, 398, 8, 62, palette.INK)
    canvas.ellipse(x, 462, 30, 6, palette.INK)
    furniture.coffee_mug(canvas, tone, x - 20, 388, cup_colour, steam=True)
    canvas.ellipse(x + 18, 386, 14, 4, "#F4F1EC")
    canvas.ellipse(x + 18, 383, 8, 4, "#E8B870")
