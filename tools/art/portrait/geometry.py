"""Curves and areas for the portrait painter.

Every portrait is drawn in one frame of reference: the person faces the
viewer's left. A Frame mirrors that drawing for people who face right, so
that shapes are written once. Shapes are kept as shapely areas in screen
pixels, which lets the painter cut shadows, clip irises to eyelids and trim
hair to the head, the things the game's SVG rasteriser cannot do itself.
"""

import math

from shapely import affinity
from shapely.geometry import LineString, MultiPolygon, Point, Polygon
from shapely.ops import unary_union

SPRITE_WIDTH = 280
SPRITE_HEIGHT = 324

# Samples per Bezier segment when a curve is turned into an area.
CURVE_STEPS = 18


class Frame:
    """Places points written for a left-facing person on the sprite."""

    def __init__(self, mirrored):
        self.mirrored = mirrored

    def point(self, x, y):
        return (SPRITE_WIDTH - x, y) if self.mirrored else (x, y)

    def points(self, points):
        return [self.point(x, y) for x, y in points]

    @property
    def facing(self):
        """-1 when the face turns to the viewer's left, +1 to the right."""
        return 1 if self.mirrored else -1


def _cubic(p0, p1, p2, p3, steps):
    out = []
    for i in range(1, steps + 1):
        t = i / steps
        u = 1 - t
        out.append(
            (
                u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1],
            )
        )
    return out


def _unpack(point):
    """A point is (x, y) or (x, y, sharpness): 0 smooth, 1 a hard corner."""
    if len(point) == 3:
        return (point[0], point[1]), point[2]
    return (point[0], point[1]), 0.0


def smooth_segments(points, closed, tension=1.0):
    """Catmull-Rom through the points as cubic Bezier segments.

    Returns a list of (start, control1, control2, end) tuples.
    """
    unpacked = [_unpack(p) for p in points]
    xy = [p for p, _ in unpacked]
    sharp = [s for _, s in unpacked]
    n = len(xy)
    segments = []
    count = n if closed else n - 1
    for i in range(count):
        i0 = (i - 1) % n if closed else max(i - 1, 0)
        i1 = i
        i2 = (i + 1) % n
        i3 = (i + 2) % n if closed else min(i + 2, n - 1)
        p0, p1, p2, p3 = xy[i0], xy[i1], xy[i2], xy[i3]
        k1 = tension * (1 - sharp[i1]) / 6
        k2 = tension * (1 - sharp[i2]) / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k1, p1[1] + (p2[1] - p0[1]) * k1)
        c2 = (p2[0] - (p3[0] - p1[0]) * k2, p2[1] - (p3[1] - p1[1]) * k2)
        segments.append((p1, c1, c2, p2))
    return segments


def sample_curve(points, closed=False, tension=1.0, steps=CURVE_STEPS):
    """The points of a smooth curve through `points`, finely sampled."""
    segments = smooth_segments(points, closed, tension)
    out = [segments[0][0]]
    for p0, c1, c2, p3 in segments:
        out.extend(_cubic(p0, c1, c2, p3, steps))
    return out


def area(frame, points, tension=1.0):
    """A closed smooth area through points written for a left-facing person."""
    placed = []
    for p in points:
        xy, sharpness = _unpack(p)
        placed.append(frame.point(*xy) + (sharpness,))
    polygon = Polygon(sample_curve(placed, closed=True, tension=tension))
    if not polygon.is_valid:
        polygon = polygon.buffer(0)
    return polygon


def polygon_area(frame, points):
    """A closed area with straight edges."""
    return Polygon(frame.points(points))


def ellipse(frame, cx, cy, rx, ry, angle=0.0, steps=72):
    x, y = frame.point(cx, cy)
    turn = -angle if frame.mirrored else angle
    shape = Point(0, 0).buffer(1.0, resolution=steps // 4)
    shape = affinity.scale(shape, rx, ry, origin=(0, 0))
    shape = affinity.rotate(shape, turn, origin=(0, 0))
    return affinity.translate(shape, x, y)


def ribbon(frame, points, widths, tension=1.0, steps=CURVE_STEPS):
    """A stroke with a width that changes along its length.

    `widths` is a list of full widths spread evenly from the start to the end
    of the curve; between them the width is interpolated. Good for eyelids,
    brows, mouths, strands and folds that taper.
    """
    placed = []
    for p in points:
        xy, sharpness = _unpack(p)
        placed.append(frame.point(*xy) + (sharpness,))
    line = sample_curve(placed, closed=False, tension=tension, steps=steps)
    lengths = [0.0]
    for a, b in zip(line, line[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1] or 1.0
    left, right = [], []
    for i, (x, y) in enumerate(line):
        a = line[max(i - 1, 0)]
        b = line[min(i + 1, len(line) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        norm = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / norm, dx / norm
        t = lengths[i] / total * (len(widths) - 1)
        j = min(int(t), len(widths) - 2)
        w = widths[j] + (widths[j + 1] - widths[j]) * (t - j)
        half = max(w, 0.0) / 2
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    polygon = Polygon(left + right[::-1])
    if not polygon.is_valid:
        polygon = polygon.buffer(0)
    return polygon


def line_stroke(frame, points, width, tension=1.0):
    """An even stroke along a smooth curve, with round ends."""
    placed = []
    for p in points:
        xy, sharpness = _unpack(p)
        placed.append(frame.point(*xy) + (sharpness,))
    line = LineString(sample_curve(placed, closed=False, tension=tension))
    return line.buffer(width / 2, cap_style=1, join_style=1)


def scatter(k):
    """A repeatable, evenly spread number from 0 to 1 for the whole number k:
    the places of stray hairs and the lengths of points, the same on every
    machine."""
    x = (k * 0x9E3779B1 + 0x7F4A7C15) & 0xFFFFFFFF
    x ^= x >> 15
    x = (x * 0x85EBCA6B) & 0xFFFFFFFF
    x ^= x >> 13
    x = (x * 0xC2B2AE35) & 0xFFFFFFFF
    x ^= x >> 16
    return x / 4294967296.0


def union(*shapes):
    parts = [s for s in shapes if s is not None and not s.is_empty]
    if not parts:
        return Polygon()
    return unary_union(parts)


def shift(shape, dx, dy):
    return affinity.translate(shape, dx, dy)


def shadow_side(shape, depth_x, depth_y):
    """The strip of a shape that faces away from the light (upper left)."""
    return shape.difference(shift(shape, -depth_x, -depth_y))


def lit_side(shape, depth_x, depth_y):
    """The strip of a shape that faces the light (upper left)."""
    return shape.difference(shift(shape, depth_x, depth_y))


def shaded_side(frame, shape, depth_x, depth_y):
    """The strip of a shape turned from the light in the person's own frame:
    lower right for a left-facing person, lower left once mirrored."""
    dx = depth_x if not frame.mirrored else -depth_x
    return shape.difference(shift(shape, -dx, -depth_y))


def lit_edge(frame, shape, depth_x, depth_y):
    """The strip of a shape that faces the light in the person's own frame."""
    dx = depth_x if not frame.mirrored else -depth_x
    return shape.difference(shift(shape, dx, depth_y))


def polygons_of(shape):
    if shape is None or shape.is_empty:
        return []
    if isinstance(shape, Polygon):
        return [shape]
    if isinstance(shape, MultiPolygon):
        return list(shape.geoms)
    return [g for g in getattr(shape, "geoms", []) if isinstance(g, Polygon)]


def _ring_path(coords):
    coords = list(coords)
    if len(coords) > 1 and coords[0] == coords[-1]:
        coords = coords[:-1]
    if len(coords) < 3:
        return ""
    head = "M%.1f %.1f" % coords[0]
    body = "".join("L%.1f %.1f" % c for c in coords[1:])
    return head + body + "Z"


def path_data(shape, simplify=0.08):
    """SVG path data for an area (holes kept through the even-odd rule)."""
    out = []
    for polygon in polygons_of(shape):
        if simplify:
            polygon = polygon.simplify(simplify, preserve_topology=True)
        if polygon.area < 0.2:
            continue
        out.append(_ring_path(polygon.exterior.coords))
        for hole in polygon.interiors:
            out.append(_ring_path(hole.coords))
    return "".join(out)
