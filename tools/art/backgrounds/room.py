"""Walls, openings, floors and window frames shared by the indoor scenes."""

from .. import palette


def rectangle_path(left, top, right, bottom):
    return f"M{left},{top} H{right} V{bottom} H{left} Z"


def wall_with_openings(canvas, fill, top, bottom, openings, left=0, right=None):
    """A wall band with holes (left, top, right, bottom) so that views drawn before show through."""
    right = canvas.width if right is None else right
    d = rectangle_path(left, top, right, bottom) + " " + " ".join(rectangle_path(*hole) for hole in openings)
    canvas.path(d, fill, evenodd=True)


def wall_light(canvas, top, bottom, colour, strength, from_y=None):
    """Light washing down (or up) a wall: stronger at the top by default."""
    start = top if from_y is None else from_y
    end = bottom if from_y is None or from_y == top else top
    canvas.rect(0, top, canvas.width, bottom - top,
                canvas.linear(0, start, 0, end, [(0, colour, strength), (1, colour, 0)]))


def baseboard(canvas, floor_y, colour, height=8):
    canvas.rect(0, floor_y - height, canvas.width, height, colour)


def plank_floor(canvas, floor_y, colours, vanishing=(400, 160), planks=18, seams=6, rng=None):
    """A wooden floor in one-point perspective with plank joins and a soft sheen."""
    light, base, dark = colours
    canvas.rect(0, floor_y, canvas.width, canvas.height - floor_y,
                canvas.linear(0, floor_y, 0, canvas.height, [(0, dark), (0.35, base), (1, light)]))
    vx, vy = vanishing
    for index in range(-planks, planks * 2 + 1):
        bottom_x = -400 + index * (1600 / (planks * 2))
        top_x = vx + (bottom_x - vx) * (floor_y - vy) / (canvas.height - vy)
        canvas.line(top_x, floor_y, bottom_x, canvas.height, dark, 1.2, 0.45)
    if rng is not None:
        for _ in range(seams * 6):
            depth = rng.random()
            y = floor_y + (canvas.height - floor_y) * depth ** 1.5
            x = rng.uniform(0, canvas.width)
            canvas.rect(x, y, 1.2, 3 + depth * 9, dark, 0.35)


def carpet_floor(canvas, floor_y, near, far, vanishing=(400, 160), lines=None, line_opacity=0.15):
    """A carpeted floor: a gradient from far to near with faint tile seams."""
    canvas.rect(0, floor_y, canvas.width, canvas.height - floor_y,
                canvas.linear(0, floor_y, 0, canvas.height, [(0, far), (1, near)]))
    if lines:
        vx, vy = vanishing
        for index in range(-12, 25):
            bottom_x = -400 + index * 66.7
            top_x = vx + (bottom_x - vx) * (floor_y - vy) / (canvas.height - vy)
            canvas.line(top_x, floor_y, bottom_x, canvas.height, lines, 1, line_opacity)
        y = floor_y + 10
        step = 10
        while y < canvas.height:
            canvas.line(0, y, canvas.width, y, lines, 1, line_opacity)
            step *= 1.35
            y += step


def window_frame(canvas, left, top, right, bottom, colour, shadow, mullions=(), transoms=(), thickness=8):
    """The frame of a window: outer frame, the bars between panes and a sill."""
    t = thickness
    canvas.rect(left - t, top - t, right - left + 2 * t, t, colour)
    canvas.rect(left - t, top - t, t, bottom - top + 2 * t, colour)
    canvas.rect(right, top - t, t, bottom - top + 2 * t, shadow)
    canvas.rect(left - t, bottom, right - left + 2 * t, t * 0.6, shadow)
    for x in mullions:
        canvas.rect(x - t / 3, top, t * 0.66, bottom - top, colour)
    for y in transoms:
        canvas.rect(left, y - t / 3, right - left, t * 0.66, colour)
    canvas.rect(left - t - 6, bottom + t * 0.6, right - left + 2 * t + 12, t * 0.8, colour)
    canvas.rect(left - t - 6, bottom + t * 1.4, right - left + 2 * t + 12, 3, shadow)


def glass_sheen(canvas, left, top, right, bottom, strength=0.18):
    """Two diagonal streaks of reflected light across a pane."""
    width = right - left
    for start, size in ((0.15, 0.18), (0.42, 0.07)):
        x = left + width * start
        canvas.polygon([(x, bottom), (x + width * size, bottom), (x + width * size + (bottom - top) * 0.5, top),
                        (x + (bottom - top) * 0.5, top)], palette.STAR, strength)
