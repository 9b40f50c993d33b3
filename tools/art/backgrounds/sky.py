"""Skies: gradients, stars, the moon, the sun and clouds."""

from . import lighting
from .. import palette


def gradient(canvas, colours, top=0, bottom=None, left=0, right=None):
    """Fills a band with evenly spaced colour stops from top to bottom."""
    bottom = canvas.height if bottom is None else bottom
    right = canvas.width if right is None else right
    step = 1 / (len(colours) - 1)
    stops = [(index * step, colour) for index, colour in enumerate(colours)]
    canvas.rect(left, top, right - left, bottom - top, canvas.linear(0, top, 0, bottom, stops))


def stars(canvas, rng, count, area, brightest=1.0):
    """Scatters stars over area (left, top, right, bottom), dimmer towards the bottom."""
    left, top, right, bottom = area
    for _ in range(count):
        x = rng.uniform(left, right)
        y = top + (bottom - top) * rng.random() ** 1.6
        fade = 1 - (y - top) / (bottom - top) * 0.7
        radius = rng.choice([0.6, 0.7, 0.8, 0.9, 1.1, 1.3])
        colour = rng.choice([palette.STAR, palette.STAR, palette.STAR_COOL])
        canvas.circle(x, y, radius, colour, brightest * fade * rng.uniform(0.45, 1.0))
    for _ in range(max(1, count // 25)):
        x = rng.uniform(left, right)
        y = top + (bottom - top) * rng.random() ** 2
        twinkle(canvas, x, y, rng.uniform(3.5, 6), brightest)


def twinkle(canvas, x, y, size, strength=1.0):
    """A brighter star with a soft halo and a four-pointed glint."""
    lighting.glow(canvas, x, y, size * 2.2, palette.STAR_COOL, 0.35 * strength)
    thin = size * 0.16
    canvas.polygon(
        [(x, y - size), (x + thin, y - thin), (x + size, y), (x + thin, y + thin),
         (x, y + size), (x - thin, y + thin), (x - size, y), (x - thin, y - thin)],
        palette.STAR, 0.9 * strength,
    )


def moon(canvas, cx, cy, radius, halo=0.22):
    """A full moon with a wide halo and a few soft maria."""
    lighting.glow(canvas, cx, cy, radius * 5, palette.MOON, halo * 0.6)
    lighting.glow(canvas, cx, cy, radius * 2.2, palette.MOON, halo)
    canvas.circle(cx, cy, radius, palette.MOON)
    canvas.circle(cx + radius * 0.12, cy + radius * 0.1, radius * 0.92, "#E9E2C4", 0.5)
    for dx, dy, size in [(-0.32, -0.22, 0.26), (0.18, -0.38, 0.14), (0.28, 0.18, 0.22), (-0.12, 0.38, 0.16)]:
        canvas.circle(cx + dx * radius, cy + dy * radius, size * radius, "#D9D0AE", 0.55)
    canvas.circle(cx - radius * 0.35, cy - radius * 0.4, radius * 0.3, "#FFFFFF", 0.25)


def sun(canvas, cx, cy, radius, colour="#FFD59A", core="#FFF2D6"):
    """A low sun: broad warm glow, a disc and a bright core."""
    lighting.glow(canvas, cx, cy, radius * 7, colour, 0.35, 0.55)
    lighting.glow(canvas, cx, cy, radius * 3, colour, 0.55)
    canvas.circle(cx, cy, radius, colour)
    canvas.circle(cx, cy, radius * 0.82, core, 0.9)


def cloud(canvas, cx, cy, scale, colour=palette.CLOUD, shadow=palette.CLOUD_SHADOW, opacity=1.0):
    """A flat-bottomed cumulus made of overlapping puffs with one shadow step."""
    puffs = [(-1.6, 0.1, 0.75), (-0.8, -0.35, 1.0), (0.2, -0.6, 1.2), (1.2, -0.25, 0.95), (2.0, 0.15, 0.65)]
    for dx, dy, size in puffs:
        canvas.circle(cx + dx * scale * 30, cy + dy * scale * 30 + 6 * scale, size * scale * 30, shadow, opacity)
    for dx, dy, size in puffs:
        canvas.circle(cx + dx * scale * 30 - 3 * scale, cy + dy * scale * 30, size * scale * 30, colour, opacity)
    canvas.rect(cx - 1.9 * scale * 30, cy + 2 * scale, 3.9 * scale * 30, 0.5 * scale * 30, shadow, opacity,
                rx=0.25 * scale * 30)


def streak_cloud(canvas, x, y, width, height, colour, opacity):
    """A long thin evening cloud."""
    canvas.rect(x, y, width, height, colour, opacity, rx=height / 2)
    canvas.rect(x + width * 0.18, y - height * 0.6, width * 0.5, height, colour, opacity * 0.8, rx=height / 2)
