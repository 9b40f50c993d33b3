"""Rows of city towers with lit windows, for every view over the town."""

from dataclasses import dataclass

from .. import palette


@dataclass
class SkylineLook:
    body: str  # the tower colour
    edge: str  # the lit left edge of each tower (one tonal step)
    window: str  # lit window colour
    window_chance: float  # share of windows that are lit
    window_opacity: float
    dark_window: str = None  # colour of unlit windows, None to leave them out
    dark_window_opacity: float = 0.35
    beacon: str = None  # small red or magenta roof lights


@dataclass
class Tower:
    left: float
    top: float
    width: float


def row(canvas, rng, look, base_y, height_range, width_range, span=(-20, 820), window_size=(3, 4)):
    """Draws one row of towers standing on base_y; returns their outlines."""
    towers = []
    x = span[0]
    while x < span[1]:
        width = rng.uniform(*width_range)
        height = rng.uniform(*height_range)
        top = base_y - height
        _tower(canvas, rng, look, x, top, width, base_y, window_size)
        towers.append(Tower(x, top, width))
        x += width + rng.choice([0, 0, 2, 5])
    return towers


def _tower(canvas, rng, look, left, top, width, base_y, window_size):
    crown = rng.random()
    canvas.rect(left, top, width, base_y - top, look.body)
    if crown < 0.14 and width > 26:
        # stepped crown
        canvas.rect(left + width * 0.2, top - width * 0.25, width * 0.6, width * 0.25 + 1, look.body)
        canvas.rect(left + width * 0.35, top - width * 0.42, width * 0.3, width * 0.2 + 1, look.body)
        tip = top - width * 0.42
        if look.beacon:
            canvas.circle(left + width / 2, tip - 2, 1.3, look.beacon)
    elif crown < 0.22:
        # spire
        canvas.polygon([(left + width * 0.3, top + 1), (left + width / 2, top - width * 0.9),
                        (left + width * 0.7, top + 1)], look.body)
        if look.beacon:
            canvas.circle(left + width / 2, top - width * 0.9, 1.4, look.beacon)
    elif crown < 0.4:
        # antenna
        canvas.rect(left + width * 0.6, top - 16, 1.5, 17, look.body)
        if look.beacon:
            canvas.circle(left + width * 0.6 + 0.75, top - 16, 1.4, look.beacon)
    elif crown < 0.48:
        # slanted roof
        canvas.polygon([(left, top + 1), (left + width, top - width * 0.35), (left + width, top + 1)], look.body)
    canvas.rect(left, top, max(2, width * 0.12), base_y - top, look.edge)
    _windows(canvas, rng, look, left, top, width, base_y, window_size)


def _windows(canvas, rng, look, left, top, width, base_y, window_size):
    window_width, window_height = window_size
    gap_x = window_width + 3
    gap_y = window_height + 4
    columns = int((width - 6) // gap_x)
    if columns < 1:
        return
    start_x = left + (width - columns * gap_x + 3) / 2
    vertical = rng.random() < 0.2  # some towers have tall window strips instead of a grid
    y = top + 6
    while y + window_height < base_y - 2:
        for column in range(columns):
            x = start_x + column * gap_x
            height = gap_y if vertical else window_height
            if rng.random() < look.window_chance:
                canvas.rect(x, y, window_width, height, look.window,
                            look.window_opacity * rng.uniform(0.55, 1.0))
            elif look.dark_window:
                canvas.rect(x, y, window_width, height, look.dark_window, look.dark_window_opacity)
        y += gap_y + (1 if vertical else 0)


def night_looks():
    """Far, middle and near rows of a city at night."""
    return [
        SkylineLook("#3A2C6A", "#44337A", palette.LAMP, 0.18, 0.5, beacon=palette.MAGENTA_NEON),
        SkylineLook("#2A2152", "#33295F", palette.LAMP, 0.3, 0.75, "#4A3F80", 0.4, beacon="#FF6B6B"),
        SkylineLook("#1A1538", "#231C47", palette.LAMP, 0.38, 0.9, "#352C63", 0.45),
    ]


def dusk_looks():
    """Towers against a setting sun: violet silhouettes with warm windows."""
    return [
        SkylineLook("#8A4A7E", "#96548A", palette.LAMP_CORE, 0.12, 0.45),
        SkylineLook("#5E3468", "#6B3C75", palette.LAMP, 0.22, 0.7, "#7A4A80", 0.3, beacon="#FF6B6B"),
        SkylineLook("#3A2250", "#472A5E", palette.LAMP, 0.32, 0.85, "#553770", 0.35),
    ]


def day_looks():
    """Towers in daylight: pale and blue far away, more colour close by."""
    return [
        SkylineLook("#A9C6DE", "#BAD3E7", "#E6F3F8", 0.5, 0.5),
        SkylineLook("#8AA6C4", "#A5BDD6", "#D8ECF7", 0.55, 0.6, "#6F8BAA", 0.35),
        SkylineLook("#6F7FA3", "#8A9ABB", "#CFE6F4", 0.55, 0.7, "#56648A", 0.4),
    ]
