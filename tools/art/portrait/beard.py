"""Beards: stubble as a shadow on the skin, short and full beards as hair in
two tones, lighter on the cheek that meets the light, with short strands at
their edges and the lips showing through; grey shows as strands."""

import math

from shapely.geometry import LineString

from . import geometry
from ..palette import HAIR, INK, LIPS, mix


def _dark(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.3 * r + 0.59 * g + 0.11 * b < 70


def _zone(head, kind):
    """Where a beard grows: from the sideburns down the jaw to the chin, and
    over the upper lip. A full beard climbs higher on the cheeks."""
    high = 6 if kind == "full" else 0
    return [
        head.at(33, -2),
        head.at(34, 14 - high),
        head.at(24, 28 - high),
        head.at(10, 34 - high * 0.6),
        head.at(-2, 37),
        head.at(-14, 36),
        head.at(-25, 37),
        head.at(-34, 40 - high * 0.6),
        head.at(-44, 38 - high),
        head.at(-56, 40),
        head.at(-56, 100, 1),
        head.at(70, 100, 1),
        head.at(40, -2),
    ]


def _mouth_gap(frame, face):
    """The lips stay bare inside a beard."""
    far, mid, near = face.mouth_points()
    return geometry.area(
        frame,
        [
            (far[0] - 0.5, far[1] - 0.6),
            (mid[0] - 4, mid[1] - 2.4),
            (mid[0] + 4, mid[1] - 2.6),
            (near[0] + 0.5, near[1] - 0.6),
            (mid[0] + 5, mid[1] + 4.2),
            (mid[0], mid[1] + 5.2),
            (mid[0] - 5, mid[1] + 4.0),
        ],
    )


def _edge_strands(canvas, shape, colour, length, opacity, spacing=2.2, width=0.8):
    """Short hairs along the lower edge of a beard, pointing down and out."""
    boundary = shape.exterior if hasattr(shape, "exterior") else None
    if boundary is None:
        return
    total = boundary.length
    count = int(total / spacing)
    cx, cy = shape.centroid.x, shape.centroid.y
    for k in range(count):
        p = boundary.interpolate(k * spacing)
        if p.y < cy - 2:
            continue
        dx, dy = p.x - cx, p.y - cy
        norm = math.hypot(dx, dy) or 1.0
        wobble = ((k * 37) % 7 - 3) * 0.25
        end = (p.x + dx / norm * length * 0.6 + wobble, p.y + dy / norm * length * 0.4 + length * 0.5)
        start = (p.x - dx / norm * length * 0.6, p.y - dy / norm * length * 0.6 - length * 0.3)
        canvas.polyline([start, end], colour, width, opacity)


def paint(canvas, head, face, kind, colour, skin, grey=0.0):
    frame = head.frame
    base, shadow, highlight = HAIR[colour]
    if grey > 0:
        # Grey threads through the whole beard: its base itself goes a step greyer.
        base = mix(base, HAIR["grey"][1], 0.3 * grey)
    head_area = head.head_area()
    zone = geometry.area(frame, _zone(head, kind))
    gap = _mouth_gap(frame, face)
    if kind == "stubble":
        shape = head_area.intersection(zone).difference(gap)
        canvas.fill(shape, mix(skin[1], base, 0.35), opacity=0.45)
        return
    grow = 4.0 if kind == "full" else 1.2
    shape = head_area.buffer(grow).intersection(zone).difference(gap)
    polygons = geometry.polygons_of(shape)
    if polygons:
        shape = max(polygons, key=lambda p: p.area)
    line = mix(shadow, INK, 0.6)
    # The mass in two tones: the lit cheek and chin lighter, the side away
    # from the light and under the jaw darker.
    top, bottom = shape.bounds[1], shape.bounds[3]
    fill = canvas.linear((0, top), (0, bottom), [(0, mix(base, skin[1], 0.45)), (0.3, base), (1, mix(base, shadow, 0.8))], framed=False)
    canvas.fill(shape, fill)
    under_jaw = shape.difference(geometry.shift(head_area, 0, -5))
    canvas.fill(geometry.shaded_side(frame, shape, 7, 3).union(under_jaw), shadow, opacity=0.7)
    # Short hairs all through it, running down and out from the mouth, and
    # grey ones among them; thicker along the edge where it meets the cheek.
    far, mid, near = face.mouth_points()
    cx, cy = frame.point(*mid)
    bx0, by0, bx1, by1 = shape.bounds
    inside = shape.buffer(-0.6)
    # On a dark beard the light hairs are what shows its texture.
    light = mix(highlight, HAIR["grey"][0], 0.35) if _dark(base) else mix(base, highlight, 0.7)
    tones = [(mix(shadow, INK, 0.3), 0.5), (light, 0.6 if _dark(base) else 0.45)]
    if grey > 0:
        tones += [(HAIR["grey"][2], 0.5 + 0.4 * grey), (mix(HAIR["grey"][0], HAIR["grey"][2], 0.5), 0.45 + 0.4 * grey)] * 2
    area = (bx1 - bx0) * (by1 - by0)
    count = int(area / 9)
    strokes = {}
    for k in range(count):
        x = bx0 + geometry.scatter(k) * (bx1 - bx0)
        y = by0 + geometry.scatter(k + 5003) * (by1 - by0)
        dx, dy = x - cx, y - cy + 6
        norm = math.hypot(dx, dy) or 1.0
        length = 1.8 + 2.2 * geometry.scatter(k + 77)
        stroke = LineString([(x, y), (x + dx / norm * length * 0.5, y + abs(dy) / norm * length + 0.6)]).intersection(inside)
        if stroke.is_empty or stroke.length < 0.8 or stroke.geom_type != "LineString":
            continue
        strokes.setdefault(tones[k % len(tones)], []).append(list(stroke.coords))
    for (tone, opacity), lines in strokes.items():
        for line_points in lines:
            canvas.polyline(line_points, tone, 0.65, opacity)
    # The lower edge: a few short points, not a fringe.
    _edge_strands(canvas, shape, line, 1.8, 0.5, spacing=3.4, width=0.7)
    canvas.edge(shape.difference(head_area.buffer(-0.6)), line, width=1.2, opacity=0.9)
    # The lips show in the beard: the lower lip as a warm shape, then the
    # line of the mouth over it.
    lower_lip = gap.intersection(geometry.shift(gap, 0, 2.2)).difference(geometry.shift(gap, 0, -2.5))
    canvas.fill(gap, skin[0])
    canvas.fill(lower_lip, mix(skin[0], LIPS[0], 0.35))
    face.draw_mouth(canvas)
    # Where it meets the cheek the beard thins into the skin.
    edge_zone = shape.boundary.intersection(head_area.buffer(-1.0)).buffer(2.2)
    for k in range(int(shape.length / 1.4)):
        p = shape.exterior.interpolate(k * 1.4)
        if not edge_zone.contains(p):
            continue
        up = 1.0 + 2.5 * geometry.scatter(k + 311)
        canvas.polyline([(p.x + (geometry.scatter(k) - 0.5) * 1.2, p.y - up), (p.x, p.y + 1.2)], base, 0.7, 0.4)
