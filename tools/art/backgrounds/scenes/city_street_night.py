"""56: a city street at night after rain, looking down the road between shops
and flats: lamps, glowing shop windows, a few plain neon signs, and a wet
road and pavement that hold every light as a long streak."""

import random

from .. import city_skyline
from .. import lighting
from ... import palette
from .. import sky
from ..street_view import EYE_HEIGHT, HORIZON_Y, project, quad_facing, quad_on_ground, quad_on_side

ROAD = 3.6
KERB = 6.5
FAR = 60.0
NEAR = 1.0
SEGMENTS = [(1.0, 4.5), (4.5, 8.5), (8.5, 13.0), (13.0, 19.0), (19.0, 27.0), (27.0, 38.0), (38.0, 60.0)]
FACADES = ["#2A2152", "#33285E", "#251C4A", "#3A2C66", "#2E2456"]
AWNINGS = [palette.MAGENTA, palette.TEAL, "#8E2C4B", "#D9A441"]


BOX_BOTTOM = 125  # the dialogue box covers the picture above this line


def draw(canvas):
    rng = random.Random(56)
    sky.gradient(canvas, palette.NIGHT_SKY + ["#6B3A7E"], 0, HORIZON_Y + 10)
    sky.stars(canvas, rng, 90, (200, 0, 600, 200), 0.7)
    looks = city_skyline.night_looks()
    city_skyline.row(canvas, rng, looks[0], HORIZON_Y + 2, (40, 110), (16, 32), span=(250, 550), window_size=(2, 2))
    city_skyline.row(canvas, rng, looks[1], HORIZON_Y + 2, (20, 60), (20, 36), span=(280, 520), window_size=(2, 3))
    lighting.glow(canvas, 400, HORIZON_Y, 200, palette.NIGHT_GLOW[1], 0.4, 0.4)
    _ground(canvas, rng)
    for side in (-1, 1):
        _facades(canvas, rng, side)
    _lamps(canvas)
    _wet_streaks(canvas)
    _traffic(canvas)
    lighting.vignette(canvas, 0.5)


def _ground(canvas, rng):
    canvas.polygon(quad_on_ground(-40, 40, NEAR, FAR), "#1A1638")
    road = quad_on_ground(-ROAD, ROAD, NEAR * 0.5, FAR)
    canvas.polygon(road, canvas.linear(0, 480, 0, HORIZON_Y, [(0, "#2A2450"), (1, "#4A3A70")]))
    for side in (-1, 1):
        canvas.polygon(quad_on_ground(side * ROAD, side * (ROAD + 0.25), NEAR * 0.5, FAR, EYE_HEIGHT - 0.12),
                       "#5E557F")
        canvas.polygon(quad_on_ground(side * (ROAD + 0.25), side * KERB, NEAR * 0.5, FAR, EYE_HEIGHT - 0.12),
                       "#2F2857")
    # lane dashes
    z = 1.4
    while z < FAR:
        canvas.polygon(quad_on_ground(-0.08, 0.08, z, z + 1.6), "#F4EFD8", 0.55)
        z += 4.0
    # the wet road holds the sky's glow down its middle
    canvas.polygon(road, canvas.linear(0, HORIZON_Y, 0, 480, [(0, palette.NIGHT_GLOW[1], 0.35), (0.5, palette.NIGHT_GLOW[0], 0.12), (1, palette.NIGHT_GLOW[0], 0)]))
    for _ in range(30):
        z = rng.uniform(2, 20)
        x = rng.uniform(-ROAD, ROAD)
        px, py = project(x, EYE_HEIGHT, z)
        canvas.rect(px, py, 40 / z, 1.2, rng.choice([palette.MAGENTA_NEON, palette.TEAL_NEON, palette.LAMP]),
                    0.3, rx=0.6)


def _facades(canvas, rng, side):
    x = side * KERB
    for index, (z_near, z_far) in enumerate(SEGMENTS[::-1]):
        height = rng.uniform(9, 18)
        colour = FACADES[(index + (side > 0)) % len(FACADES)]
        canvas.polygon(quad_on_side(x, z_near, z_far, -height, EYE_HEIGHT), colour)
        # roof cornice
        canvas.polygon(quad_on_side(x, z_near, z_far, -height, -height + 0.5), palette.mix(colour, "#FFFFFF", 0.12))
        # upper floors: windows in a grid
        floors = int((height - 3.5) // 3)
        columns = max(1, int((z_far - z_near) // 2.2))
        for floor in range(floors):
            y_top = -height + 1.5 + floor * 3
            for column in range(columns):
                z0 = z_near + (z_far - z_near) * (column + 0.25) / columns
                z1 = z_near + (z_far - z_near) * (column + 0.75) / columns
                lit = rng.random() < 0.45
                opacity = rng.uniform(0.6, 0.95) if lit else 0.8
                pane = quad_on_side(x * 0.999, z0, z1, y_top, y_top + 1.6)
                if min(y for _, y in pane) < BOX_BOTTOM:
                    # Under the dialogue box the upper floors stay dark and quiet.
                    lit, opacity = False, 0.5
                canvas.polygon(pane, palette.LAMP if lit else "#1A1538", opacity)
        _shopfront(canvas, rng, x, z_near, z_far, side, index)
        # the edge of the building that faces the viewer
        edge = quad_facing(x, x + side * 0.6, -height, EYE_HEIGHT, z_near) if side < 0 else \
            quad_facing(x - side * 0.6, x, -height, EYE_HEIGHT, z_near)
        canvas.polygon(edge, palette.mix(colour, "#000000", 0.25))


def _shopfront(canvas, rng, x, z_near, z_far, side, index):
    glass_near = z_near + (z_far - z_near) * 0.12
    glass_far = z_far - (z_far - z_near) * 0.12
    window = quad_on_side(x * 0.999, glass_near, glass_far, -1.4, EYE_HEIGHT - 0.5)
    colour = rng.choice([palette.LAMP, palette.LAMP, "#FFB0D8", "#9FF0EA"])
    top_y = min(point[1] for point in window)
    bottom_y = max(point[1] for point in window)
    canvas.polygon(window, canvas.linear(0, top_y, 0, bottom_y, [(0, colour, 0.55), (1, colour, 0.9)]))
    # shelves and goods inside, then the glazing bars and a door
    span = glass_far - glass_near
    for shelf_y in (-0.4, 0.5):
        canvas.polygon(quad_on_side(x * 0.9985, glass_near, glass_far, shelf_y, shelf_y + 0.12), "#3A2C66", 0.5)
    for step in range(1, 6):
        z0 = glass_near + span * (step / 6 - 0.05)
        z1 = glass_near + span * (step / 6 + 0.02)
        canvas.polygon(quad_on_side(x * 0.9985, z0, z1, -0.3, 0.5), rng.choice(AWNINGS), 0.45)
    for step in (1 / 3, 2 / 3):
        z = glass_near + span * step
        canvas.polygon(quad_on_side(x * 0.998, z, z + 0.12, -1.4, EYE_HEIGHT - 0.5), "#1A1538")
    door_near = glass_far
    door_far = min(z_far - 0.1, glass_far + (z_far - z_near) * 0.1)
    canvas.polygon(quad_on_side(x * 0.999, door_near, door_far, -1.2, EYE_HEIGHT - 0.12), "#151230")
    canvas.polygon(quad_on_side(x * 0.998, glass_near, glass_far, 0.9, EYE_HEIGHT - 0.5), "#1A1538", 0.6)
    # light spilling onto the pavement
    spill = quad_on_ground(x, x - side * 2.2, glass_near, glass_far, EYE_HEIGHT - 0.12)
    canvas.polygon(spill, colour, 0.12)
    # an awning over the window
    awning = AWNINGS[(index * 3 + (side > 0)) % len(AWNINGS)]
    top_near, top_far = project(x, -2.0, glass_near), project(x, -2.0, glass_far)
    low_near = project(x - side * 0.9, -1.4, glass_near)
    low_far = project(x - side * 0.9, -1.4, glass_far)
    canvas.polygon([top_near, top_far, low_far, low_near], awning)
    # neon sign above some shops: a ring or a crescent
    if index % 2 == 0:
        z_mid = (z_near + z_far) / 2
        cx, cy = project(x * 0.998, -3.2, z_mid)
        size = 200 / z_mid
        neon = palette.MAGENTA_NEON if (index + (side > 0)) % 2 else palette.TEAL_NEON
        lighting.glow(canvas, cx, cy, size * 2.5, neon, 0.4)
        if index % 4 == 0:
            r = size * 0.5
            canvas.path(f"M{cx + r * 0.2:.1f},{cy - r:.1f} A{r:.1f},{r:.1f} 0 1,0 {cx + r * 0.2:.1f},{cy + r:.1f} "
                        f"A{r * 0.75:.1f},{r * 0.8:.1f} 0 1,1 {cx + r * 0.2:.1f},{cy - r:.1f} Z", "none", stroke=neon,
                        stroke_width=max(1, size * 0.12))
        else:
            canvas.circle(cx, cy, size * 0.5, "none")
            canvas.path(f"M{cx - size * 0.5:.1f},{cy:.1f} a{size * 0.5:.1f},{size * 0.5:.1f} 0 1,0 {size:.1f},0 "
                        f"a{size * 0.5:.1f},{size * 0.5:.1f} 0 1,0 {-size:.1f},0", "none", stroke=neon,
                        stroke_width=max(1, size * 0.12))


def _wet_streaks(canvas):
    """Every lamp stands on the wet road again, upside down: a long streak of
    its light running towards the viewer."""
    for z in (2.2, 5.0, 9.0, 15.0, 24.0, 38.0):
        for side in (-1, 1):
            x = side * (ROAD + 0.6) - side * 0.8
            _, head_y = project(x, -3.4, z)
            foot_x, foot_y = project(x, EYE_HEIGHT, z)
            length = min(480 - foot_y, (foot_y - head_y) * 1.1)
            lighting.reflection(canvas, foot_x, foot_y, length, max(2.0, 70 / z), palette.LAMP, 0.55)
    # puddles on the pavements with the neon in them
    for x, y, rx, colour in ((150, 436, 70, palette.MAGENTA_NEON), (650, 448, 80, palette.TEAL_NEON), (250, 398, 40, palette.LAMP)):
        canvas.ellipse(x, y, rx, rx * 0.12, "#3A3470", 0.55)
        canvas.ellipse(x, y, rx * 0.6, rx * 0.06, colour, 0.22)


def _lamps(canvas):
    for z in (2.2, 5.0, 9.0, 15.0, 24.0, 38.0):
        for side in (-1, 1):
            x = side * (ROAD + 0.6)
            foot = project(x, EYE_HEIGHT - 0.12, z)
            head = project(x, -3.4, z)
            arm = project(x - side * 0.8, -3.4, z)
            width = max(1.2, 24 / z)
            canvas.line(foot[0], foot[1], head[0], head[1], "#151230", width)
            canvas.line(head[0], head[1], arm[0], arm[1], "#151230", width * 0.8)
            lighting.glow(canvas, arm[0], arm[1] + width, 500 / z, palette.LAMP, 0.4)
            canvas.ellipse(arm[0], arm[1] + width * 0.8, width * 1.6, width * 0.7, palette.LAMP_CORE)
            pool_x, pool_y = project(x - side * 0.8, EYE_HEIGHT, z)
            lighting.glow(canvas, pool_x, pool_y, 900 / z, palette.LAMP, 0.22, 0.25)


def _traffic(canvas):
    """Tail lights far down the road and a car waiting at the kerb."""
    for z, x in ((30, -1.6), (42, 1.8), (50, -1.4)):
        for dx in (-0.6, 0.6):
            px, py = project(x + dx, EYE_HEIGHT - 0.7, z)
            lighting.glow(canvas, px, py, 80 / z, "#FF4A5A" if x < 0 else "#FFF2D6", 0.6)
    _parked_car(canvas, 11.0, 2.0)


def _parked_car(canvas, z, x):
    """A small hatchback seen from behind, waiting at the kerb."""
    left, top = project(x - 0.9, EYE_HEIGHT - 1.45, z)
    right, bottom = project(x + 0.9, EYE_HEIGHT, z)
    width, height = right - left, bottom - top
    body = "#15122E"
    canvas.ellipse((left + right) / 2, bottom, width * 0.6, height * 0.08, "#000000", 0.4)
    for wheel in (left + width * 0.08, right - width * 0.2):
        canvas.rect(wheel, bottom - height * 0.16, width * 0.12, height * 0.16, "#08071A", rx=2)
    canvas.path(f"M{left + width * 0.16:.1f},{top + height * 0.45:.1f} L{left + width * 0.24:.1f},{top:.1f} "
                f"H{right - width * 0.24:.1f} L{right - width * 0.16:.1f},{top + height * 0.45:.1f} Z", body)
    canvas.path(f"M{left + width * 0.22:.1f},{top + height * 0.4:.1f} L{left + width * 0.28:.1f},{top + height * 0.08:.1f} "
                f"H{right - width * 0.28:.1f} L{right - width * 0.22:.1f},{top + height * 0.4:.1f} Z", "#3A3470")
    canvas.polygon([(left + width * 0.3, top + height * 0.38), (left + width * 0.38, top + height * 0.38),
                    (left + width * 0.48, top + height * 0.1), (left + width * 0.4, top + height * 0.1)], "#8A7CC8", 0.4)
    canvas.rect(left, top + height * 0.42, width, height * 0.44, body, rx=height * 0.1)
    canvas.rect(left, top + height * 0.42, width, height * 0.05, "#3A3470", rx=1)
    for light_x in (left + width * 0.03, right - width * 0.21):
        canvas.rect(light_x, top + height * 0.52, width * 0.18, height * 0.1, "#FF4A5A", rx=1)
        lighting.glow(canvas, light_x + width * 0.09, top + height * 0.57, width * 0.3, "#FF4A5A", 0.45)
    canvas.rect(left + width * 0.38, top + height * 0.64, width * 0.24, height * 0.1, "#F4EFD8", 0.7, rx=1)
    canvas.rect(left - width * 0.02, top + height * 0.78, width * 1.04, height * 0.08, "#0B0A22", rx=2)
    # the tail lights' smear on the wet road
    for light_x in (left + width * 0.12, right - width * 0.12):
        canvas.rect(light_x - 2, bottom, 4, height * 0.9, canvas.linear(0, bottom, 0, bottom + height * 0.9, [
            (0, "#FF4A5A", 0.4), (1, "#FF4A5A", 0)]))
