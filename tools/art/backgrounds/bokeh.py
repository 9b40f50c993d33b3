"""Out-of-focus city lights: soft discs with a brighter rim."""

from .. import palette


def scatter(canvas, rng, count, keep_clear, colours=None, sizes=(6, 34), strength=(0.06, 0.2)):
    """Scatters discs over the picture but never inside keep_clear (left, top, right, bottom)."""
    colours = colours or [palette.MAGENTA_NEON, palette.TEAL_NEON, palette.LAMP, palette.LAMP]
    left, top, right, bottom = keep_clear
    placed = 0
    while placed < count:
        x = rng.uniform(0, canvas.width)
        y = rng.uniform(0, canvas.height)
        radius = rng.uniform(*sizes)
        if left - radius < x < right + radius and top - radius < y < bottom + radius:
            continue
        disc(canvas, x, y, radius, rng.choice(colours), rng.uniform(*strength))
        placed += 1


def disc(canvas, x, y, radius, colour, strength):
    fill = canvas.radial(x, y, radius, [(0, colour, strength * 0.7), (0.8, colour, strength), (1, colour, 0)])
    canvas.circle(x, y, radius, fill)
