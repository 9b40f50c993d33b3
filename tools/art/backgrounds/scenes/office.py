"""61 and 62: the heroine's office, the same room by day and in the evening.

A wide window over the city fills the back wall; the desk stands in front of
it with the chair turned towards the window, a bookshelf on the left, a low
cabinet with a plant and a print on the right.
"""

import random

from .. import furniture
from .. import lighting
from ... import palette
from .. import room
from .. import window_views
from ..light import DAY, EVENING

FLOOR_Y = 340
WINDOW = (180, 40, 620, 250)


def draw_day(canvas):
    _office(canvas, DAY)


def draw_evening(canvas):
    _office(canvas, EVENING)


def _office(canvas, tone):
    rng = random.Random(61)
    left, top, right, bottom = WINDOW
    if tone.lamps_on:
        # After dark the glass goes black over the lit city and gives the
        # room back: the desk lamp and the screen stand in it.
        window_views.late_evening(canvas, random.Random(62), left, top, right, bottom)
        lighting.glow(canvas, 250, 236, 60, palette.LAMP, 0.22, 0.8)
        lighting.glow(canvas, 400, 200, 90, "#7FE3F2", 0.08, 0.7)
    else:
        window_views.day(canvas, random.Random(62), left, top, right, bottom)
        # the seagulls over the roofs
        for x, y, size in ((300, 150, 6), (326, 140, 4.5), (520, 160, 5)):
            canvas.path(f"M{x - size},{y - size * 0.3} Q{x - size * 0.5},{y - size * 0.8} {x},{y} "
                        f"Q{x + size * 0.5},{y - size * 0.8} {x + size},{y - size * 0.3}", "none",
                        stroke="#4E5670", stroke_width=1.5)
    room.glass_sheen(canvas, left, top, right, bottom, 0.1 if tone.lamps_on else 0.16)
    wall = palette.WALL_OFFICE
    room.wall_with_openings(canvas, tone(wall[0]), 0, FLOOR_Y, [WINDOW])
    room.wall_light(canvas, 0, FLOOR_Y, tone(wall[2]), 0.5, from_y=FLOOR_Y)
    canvas.rect(0, 0, 800, 18, tone(wall[2]))
    room.window_frame(canvas, left, top, right, bottom, tone("#F4F6F8"), tone(wall[2]), mullions=(327, 473))
    _blind(canvas, tone)
    room.baseboard(canvas, FLOOR_Y, tone(palette.METAL[1]), 10)
    room.carpet_floor(canvas, FLOOR_Y, tone("#5C6788"), tone("#7C86A4"), lines=tone("#3F4866"), line_opacity=0.25)
    if not tone.lamps_on:
        _sunlight(canvas)
    furniture.bookshelf(canvas, tone, rng, 18, 128, 158, FLOOR_Y + 4, shelves=4)
    _cabinet(canvas, tone, rng)
    _desk(canvas, tone)
    furniture.office_chair_back(canvas, tone, 400, 300, 380, 440)
    if tone.lamps_on:
        _evening_glow(canvas)
    lighting.vignette(canvas, 0.3 if not tone.lamps_on else 0.45)


def _blind(canvas, tone):
    """A roller blind wound up at the head of the window."""
    left, top, right, _ = WINDOW
    canvas.rect(left - 12, top - 14, right - left + 24, 16, tone("#E6E9EE"), rx=4)
    canvas.rect(left - 12, top - 2, right - left + 24, 4, tone(palette.WALL_OFFICE[2]))


def _sunlight(canvas):
    """Daylight through the three panes, falling on the carpet towards the viewer."""
    for pane_left, pane_right in ((180, 323), (331, 469), (477, 620)):
        lighting.beam(canvas, [(pane_left, FLOOR_Y), (pane_right, FLOOR_Y),
                               (pane_right + (pane_right - 400) * 0.9, 480), (pane_left + (pane_left - 400) * 0.9, 480)],
                      (400, FLOOR_Y), (400, 480), "#FFF4DC", 0.22)


def _desk(canvas, tone):
    light, base, dark = (tone(colour) for colour in palette.WOOD_LIGHT)
    canvas.rect(196, 284, 12, 74, dark)
    canvas.rect(592, 284, 12, 74, dark)
    canvas.rect(500, 284, 96, 60, base)
    canvas.rect(500, 284, 96, 4, dark)
    for y in (300, 322):
        canvas.rect(538, y, 20, 3, tone(palette.METAL[0]), rx=1.5)
    canvas.polygon([(200, 268), (600, 268), (612, 280), (188, 280)], light)
    canvas.rect(188, 280, 424, 8, base)
    # monitor, turned towards the chair
    metal = tone(palette.METAL[2])
    canvas.rect(392, 246, 16, 24, metal)
    canvas.ellipse(400, 269, 30, 4, metal)
    screen = tone(palette.INK)
    canvas.rect(322, 162, 156, 90, screen, rx=5)
    glow = "#9FD8F0" if not tone.lamps_on else "#7FE3F2"
    canvas.rect(328, 168, 144, 78, canvas.linear(0, 168, 0, 246, [(0, tone("#EAF6FB") if not tone.lamps_on else glow),
                                                                    (1, tone("#9FC9E6") if not tone.lamps_on else "#3D7FC0")]), rx=2)
    for row, width in enumerate((80, 110, 60, 96, 70)):
        canvas.rect(340, 180 + row * 11, width, 4, tone(palette.CLOTH["navy"][0]) if not tone.lamps_on else "#1B3F7A", 0.35, rx=2)
    canvas.rect(420, 180, 40, 30, tone(palette.MAGENTA), 0.35, rx=2)
    canvas.polygon([(350, 270), (450, 270), (456, 277), (344, 277)], tone(palette.METAL[0]))
    furniture.desk_lamp(canvas, tone, 226, 272, tone.lamps_on)
    furniture.paper_stack(canvas, tone, 490, 273, 44, 5)
    furniture.coffee_mug(canvas, tone, 548, 273, palette.MAGENTA, steam=not tone.lamps_on)
    furniture.potted_plant(canvas, tone, 585, 272, 52)


def _cabinet(canvas, tone, rng):
    light, base, dark = (tone(colour) for colour in palette.WOOD_LIGHT)
    canvas.rect(650, 262, 132, 82, base)
    canvas.rect(650, 262, 132, 6, light)
    canvas.rect(716, 270, 2, 70, dark)
    for x in (700, 726):
        canvas.rect(x, 296, 8, 3, tone(palette.METAL[0]), rx=1.5)
    canvas.rect(650, 340, 132, 4, dark)
    furniture.framed_print(canvas, tone, 660, 134, 112, 84, "sunset")
    furniture.potted_plant(canvas, tone, 755, 262, 70, pot=("#F4F1EC", "#D9D3CC"))
    canvas.rect(668, 246, 22, 16, tone(palette.WOOD_DARK[1]), rx=2)
    canvas.rect(671, 249, 16, 10, tone("#F6C9A0"))


def _evening_glow(canvas):
    lighting.glow(canvas, 400, 210, 160, "#7FE3F2", 0.22, 0.7)
    lighting.glow(canvas, 250, 290, 170, palette.LAMP, 0.3, 0.6)
    lighting.glow(canvas, 400, 250, 420, "#7A3B7E", 0.08, 0.5)
