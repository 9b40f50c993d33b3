"""Glows, beams and the soft vignette that closes every background."""

from .. import palette


def glow(canvas, cx, cy, radius, colour, strength=0.5, squash=1.0):
    """A soft pool of light: the colour at `strength` in the middle, fading out."""
    fill = canvas.radial(
        cx, cy, radius, [(0, colour, strength), (0.45, colour, strength * 0.45), (1, colour, 0)], squash
    )
    height = radius * squash
    canvas.rect(cx - radius, cy - height, radius * 2, height * 2, fill)


def beam(canvas, points, start, end, colour, strength=0.35):
    """A shaft of light through `points`, bright at `start` and gone by `end`."""
    fill = canvas.linear(start[0], start[1], end[0], end[1], [(0, colour, strength), (1, colour, 0)])
    canvas.polygon(points, fill)


def vignette(canvas, strength=0.35, colour=palette.DEEPEST):
    """Darkens the corners a little so the eye rests on the middle."""
    cx, cy = canvas.width / 2, canvas.height / 2
    fill = canvas.radial(
        cx, cy, canvas.width * 0.6, [(0, colour, 0), (0.55, colour, 0), (1, colour, strength)], 0.7
    )
    canvas.cover(fill)


def shade(canvas, colour, strength):
    """Lays an even tint over everything drawn so far (the dimming of a room at night)."""
    canvas.cover(colour, strength)


def reflection(canvas, x, y, length, width, colour, strength=0.5):
    """A light standing in a wet surface: a faint column broken into short
    ripples that widen and fade towards the viewer."""
    canvas.rect(x - width * 0.3, y, width * 0.6, length, canvas.linear(0, y, 0, y + length, [
        (0, colour, strength * 0.35), (1, colour, 0)]))
    k = 0
    down = 0.0
    while down < length:
        t = down / length
        ripple = width * (0.6 + 0.9 * t) * (0.7 + 0.3 * ((k * 7) % 5) / 4)
        height = max(0.8, 1.0 + 2.0 * t)
        shift = (((k * 5) % 3) - 1) * width * 0.12
        canvas.rect(x - ripple / 2 + shift, y + down, ripple, height, colour, strength * (1 - t) ** 1.4, rx=height / 2)
        down += height + 1.5 + 4.0 * t
        k += 1
