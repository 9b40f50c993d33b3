"""67: the front lobby of the office building.

Glass entrance doors on the left, the reception desk in the middle in front of
a slatted wood wall with the firm's logo (a small white wave), the lift and
the stairwell door under its green exit sign on the right, Lily's plants and
her desk lamp, a polished stone floor that mirrors them.
"""

import random

from .. import furniture
from .. import lighting
from ... import palette
from .. import room
from .. import window_views
from ..light import DAY

FLOOR_Y = 352
ENTRANCE = (28, 112, 212, 352)
STONE = ["#EFEAE2", "#DCD5CA", "#BDB4A6"]


def draw(canvas):
    tone = DAY
    rng = random.Random(67)
    left, top, right, bottom = ENTRANCE
    window_views.day(canvas, random.Random(68), left, top - 40, right, bottom - 40, clouds=False)
    canvas.rect(left, bottom - 40, right - left, 40, "#9AA3B5")
    canvas.rect(left, bottom - 40, right - left, 4, "#C3CEDA")
    room.glass_sheen(canvas, left, top, right, bottom, 0.2)
    room.wall_with_openings(canvas, STONE[0], 0, FLOOR_Y, [ENTRANCE])
    room.wall_light(canvas, 0, FLOOR_Y, STONE[2], 0.45, from_y=FLOOR_Y)
    _ceiling(canvas)
    _entrance_frame(canvas)
    _slat_wall(canvas, tone)
    _lifts(canvas)
    _columns(canvas)
    _floor(canvas)
    for x in (236, 566):
        furniture.potted_plant(canvas, tone, x, FLOOR_Y + 10, 112, pot=("#4E5670", "#363C52"), spread=0.9)
    furniture.potted_plant(canvas, tone, 120, FLOOR_Y + 20, 150, pot=("#4E5670", "#363C52"), spread=1.1)
    canvas.ellipse(400, 404, 160, 12, "#8A7F70", 0.25)
    _reception(canvas, tone)
    _bench(canvas, tone)
    lighting.glow(canvas, 400, 180, 380, "#FFF1D6", 0.18, 0.6)
    lighting.vignette(canvas, 0.3)


def _ceiling(canvas):
    canvas.rect(0, 0, 800, 26, STONE[1])
    canvas.rect(0, 26, 800, 4, STONE[2])
    for x in range(60, 800, 110):
        canvas.ellipse(x, 20, 16, 4, "#FFF6E4")
        lighting.glow(canvas, x, 34, 60, "#FFF1D6", 0.3, 0.8)


def _entrance_frame(canvas):
    left, top, right, bottom = ENTRANCE
    metal, dark = palette.METAL[1], palette.METAL[2]
    room.window_frame(canvas, left, top, right, bottom, metal, dark, mullions=(120,), transoms=(150,), thickness=6)
    for x in (113, 127):
        canvas.rect(x - 2, 230, 4, 60, palette.METAL[0], rx=2)
    canvas.rect(left, 330, right - left, 4, palette.METAL[0], 0.6)


def _slat_wall(canvas, tone):
    light, base, dark = palette.WOOD_LIGHT
    canvas.rect(290, 80, 220, 272, dark)
    for x in range(292, 510, 12):
        canvas.rect(x, 80, 8, 272, base)
        canvas.rect(x, 80, 2, 272, light)
    lighting.glow(canvas, 400, 80, 200, "#FFE8B8", 0.35, 0.9)
    # the firm's logo: a small white wave curling over, on a brass plate line
    brass, brass_dark = "#E6C27A", "#B88F45"
    lighting.glow(canvas, 400, 182, 70, "#FFFFFF", 0.22)
    canvas.path("M358,204 C366,178 390,156 418,158 C438,160 446,178 436,190 C430,178 416,174 406,182 "
                "C398,188 398,198 408,204 Z", "#FFFFFF")
    canvas.path("M408,204 C400,196 402,186 410,182 C416,179 424,180 428,184 C420,182 412,188 414,198 Z",
                palette.mix("#FFFFFF", palette.WOOD_LIGHT[0], 0.35))
    canvas.path("M352,214 q12,-7 24,0 t24,0 t24,0 t24,0", "none", stroke="#FFFFFF", stroke_width=3)
    canvas.rect(350, 228, 100, 4, brass, rx=2)
    canvas.rect(366, 236, 68, 3, brass_dark, rx=1.5)


def _lifts(canvas):
    _stairwell_door(canvas, 596)
    for left in (690,):
        canvas.rect(left - 8, 156, 96, 196, palette.METAL[1])
        canvas.rect(left, 166, 80, 186, "#D3D8E0")
        canvas.rect(left + 39, 166, 2, 186, palette.METAL[1])
        canvas.rect(left, 166, 80, 186, canvas.linear(left, 0, left + 80, 0, [
            (0, "#FFFFFF", 0.35), (0.45, "#FFFFFF", 0), (0.6, "#FFFFFF", 0.2), (1, "#FFFFFF", 0)]))
        canvas.rect(left + 24, 136, 32, 12, palette.INK, rx=3)
        canvas.polygon([(left + 32, 145), (left + 36, 139), (left + 40, 145)], palette.LAMP)
        canvas.polygon([(left + 44, 139), (left + 48, 145), (left + 52, 139)], "#6F7A8F")
    canvas.rect(676, 250, 10, 20, palette.METAL[2], rx=2)
    canvas.circle(681, 256, 2, palette.LAMP_CORE)
    canvas.circle(681, 264, 2, "#DDE3EA")


def _stairwell_door(canvas, left):
    """A plain fire door to the stairs, its exit sign glowing green above it."""
    canvas.rect(left - 6, 170, 92, 182, palette.METAL[2])
    canvas.rect(left, 176, 80, 176, "#7E8AA0")
    canvas.rect(left + 4, 180, 72, 168, "#8E99AE")
    canvas.rect(left + 18, 196, 22, 40, "#5E6478")
    canvas.rect(left + 20, 198, 18, 36, palette.GLASS, 0.55)
    canvas.rect(left + 60, 262, 14, 4, palette.METAL[0], rx=2)
    sign_x, sign_y = left + 40, 152
    lighting.glow(canvas, sign_x, sign_y, 46, "#3FD67A", 0.45)
    canvas.rect(sign_x - 22, sign_y - 8, 44, 16, "#1F8A4C", rx=2)
    canvas.rect(sign_x - 20, sign_y - 6, 40, 12, "#3FD67A", rx=1.5)
    # the little running figure and its arrow
    canvas.circle(sign_x - 10, sign_y - 3, 1.6, "#FFFFFF")
    canvas.path(f"M{sign_x - 13},{sign_y + 4} L{sign_x - 10},{sign_y - 1} L{sign_x - 6},{sign_y + 1} "
                f"M{sign_x - 10},{sign_y - 1} L{sign_x - 8},{sign_y + 5}", "none", stroke="#FFFFFF", stroke_width=1.4)
    canvas.path(f"M{sign_x},{sign_y} h12 m-4,-3 l4,3 l-4,3", "none", stroke="#FFFFFF", stroke_width=1.4)


def _columns(canvas):
    for x in (236, 548):
        canvas.rect(x, 30, 18, FLOOR_Y - 30, STONE[1])
        canvas.rect(x, 30, 5, FLOOR_Y - 30, "#FFFFFF", 0.5)
        canvas.rect(x + 13, 30, 5, FLOOR_Y - 30, STONE[2])


def _floor(canvas):
    canvas.rect(0, FLOOR_Y, 800, 128, canvas.linear(0, FLOOR_Y, 0, 480, [(0, "#D6CEC2"), (1, "#F1ECE4")]))
    # reflections of the lifts and the slat wall
    for left in (596, 690):
        canvas.rect(left, FLOOR_Y, 80, 70, canvas.linear(0, FLOOR_Y, 0, FLOOR_Y + 70, [
            (0, "#B7BEC9", 0.6), (1, "#B7BEC9", 0)]))
    canvas.rect(290, FLOOR_Y, 220, 90, canvas.linear(0, FLOOR_Y, 0, FLOOR_Y + 90, [
        (0, palette.WOOD_LIGHT[1], 0.45), (1, palette.WOOD_LIGHT[1], 0)]))
    vx, vy = 400, 200
    for index in range(-10, 21):
        bottom_x = -400 + index * 80
        top_x = vx + (bottom_x - vx) * (FLOOR_Y - vy) / (480 - vy)
        canvas.line(top_x, FLOOR_Y, bottom_x, 480, "#B5AB9C", 1, 0.55)
    y, step = FLOOR_Y + 8, 8
    while y < 480:
        canvas.line(0, y, 800, y, "#B5AB9C", 1, 0.55)
        step *= 1.4
        y += step
    canvas.rect(0, FLOOR_Y, 800, 3, STONE[2])


def _reception(canvas, tone):
    light, base, dark = palette.WOOD_LIGHT
    # the counter: white stone top, wooden front that curves towards the viewer
    canvas.path("M262,300 Q400,286 538,300 L546,312 Q400,298 254,312 Z", "#F7F4EE")
    canvas.path("M254,312 Q400,298 546,312 L540,392 Q400,410 260,392 Z", base)
    canvas.path("M254,312 Q400,298 546,312 L546,320 Q400,306 254,320 Z", dark, 0.6)
    for offset in range(-120, 140, 40):
        canvas.path(f"M{400 + offset},{306 + abs(offset) * 0.05} L{400 + offset * 1.01},{404 - abs(offset) * 0.1}",
                    "none", stroke=dark, stroke_width=1.5, stroke_opacity=0.5)
    canvas.path("M260,392 Q400,410 540,392 L540,398 Q400,416 260,398 Z", dark)
    canvas.path("M262,300 Q400,286 538,300", "none", stroke=palette.LAMP, stroke_width=2, stroke_opacity=0.6)
    # Lily's lamp, a little plant, a monitor and a bell on the counter
    furniture.table_lamp(canvas, tone, 282, 300, True, body=palette.CLOTH["mustard"][0])
    furniture.potted_plant(canvas, tone, 516, 300, 34, pot=("#F4F1EC", "#D9D3CC"), spread=0.7)
    canvas.rect(440, 262, 56, 34, palette.INK, rx=3)
    canvas.rect(444, 266, 48, 26, "#3D7FC0")
    canvas.rect(464, 292, 8, 8, palette.METAL[2])
    canvas.path("M318,298 Q318,284 330,284 Q342,284 342,298 Z", "#E6C27A")
    canvas.rect(314, 297, 32, 3, "#B88F45")
    # floor reflection of the counter
    canvas.path("M260,398 Q400,416 540,398 L536,440 Q400,456 264,440 Z", canvas.linear(0, 400, 0, 450, [
        (0, palette.WOOD_LIGHT[1], 0.35), (1, palette.WOOD_LIGHT[1], 0)]))


def _bench(canvas, tone):
    """A low padded bench for visitors, near the entrance."""
    base, dark = palette.UPHOLSTERY
    canvas.rect(40, 372, 150, 18, base, rx=6)
    canvas.rect(40, 386, 150, 6, dark, rx=3)
    for x in (52, 172):
        canvas.rect(x, 392, 6, 22, palette.METAL[2])
