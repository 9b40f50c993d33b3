"""60: outdoors in the city by day. A row of shops and flats across the
street, towers behind them, a crossing in the middle and a tree-lined
pavement in front."""

import random

from .. import city_skyline
from .. import furniture
from .. import lighting
from ... import palette
from .. import sky
from ..light import DAY

STREET_TOP = 338
FACADES = [("#C0644A", "#A0553E"), ("#EFE2CC", "#D6C3A6"), ("#7FC7C0", "#5FA8A2"), ("#E79BB0", "#C97891"),
           ("#D9A441", "#B3822C"), ("#8AA6C4", "#6F8BAA")]
AWNINGS = [(palette.MAGENTA, "#F4F1EC"), (palette.TEAL, "#F4F1EC"), ("#8E2C4B", "#EFE2CC"), (palette.CLOTH["navy"][0], "#F4F1EC")]


def draw(canvas):
    rng = random.Random(60)
    sky.gradient(canvas, palette.DAY_SKY + [palette.DAY_SKY[-1]], 0, 480)
    sky.cloud(canvas, 150, 150, 0.9)
    sky.cloud(canvas, 520, 120, 0.7)
    sky.cloud(canvas, 720, 175, 0.5)
    looks = city_skyline.day_looks()
    city_skyline.row(canvas, rng, looks[0], 240, (80, 150), (26, 48), window_size=(3, 4))
    city_skyline.row(canvas, rng, looks[1], 240, (50, 110), (32, 56), window_size=(3, 4))
    _buildings(canvas, rng)
    _street(canvas)
    _pavement(canvas, rng)
    lighting.vignette(canvas, 0.22)


def _buildings(canvas, rng):
    x = -30
    index = 0
    while x < 820:
        width = rng.uniform(130, 180)
        top = rng.uniform(150, 190)
        base, shade = FACADES[index % len(FACADES)]
        _building(canvas, rng, x, top, width, base, shade, AWNINGS[index % len(AWNINGS)])
        x += width
        index += 1


def _building(canvas, rng, left, top, width, base, shade, awning):
    canvas.rect(left, top, width, STREET_TOP - top, base)
    canvas.rect(left + width - 6, top, 6, STREET_TOP - top, shade)
    canvas.rect(left - 2, top - 8, width + 4, 10, shade)
    canvas.rect(left - 2, top - 8, width + 4, 3, palette.mix(base, "#FFFFFF", 0.3))
    # upper floors
    columns = 3 if width > 150 else 2
    gap = width / columns
    for floor_top in range(int(top + 18), 262 - 40, 46):
        for column in range(columns):
            wx = left + gap * column + gap / 2 - 14
            canvas.rect(wx - 3, floor_top - 3, 34, 40, palette.mix(base, "#FFFFFF", 0.35))
            canvas.rect(wx, floor_top, 28, 34, "#A7D3E6")
            canvas.rect(wx, floor_top, 28, 34, canvas.linear(0, floor_top, 0, floor_top + 34, [
                (0, "#FFFFFF", 0.5), (1, "#FFFFFF", 0)]))
            canvas.rect(wx + 13, floor_top, 2, 34, palette.mix(base, "#FFFFFF", 0.35))
            canvas.rect(wx - 5, floor_top + 34, 38, 4, shade)
            if rng.random() < 0.35:
                # a window box of flowers
                canvas.rect(wx - 2, floor_top + 26, 32, 8, palette.WOOD_LIGHT[1])
                for flower in range(6):
                    canvas.circle(wx + 2 + flower * 5, floor_top + 25, 3,
                                  rng.choice([palette.MAGENTA, "#F2C94C", "#F6E3F0", "#E0503F"]))
    # the shop on the ground floor
    shop_top = 268
    canvas.rect(left + 8, shop_top, width - 16, STREET_TOP - shop_top, palette.mix(shade, "#000000", 0.2))
    canvas.rect(left + 14, shop_top + 14, width * 0.55, STREET_TOP - shop_top - 20, "#BFE0EE")
    canvas.rect(left + 14, shop_top + 14, width * 0.55, STREET_TOP - shop_top - 20, canvas.linear(
        0, shop_top, 0, STREET_TOP, [(0, "#5E6478", 0.5), (1, "#5E6478", 0)]))
    canvas.polygon([(left + 20, STREET_TOP - 6), (left + 34, STREET_TOP - 6), (left + 54, shop_top + 14),
                    (left + 40, shop_top + 14)], "#FFFFFF", 0.35)
    door_x = left + 22 + width * 0.55
    canvas.rect(door_x, shop_top + 12, width - 16 - (door_x - left) - 4, STREET_TOP - shop_top - 12, palette.INK)
    canvas.rect(door_x + 4, shop_top + 16, width - 16 - (door_x - left) - 12, 30, "#A7D3E6", 0.6)
    # striped awning with a scalloped edge
    stripe, light = awning
    stripes = int(width // 16)
    for index in range(stripes):
        colour = stripe if index % 2 == 0 else light
        sx = left + 4 + index * (width - 8) / stripes
        sw = (width - 8) / stripes
        canvas.polygon([(sx + 2, shop_top - 12), (sx + sw + 2, shop_top - 12), (sx + sw, shop_top + 10), (sx, shop_top + 10)],
                       colour)
        canvas.circle(sx + sw / 2, shop_top + 10, sw / 2, colour)
    canvas.rect(left + 4, shop_top - 16, width - 8, 5, palette.mix(stripe, "#000000", 0.25))


def _street(canvas):
    canvas.rect(0, STREET_TOP, 800, 14, "#D5D8DE")
    canvas.rect(0, STREET_TOP + 12, 800, 3, "#9AA0AE")
    canvas.rect(0, STREET_TOP + 15, 800, 62, canvas.linear(0, STREET_TOP + 15, 0, STREET_TOP + 77, [
        (0, "#6F768A"), (1, "#5E6478")]))
    for x in range(0, 800, 70):
        if 280 < x < 520:
            continue
        canvas.rect(x + 10, STREET_TOP + 44, 40, 3, "#F4F1EC", 0.8)
    # a zebra crossing in the middle
    for index in range(9):
        x = 296 + index * 24
        canvas.polygon([(x + 4, STREET_TOP + 17), (x + 18, STREET_TOP + 17), (x + 16 + (x - 400) * 0.08, STREET_TOP + 75),
                        (x - 2 + (x - 400) * 0.08, STREET_TOP + 75)], "#F4F1EC", 0.9)
    canvas.rect(0, STREET_TOP + 77, 800, 5, "#9AA0AE")


def _pavement(canvas, rng):
    top = STREET_TOP + 82
    canvas.rect(0, top, 800, 480 - top, "#D9D3CC")
    for y in range(top, 480, 18):
        canvas.line(0, y, 800, y, "#BDB4A6", 1)
    for row, y in enumerate(range(top, 480, 18)):
        offset = 0 if row % 2 else 30
        for x in range(offset, 800, 60):
            canvas.line(x, y, x - 6, y + 18, "#BDB4A6", 1)
    # shadows of the trees fall to the lower right
    for x in (90, 710):
        canvas.ellipse(x + 40, 462, 110, 14, "#8A7F70", 0.25)
    for x in (90, 710):
        _street_tree(canvas, x, 466)
    _lamp_post(canvas, 200, 460)
    _lamp_post(canvas, 600, 460)
    furniture.potted_plant(canvas, DAY, 300, 472, 60, pot=("#8A91A2", "#5E6478"))
    furniture.potted_plant(canvas, DAY, 500, 472, 60, pot=("#8A91A2", "#5E6478"))


def _street_tree(canvas, x, base):
    canvas.rect(x - 26, base - 6, 52, 8, "#5E6478", rx=2)
    canvas.rect(x - 7, base - 160, 14, 156, palette.WOOD_DARK[1])
    canvas.rect(x - 7, base - 160, 5, 156, palette.WOOD_DARK[0])
    for dx, dy, radius, colour in ((-40, -190, 52, palette.PLANT[2]), (40, -196, 56, palette.PLANT[2]),
                                   (0, -230, 64, palette.PLANT[1]), (-30, -210, 44, palette.PLANT[1]),
                                   (-16, -246, 40, palette.PLANT[0]), (26, -220, 34, palette.PLANT[0])):
        canvas.circle(x + dx, base + dy, radius, colour)


def _lamp_post(canvas, x, base):
    iron = palette.CLOTH["navy"][1]
    canvas.rect(x - 3, base - 170, 6, 170, iron)
    canvas.rect(x - 8, base - 12, 16, 12, iron)
    canvas.path(f"M{x},{base - 170} q0,-14 18,-14 h10", "none", stroke=iron, stroke_width=4)
    canvas.path(f"M{x + 18},{base - 186} h22 l-4,10 h-14 Z", iron)
    canvas.rect(x + 22, base - 176, 14, 3, "#F4F1EC")
