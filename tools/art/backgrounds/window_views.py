"""What the city looks like through a window, by hour. Drawn before the wall,
which is then laid over it with the window cut out."""

from . import city_skyline
from . import lighting
from .. import palette
from . import sky


def day(canvas, rng, left, top, right, bottom, clouds=True):
    sky.gradient(canvas, palette.DAY_SKY, top, bottom, left, right)
    if clouds:
        width = right - left
        sky.cloud(canvas, left + width * 0.22, top + (bottom - top) * 0.35, 0.55)
        sky.cloud(canvas, left + width * 0.72, top + (bottom - top) * 0.22, 0.4)
    _towers(canvas, rng, city_skyline.day_looks(), left, top, right, bottom)


def harbour(canvas, rng, left, top, right, bottom):
    """By day over the water: the far shore's towers small on the horizon, the
    sea below glittering."""
    horizon = top + (bottom - top) * 0.6
    sky.gradient(canvas, palette.DAY_SKY, top, horizon, left, right)
    width = right - left
    sky.cloud(canvas, left + width * 0.3, top + (horizon - top) * 0.4, 0.45)
    looks = city_skyline.day_looks()
    span = (left - 10, right + 10)
    city_skyline.row(canvas, rng, looks[0], horizon, (10, 34), (14, 28), span, (2, 2))
    city_skyline.row(canvas, rng, looks[1], horizon, (4, 14), (20, 36), span, (2, 2))
    canvas.rect(left, horizon, width, bottom - horizon, canvas.linear(0, horizon, 0, bottom, [
        (0, "#7DBDEA"), (1, "#3F86C0")]))
    canvas.rect(left, horizon, width, 1.5, palette.DAY_SKY[3], 0.8)
    for _ in range(int(width / 3)):
        y = rng.uniform(horizon + 3, bottom - 2)
        canvas.rect(rng.uniform(left, right - 8), y, rng.uniform(3, 8), 1.2, "#FFFFFF", rng.uniform(0.3, 0.8), rx=0.6)


def morning(canvas, rng, left, top, right, bottom):
    sky.gradient(canvas, ["#8CC4EC", "#C4E2F2", "#FBE3C4", "#FFD29A"], top, bottom, left, right)
    lighting.glow(canvas, left + (right - left) * 0.3, bottom - 10, (right - left) * 0.6, "#FFE1A8", 0.55, 0.6)
    width = right - left
    sky.cloud(canvas, left + width * 0.7, top + (bottom - top) * 0.3, 0.4, "#FFF6EA", "#F6D9C4")
    looks = city_skyline.day_looks()
    looks = [city_skyline.SkylineLook(mix_colour(look.body), mix_colour(look.edge), "#FFF2D6",
                                      look.window_chance, look.window_opacity, look.dark_window,
                                      look.dark_window_opacity) for look in looks]
    _towers(canvas, rng, looks, left, top, right, bottom)


def mix_colour(colour):
    return palette.mix(colour, "#F6C9A0", 0.25)


def dusk(canvas, rng, left, top, right, bottom):
    sky.gradient(canvas, palette.DUSK_SKY, top, bottom, left, right)
    sky.stars(canvas, rng, int((right - left) / 12), (left, top, right, top + (bottom - top) * 0.4), 0.5)
    lighting.glow(canvas, left + (right - left) * 0.6, bottom, (right - left) * 0.5, "#FFB870", 0.45, 0.5)
    _towers(canvas, rng, city_skyline.dusk_looks(), left, top, right, bottom)


def night(canvas, rng, left, top, right, bottom, moon_at=None):
    sky.gradient(canvas, palette.NIGHT_SKY, top, bottom, left, right)
    sky.stars(canvas, rng, int((right - left) / 5), (left, top, right, bottom - 30), 0.8)
    if moon_at:
        sky.moon(canvas, moon_at[0], moon_at[1], moon_at[2])
    lighting.glow(canvas, (left + right) / 2, bottom, (right - left) * 0.6, palette.NIGHT_GLOW[1], 0.35, 0.4)
    _towers(canvas, rng, city_skyline.night_looks(), left, top, right, bottom)


def _towers(canvas, rng, looks, left, top, right, bottom):
    height = bottom - top
    span = (left - 10, right + 10)
    city_skyline.row(canvas, rng, looks[0], bottom, (height * 0.25, height * 0.55), (20, 40), span, (2, 3))
    city_skyline.row(canvas, rng, looks[1], bottom, (height * 0.15, height * 0.4), (26, 48), span, (3, 4))
    city_skyline.row(canvas, rng, looks[2], bottom, (height * 0.06, height * 0.22), (34, 60), span, (3, 4))


def late_evening(canvas, rng, left, top, right, bottom):
    """After sunset: the sky nearly black overhead, the last violet low over
    the roofs, the towers dark with their windows lit."""
    sky.gradient(canvas, [palette.NIGHT_SKY[0], palette.NIGHT_SKY[1], palette.NIGHT_SKY[2], palette.DUSK_SKY[1]], top, bottom, left, right)
    sky.stars(canvas, rng, int((right - left) / 14), (left, top, right, top + (bottom - top) * 0.45), 0.45)
    lighting.glow(canvas, (left + right) / 2, bottom, (right - left) * 0.6, palette.NIGHT_GLOW[0], 0.35, 0.4)
    _towers(canvas, rng, city_skyline.night_looks(), left, top, right, bottom)
