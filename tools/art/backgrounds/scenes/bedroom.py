"""63 and 64: the heroine's bedroom, at night and in the morning.

The bed stands in the middle under a curtained window, a nightstand with a
lamp on each side, fairy lights across the wall, a dresser on the right and a
tall mirror on the left.
"""

import random

from .. import furniture
from .. import lighting
from ... import palette
from .. import room
from .. import window_views
from ..light import MORNING, NIGHT

FLOOR_Y = 352
WINDOW = (300, 56, 500, 222)
WALL = [palette.mix(palette.WALL_WARM[0], palette.UPHOLSTERY[0], 0.18),
        palette.mix(palette.WALL_WARM[1], palette.UPHOLSTERY[0], 0.2),
        palette.mix(palette.WALL_WARM[2], palette.UPHOLSTERY[0], 0.25)]


def draw_night(canvas):
    _bedroom(canvas, NIGHT)


def draw_morning(canvas):
    _bedroom(canvas, MORNING)


def _bedroom(canvas, tone):
    rng = random.Random(63)
    left, top, right, bottom = WINDOW
    if tone.lamps_on:
        window_views.night(canvas, random.Random(64), left, top, right, bottom, moon_at=(452, 178, 14))
    else:
        window_views.morning(canvas, random.Random(64), left, top, right, bottom)
    room.glass_sheen(canvas, left, top, right, bottom, 0.05 if tone.lamps_on else 0.12)
    room.wall_with_openings(canvas, tone(WALL[0]), 0, FLOOR_Y, [WINDOW])
    room.wall_light(canvas, 0, FLOOR_Y, tone(WALL[2]), 0.45, from_y=FLOOR_Y)
    # a painted lower wall with a rail
    canvas.rect(0, 258, 800, FLOOR_Y - 258, tone(WALL[1]))
    canvas.rect(0, 254, 800, 6, tone(WALL[2]))
    room.window_frame(canvas, left, top, right, bottom, tone("#F7F2EA"), tone(WALL[2]), mullions=(400,),
                      transoms=(139,))
    room.baseboard(canvas, FLOOR_Y, tone("#F7F2EA"), 10)
    room.plank_floor(canvas, FLOOR_Y, [tone(c) for c in palette.WOOD_LIGHT], rng=rng)
    if not tone.lamps_on:
        _morning_sun(canvas)
    else:
        _moonlight(canvas)
    curtain_colours = [palette.mix(palette.CLOTH["blush"][0], palette.WALL_WARM[0], 0.2), palette.CLOTH["blush"][1]]
    furniture.curtain(canvas, tone, 262, 44, 56, 262, curtain_colours, tie_y=178, side="left")
    furniture.curtain(canvas, tone, 482, 44, 56, 262, curtain_colours, tie_y=178, side="right")
    # The string lights hang on the wall beside the window, below the band the
    # dialogue box covers.
    for side in ([(30, 140), (140, 146), (256, 138)], [(544, 138), (660, 146), (770, 140)]):
        furniture.fairy_lights(canvas, tone, side, tone.lamps_on, sag=8, bulbs_per_span=6)
    _mirror(canvas, tone)
    _dresser(canvas, tone)
    furniture.framed_print(canvas, tone, 600, 120, 70, 92, "sea")
    _bed(canvas, tone)
    _nightstand(canvas, tone, 198, tone.lamps_on)
    _nightstand(canvas, tone, 602, False)
    # still not unpacked: the boxes of the move, by the foot of the bed
    furniture.moving_boxes(canvas, tone, 648, FLOOR_Y + 112)
    furniture.rug(canvas, tone, 400, 468, 230, 26, [palette.CLOTH["cream"][0], palette.CLOTH["teal"][0]])
    if tone.lamps_on:
        lighting.glow(canvas, 198, 270, 220, palette.LAMP, 0.18, 0.8)
        lighting.vignette(canvas, 0.55)
    else:
        lighting.glow(canvas, 400, 150, 360, "#FFE1A8", 0.18, 0.7)
        lighting.vignette(canvas, 0.3)


def _morning_sun(canvas):
    lighting.beam(canvas, [(300, 222), (500, 222), (640, 480), (330, 480)], (400, 222), (460, 480), "#FFE7B8", 0.35)


def _moonlight(canvas):
    lighting.beam(canvas, [(300, 222), (500, 222), (620, 480), (320, 480)], (400, 222), (460, 480), "#BFD4FF", 0.18)


def _bed(canvas, tone):
    frame_light, frame, frame_dark = (tone(c) for c in palette.WOOD_DARK)
    headboard, headboard_dark = (tone(c) for c in palette.UPHOLSTERY)
    # headboard with buttoned panels
    canvas.rect(246, 200, 308, 150, headboard, rx=24)
    canvas.rect(246, 200, 308, 12, tone(palette.mix(palette.UPHOLSTERY[0], "#FFFFFF", 0.2)), rx=6)
    for x in (323, 400, 477):
        canvas.rect(x - 1, 220, 2, 110, headboard_dark, 0.6)
    for x in (284, 361, 439, 516):
        for y in (240, 284):
            canvas.circle(x, y, 2.5, headboard_dark)
    # mattress top, seen from the foot of the bed
    sheet, sheet_dark = (tone(c) for c in palette.CLOTH["white"])
    canvas.polygon([(252, 300), (548, 300), (596, 400), (204, 400)], sheet)
    # pillows
    for x in (318, 482):
        canvas.rect(x - 62, 276, 124, 44, sheet_dark, rx=18)
        canvas.rect(x - 60, 272, 120, 42, sheet, rx=18)
        canvas.rect(x - 40, 280, 70, 6, tone("#FFFFFF"), 0.5, rx=3)
    # duvet folded back at the top
    duvet, duvet_dark = (tone(c) for c in palette.CLOTH["teal"])
    canvas.polygon([(238, 330), (562, 330), (606, 410), (194, 410)], duvet)
    canvas.polygon([(238, 330), (562, 330), (566, 342), (234, 342)], sheet)
    canvas.polygon([(234, 342), (566, 342), (568, 348), (232, 348)], sheet_dark)
    canvas.path("M250,372 Q330,360 400,376 T560,370", "none", stroke=duvet_dark, stroke_width=3, stroke_opacity=0.6)
    canvas.path("M300,395 Q380,386 470,398", "none", stroke=duvet_dark, stroke_width=3, stroke_opacity=0.5)
    # the duvet falls over the foot of the bed
    canvas.polygon([(194, 410), (606, 410), (604, 440), (196, 440)], duvet_dark)
    canvas.rect(196, 440, 408, 14, frame)
    canvas.rect(196, 440, 408, 3, frame_light)
    canvas.rect(202, 454, 10, 12, frame_dark)
    canvas.rect(588, 454, 10, 12, frame_dark)
    # a throw folded across the foot
    throw, throw_dark = (tone(c) for c in palette.CLOTH["mustard"])
    canvas.polygon([(212, 384), (588, 384), (600, 408), (200, 408)], throw)
    canvas.polygon([(200, 408), (600, 408), (600, 426), (200, 426)], throw_dark)
    for x in range(214, 600, 16):
        canvas.rect(x, 426, 3, 6, throw_dark)


def _nightstand(canvas, tone, x, lamp_lit):
    light, base, dark = (tone(c) for c in palette.WOOD_LIGHT)
    canvas.rect(x - 34, 296, 68, 8, light)
    canvas.rect(x - 32, 304, 64, 60, base)
    canvas.rect(x - 32, 330, 64, 2, dark)
    canvas.rect(x - 5, 314, 10, 3, tone(palette.METAL[0]), rx=1.5)
    canvas.rect(x - 5, 344, 10, 3, tone(palette.METAL[0]), rx=1.5)
    canvas.rect(x - 30, 364, 6, 8, dark)
    canvas.rect(x + 24, 364, 6, 8, dark)
    if x < 400:
        furniture.table_lamp(canvas, tone, x, 296, lamp_lit)
    else:
        # a stack of books and an alarm clock
        canvas.rect(x - 24, 286, 40, 10, tone(palette.CLOTH["wine"][0]))
        canvas.rect(x - 20, 278, 34, 8, tone(palette.CLOTH["navy"][0]))
        canvas.circle(x + 20, 284, 11, tone(palette.MAGENTA))
        canvas.circle(x + 20, 284, 8, tone("#F7F2EA"))
        canvas.line(x + 20, 284, x + 20, 279, tone(palette.INK), 1.5)
        canvas.line(x + 20, 284, x + 24, 285, tone(palette.INK), 1.5)


def _mirror(canvas, tone):
    # a free-standing mirror, its arched top kept below the dialogue box
    canvas.rect(40, 136, 110, 210, tone(palette.WOOD_DARK[1]), rx=55)
    canvas.rect(48, 144, 94, 194, tone("#B9D6E6"), rx=47)
    canvas.polygon([(60, 300), (80, 300), (130, 170), (110, 170)], tone("#FFFFFF"), 0.1 if tone.lamps_on else 0.3)
    canvas.rect(56, 346, 8, 12, tone(palette.WOOD_DARK[2]))
    canvas.rect(126, 346, 8, 12, tone(palette.WOOD_DARK[2]))


def _dresser(canvas, tone):
    light, base, dark = (tone(c) for c in palette.WOOD_LIGHT)
    canvas.rect(676, 248, 116, 8, light)
    canvas.rect(680, 256, 108, 104, base)
    for y in (290, 324):
        canvas.rect(680, y, 108, 2, dark)
    for y in (272, 306, 340):
        canvas.rect(726, y, 16, 3, tone(palette.METAL[0]), rx=1.5)
    furniture.potted_plant(canvas, tone, 760, 248, 56)
    canvas.rect(690, 226, 26, 22, tone(palette.WOOD_DARK[1]), rx=2)
    canvas.rect(693, 229, 20, 16, tone("#E79BB0"))
