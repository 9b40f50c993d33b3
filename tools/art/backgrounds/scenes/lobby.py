"""67: the front lobby of the office building.

Glass entrance doors on the left, the reception desk in the middle in front of
a slatted wood wall with the firm's logo (a small white wave), the lift and
the stairwell door under its green exit sign on the right, Lily's plants and
her desk lamp, a polished stone floor that mirrors them.

One picture serves the lobby's mornings and its nights, so it is drawn at
the turn between them: dark outside the glass, the downlights on but low,
Lily's lamp off, the exit sign glowing green and the stairwell door standing
half open on the dark stairs. Warm enough to be welcoming, dim enough for
plants to stand against the glass like people.
"""

import random

from .. import furniture
from .. import lighting
from ... import palette
from .. import room
from .. import window_views
from ..light import Light

# The lobby's own hour: the day's colours pulled a third of the way into the
# evening violet, the lights on.
LOBBY = Light("#2E2560", 0.38, True, "lobby")

FLOOR_Y = 352
ENTRANCE = (28, 112, 212, 352)
STONE = ["#EFEAE2", "#DCD5CA", "#BDB4A6"]


def draw(canvas):
    tone = LOBBY
    left, top, right, bottom = ENTRANCE
    window_views.late_evening(canvas, random.Random(68), left, top - 40, right, bottom - 40)
    # the pavement outside, lit by a street lamp
    canvas.rect(left, bottom - 40, right - left, 40, "#2A2450")
    canvas.rect(left, bottom - 40, right - left, 4, "#4A3F80")
    lighting.glow(canvas, 170, bottom - 34, 70, palette.LAMP, 0.25, 0.5)
    room.glass_sheen(canvas, left, top, right, bottom, 0.12)
    room.wall_with_openings(canvas, tone(STONE[0]), 0, FLOOR_Y, [ENTRANCE])
    room.wall_light(canvas, 0, FLOOR_Y, tone(STONE[2]), 0.5, from_y=FLOOR_Y)
    _ceiling(canvas, tone)
    _entrance_frame(canvas, tone)
    _slat_wall(canvas, tone)
    _lifts(canvas, tone)
    _columns(canvas, tone)
    _floor(canvas, tone)
    # The plants inside the glass stand dark against the night outside.
    furniture.potted_plant(canvas, _dimmer(tone), 120, FLOOR_Y + 20, 150, pot=("#4E5670", "#363C52"), spread=1.1)
    for x in (236, 566):
        furniture.potted_plant(canvas, tone, x, FLOOR_Y + 10, 112, pot=("#4E5670", "#363C52"), spread=0.9)
    canvas.ellipse(400, 404, 160, 12, "#2A2238", 0.3)
    # warm light pooled on the stone in front of the desk
    lighting.glow(canvas, 400, 430, 260, palette.LAMP, 0.12, 0.3)
    _reception(canvas, tone)
    _bench(canvas, tone)
    # The green of the exit sign reaches the floor in front of the stairs.
    lighting.glow(canvas, 636, FLOOR_Y + 20, 120, "#3FD67A", 0.14, 0.35)
    lighting.vignette(canvas, 0.38)


def _dimmer(tone):
    return Light(tone.tint, min(1.0, tone.amount + 0.3), tone.lamps_on, tone.name)


def _ceiling(canvas, tone):
    canvas.rect(0, 0, 800, 26, tone(STONE[1]))
    canvas.rect(0, 26, 800, 4, tone(STONE[2]))
    for x in range(60, 800, 110):
        canvas.ellipse(x, 20, 16, 4, palette.LAMP_CORE)
        # each downlight throws a soft cone down the wall
        lighting.beam(canvas, [(x - 14, 26), (x + 14, 26), (x + 46, 200), (x - 46, 200)], (x, 26), (x, 200), palette.LAMP, 0.16)
        lighting.glow(canvas, x, 34, 50, palette.LAMP, 0.3, 0.8)
        # and a warm scallop where the cone meets the wall
        lighting.glow(canvas, x, 170, 64, palette.LAMP, 0.16, 1.5)


def _entrance_frame(canvas, tone):
    left, top, right, bottom = ENTRANCE
    metal, dark = tone(palette.METAL[1]), tone(palette.METAL[2])
    room.window_frame(canvas, left, top, right, bottom, metal, dark, mullions=(120,), transoms=(150,), thickness=6)
    for x in (113, 127):
        canvas.rect(x - 2, 230, 4, 60, tone(palette.METAL[0]), rx=2)
    canvas.rect(left, 330, right - left, 4, tone(palette.METAL[0]), 0.6)


def _slat_wall(canvas, tone):
    light, base, dark = (tone(c) for c in palette.WOOD_LIGHT)
    canvas.rect(290, 80, 220, 272, dark)
    for x in range(292, 510, 12):
        canvas.rect(x, 80, 8, 272, base)
        canvas.rect(x, 80, 2, 272, light)
    lighting.glow(canvas, 400, 80, 200, palette.LAMP, 0.4, 0.9)
    # the firm's logo: a small white wave curling over, on a brass plate line
    brass, brass_dark = "#E6C27A", "#B88F45"
    lighting.glow(canvas, 400, 182, 70, "#FFFFFF", 0.22)
    canvas.path("M358,204 C366,178 390,156 418,158 C438,160 446,178 436,190 C430,178 416,174 406,182 "
                "C398,188 398,198 408,204 Z", "#FFFFFF")
    canvas.path("M408,204 C400,196 402,186 410,182 C416,179 424,180 428,184 C420,182 412,188 414,198 Z",
                palette.mix("#FFFFFF", light, 0.35))
    canvas.path("M352,214 q12,-7 24,0 t24,0 t24,0 t24,0", "none", stroke="#FFFFFF", stroke_width=3)
    canvas.rect(350, 228, 100, 4, brass, rx=2)
    canvas.rect(366, 236, 68, 3, brass_dark, rx=1.5)


def _lifts(canvas, tone):
    _stairwell_door(canvas, tone, 596)
    for left in (690,):
        canvas.rect(left - 8, 156, 96, 196, tone(palette.METAL[1]))
        canvas.rect(left, 166, 80, 186, tone("#D3D8E0"))
        canvas.rect(left + 39, 166, 2, 186, tone(palette.METAL[1]))
        canvas.rect(left, 166, 80, 186, canvas.linear(left, 0, left + 80, 0, [
            (0, "#FFFFFF", 0.35), (0.45, "#FFFFFF", 0), (0.6, "#FFFFFF", 0.2), (1, "#FFFFFF", 0)]))
        canvas.rect(left + 24, 136, 32, 12, palette.INK, rx=3)
        canvas.polygon([(left + 32, 145), (left + 36, 139), (left + 40, 145)], palette.LAMP)
        canvas.polygon([(left + 44, 139), (left + 48, 145), (left + 52, 139)], "#6F7A8F")
    canvas.rect(676, 250, 10, 20, tone(palette.METAL[2]), rx=2)
    canvas.circle(681, 256, 2, palette.LAMP_CORE)
    canvas.circle(681, 264, 2, "#DDE3EA")


def _stairwell_door(canvas, tone, left):
    """The fire door to the stairs, standing half open on the dark stairwell,
    its exit sign glowing green above it."""
    canvas.rect(left - 6, 170, 92, 182, tone(palette.METAL[2]))
    # the stairwell beyond: black, the first steps just caught by the green
    canvas.rect(left, 176, 80, 176, "#07060F")
    for k in range(4):
        y = 300 + k * 13
        canvas.rect(left + 34, y, 46, 3, "#1F4A34", 0.5 - k * 0.08)
    canvas.rect(left + 34, 176, 46, 176, canvas.linear(left + 34, 0, left + 80, 0, [(0, "#3FD67A", 0.08), (1, "#3FD67A", 0)]))
    # the door leaf, swung in on its hinges at the left, seen edge-on as it turns
    hinge, swing = left, left + 40
    leaf = [(hinge, 176), (swing, 186), (swing, 346), (hinge, 352)]
    canvas.polygon(leaf, tone("#7E8AA0"))
    canvas.polygon([(hinge + 3, 182), (swing - 3, 190), (swing - 3, 342), (hinge + 3, 347)], tone("#8E99AE"))
    canvas.polygon([(swing - 3, 186), (swing + 2, 187), (swing + 2, 345), (swing - 3, 346)], tone(palette.METAL[2]))
    canvas.polygon([(hinge + 10, 200), (hinge + 26, 204), (hinge + 26, 242), (hinge + 10, 240)], tone("#5E6478"))
    canvas.polygon([(hinge + 11, 202), (hinge + 25, 205.5), (hinge + 25, 240.5), (hinge + 11, 238.5)], "#12101E", 0.8)
    canvas.rect(swing - 10, 266, 7, 4, tone(palette.METAL[0]), rx=2)
    # green light on the leaf's face from the sign above
    canvas.polygon(leaf, canvas.linear(0, 176, 0, 280, [(0, "#3FD67A", 0.22), (1, "#3FD67A", 0)]))
    sign_x, sign_y = left + 40, 152
    lighting.glow(canvas, sign_x, sign_y, 70, "#3FD67A", 0.5)
    lighting.glow(canvas, sign_x, sign_y, 26, "#B8FFD2", 0.45)
    canvas.rect(sign_x - 22, sign_y - 8, 44, 16, "#1F8A4C", rx=2)
    canvas.rect(sign_x - 20, sign_y - 6, 40, 12, "#3FD67A", rx=1.5)
    # the little running figure and its arrow
    canvas.circle(sign_x - 10, sign_y - 3, 1.6, "#FFFFFF")
    canvas.path(f"M{sign_x - 13},{sign_y + 4} L{sign_x - 10},{sign_y - 1} L{sign_x - 6},{sign_y + 1} "
                f"M{sign_x - 10},{sign_y - 1} L{sign_x - 8},{sign_y + 5}", "none", stroke="#FFFFFF", stroke_width=1.4)
    canvas.path(f"M{sign_x},{sign_y} h12 m-4,-3 l4,3 l-4,3", "none", stroke="#FFFFFF", stroke_width=1.4)


def _columns(canvas, tone):
    for x in (236, 548):
        canvas.rect(x, 30, 18, FLOOR_Y - 30, tone(STONE[1]))
        canvas.rect(x, 30, 5, FLOOR_Y - 30, palette.LAMP_CORE, 0.3)
        canvas.rect(x + 13, 30, 5, FLOOR_Y - 30, tone(STONE[2]))


def _floor(canvas, tone):
    canvas.rect(0, FLOOR_Y, 800, 128, canvas.linear(0, FLOOR_Y, 0, 480, [(0, tone("#D6CEC2")), (1, tone("#F1ECE4"))]))
    # reflections of the lifts and the slat wall
    for left in (596, 690):
        canvas.rect(left, FLOOR_Y, 80, 70, canvas.linear(0, FLOOR_Y, 0, FLOOR_Y + 70, [
            (0, tone("#B7BEC9"), 0.6), (1, tone("#B7BEC9"), 0)]))
    canvas.rect(290, FLOOR_Y, 220, 90, canvas.linear(0, FLOOR_Y, 0, FLOOR_Y + 90, [
        (0, tone(palette.WOOD_LIGHT[1]), 0.45), (1, tone(palette.WOOD_LIGHT[1]), 0)]))
    vx, vy = 400, 200
    for index in range(-10, 21):
        bottom_x = -400 + index * 80
        top_x = vx + (bottom_x - vx) * (FLOOR_Y - vy) / (480 - vy)
        canvas.line(top_x, FLOOR_Y, bottom_x, 480, tone("#B5AB9C"), 1, 0.55)
    y, step = FLOOR_Y + 8, 8
    while y < 480:
        canvas.line(0, y, 800, y, tone("#B5AB9C"), 1, 0.55)
        step *= 1.4
        y += step
    canvas.rect(0, FLOOR_Y, 800, 3, tone(STONE[2]))


def _reception(canvas, tone):
    light, base, dark = (tone(c) for c in palette.WOOD_LIGHT)
    # the counter: white stone top, wooden front that curves towards the viewer
    canvas.path("M262,300 Q400,286 538,300 L546,312 Q400,298 254,312 Z", tone("#F7F4EE"))
    canvas.path("M254,312 Q400,298 546,312 L540,392 Q400,410 260,392 Z", base)
    canvas.path("M254,312 Q400,298 546,312 L546,320 Q400,306 254,320 Z", dark, 0.6)
    for offset in range(-120, 140, 40):
        canvas.path(f"M{400 + offset},{306 + abs(offset) * 0.05} L{400 + offset * 1.01},{404 - abs(offset) * 0.1}",
                    "none", stroke=dark, stroke_width=1.5, stroke_opacity=0.5)
    canvas.path("M260,392 Q400,410 540,392 L540,398 Q400,416 260,398 Z", dark)
    canvas.path("M262,300 Q400,286 538,300", "none", stroke=palette.LAMP, stroke_width=2, stroke_opacity=0.6)
    # Lily's lamp, a little plant, a monitor and a bell on the counter
    # Lily's lamp is off for the night; her screen sleeps.
    furniture.table_lamp(canvas, tone, 282, 300, False, body=palette.CLOTH["mustard"][0])
    furniture.potted_plant(canvas, tone, 516, 300, 34, pot=("#F4F1EC", "#D9D3CC"), spread=0.7)
    canvas.rect(440, 262, 56, 34, palette.INK, rx=3)
    canvas.rect(444, 266, 48, 26, "#1E2A48")
    canvas.rect(444, 266, 48, 26, canvas.linear(444, 266, 492, 292, [(0, "#5F7FB0", 0.35), (1, "#5F7FB0", 0)]))
    canvas.rect(464, 292, 8, 8, tone(palette.METAL[2]))
    canvas.path("M318,298 Q318,284 330,284 Q342,284 342,298 Z", tone("#E6C27A"))
    canvas.rect(314, 297, 32, 3, tone("#B88F45"))
    # the downlights catch the counter's top edge
    canvas.path("M262,300 Q400,286 538,300", "none", stroke=palette.LAMP_CORE, stroke_width=1.5, stroke_opacity=0.6)
    # floor reflection of the counter
    canvas.path("M260,398 Q400,416 540,398 L536,440 Q400,456 264,440 Z", canvas.linear(0, 400, 0, 450, [
        (0, base, 0.35), (1, base, 0)]))


def _bench(canvas, tone):
    """A low padded bench for visitors, near the entrance."""
    base, dark = (tone(c) for c in palette.UPHOLSTERY)
    canvas.rect(40, 372, 150, 18, base, rx=6)
    canvas.rect(40, 386, 150, 6, dark, rx=3)
    for x in (52, 172):
        canvas.rect(x, 392, 6, 22, tone(palette.METAL[2]))
