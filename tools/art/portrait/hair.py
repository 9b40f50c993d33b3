"""Hair: masses made of locks, with strands, a parting and a soft shine.

A style (see hair_styles) is a HairDesign written for a left-facing person
relative to the head (see Head.at):

- `mass`: the hair over the skull, with the face left free under `hairline`;
- `locks`: tapering locks laid over the mass (fringes, the hair at the
  temples, hanging lengths) or behind the head and shoulders (`back`);
- `pieces`: further solid shapes over the head, such as a bun;
- `parting`, `flow`: curves along which strands are drawn on the mass;
- `shine`: the curve of the band of light across the crown.

The painter turns these into one silhouette with a single outline, each lock
shaded on the side turned from the light and parted from its neighbours by a
fine line, strands following the locks, and a shine broken where the locks
part. Grey shows as strands of grey through the hair's own colour.
"""

import math
from dataclasses import dataclass, field
from typing import List, Optional

from shapely.geometry import LineString, Point, Polygon

from . import geometry
from ..palette import HAIR, INK, mix


@dataclass
class Lock:
    spine: list  # head-relative points from the root to the tip
    widths: list  # full widths spread evenly along the spine
    back: bool = False  # behind the head and the shoulders
    tone: float = 0.0  # a lighter (positive) or darker (negative) lock
    strands: int = 2
    parted: bool = True  # a fine line parts it from what lies under it


@dataclass
class HairDesign:
    mass: Optional[list] = None
    hairline: Optional[list] = None  # the face's top edge, far temple to near temple
    near_side: Optional[list] = None
    far_side: Optional[list] = None
    locks: List[Lock] = field(default_factory=list)
    back: List = field(default_factory=list)  # head-relative point lists behind the head
    pieces: List = field(default_factory=list)  # further areas over the head (buns)
    piece_flow: List = field(default_factory=list)  # strand curves on the pieces
    parting: Optional[list] = None
    flow: List = field(default_factory=list)  # strand curves on the mass
    shine: Optional[list] = None
    shine_width: float = 7.0
    ear_hidden: bool = False
    shaved: Optional[list] = None  # a close-cropped area, drawn a step lighter
    curls: List = field(default_factory=list)  # (points, radius) of curls strung along curves
    cap: bool = False  # a cap worn over it (see accessories)
    coils: float = 0.0  # the radius of the small coils that texture tightly curled hair


class Builder:
    """Helpers that turn head-relative points into areas."""

    def __init__(self, head, options):
        self.head = head
        self.frame = head.frame
        self.options = options

    def p(self, points):
        return [self.head.at(*pt) for pt in points]

    def area(self, points):
        return geometry.area(self.frame, self.p(points))

    def window(self, design):
        near_side = design.near_side
        if near_side is None:
            near_side = [(32, -4), (34, 10), (37, 16), (41, 28), (44, 140, 1)]
        far_side = design.far_side
        if far_side is None:
            far_side = [(-100, 140, 1), (-100, -26, 1), (-56, -28), (-49, -16)]
        return self.area(list(far_side) + list(design.hairline) + list(near_side))

    def lock_area(self, lock):
        return geometry.ribbon(self.frame, self.p(lock.spine), [w * self.head.scale for w in lock.widths])

    def curl_centres(self, points, radius):
        """The centres of round curls of `radius` strung along a curve."""
        line = geometry.sample_curve([self.frame.point(*pt[:2]) for pt in self.p(points)], closed=False)
        centres = []
        step = max(1.0, radius * 0.85)
        travelled = step
        last = line[0]
        for pt in line:
            travelled += math.dist(pt, last)
            last = pt
            if travelled >= step:
                centres.append(pt)
                travelled = 0.0
        return centres

    def curl_area(self, points, radius):
        """Round curls strung along a curve."""
        return geometry.union(*[Point(*pt).buffer(radius, resolution=8) for pt in self.curl_centres(points, radius)])


# Painting -----------------------------------------------------------------


def tones_of(colour):
    base, shadow, highlight = HAIR[colour]
    return {
        "base": base,
        "shadow": shadow,
        "deep": mix(shadow, INK, 0.45),
        "light": highlight,
        "line": mix(shadow, INK, 0.6),
        # Dark hair shines cool, from the sky; fair hair warm, from the key light.
        "shine": mix(highlight, "#C8A8B8", 0.3) if _dark(base) else mix(highlight, "#FFFFFF", 0.35),
    }


def _dark(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.3 * r + 0.59 * g + 0.11 * b < 110


@dataclass
class PaintedHair:
    """What the rest of the portrait needs to know of the hair."""

    design: HairDesign
    front: object  # the whole front silhouette
    back: object
    ear_hidden: bool


def build(builder, design):
    front_parts = []
    if design.mass is not None:
        mass = builder.area(design.mass)
        if design.hairline is not None:
            mass = mass.difference(builder.window(design))
        front_parts.append(mass)
    for lock in design.locks:
        if not lock.back:
            front_parts.append(builder.lock_area(lock))
    front_parts.extend(builder.area(piece) for piece in design.pieces)
    for points, radius in design.curls:
        front_parts.append(builder.curl_area(points, radius * builder.head.scale))
    back_parts = [builder.area(points) for points in design.back]
    back_parts.extend(builder.lock_area(lock) for lock in design.locks if lock.back)
    return PaintedHair(design, geometry.union(*front_parts), geometry.union(*back_parts), design.ear_hidden)


def _spine_samples(builder, lock, steps=10):
    placed = [builder.frame.point(*pt[:2]) for pt in builder.p(lock.spine)]
    line = geometry.sample_curve(placed, closed=False, steps=steps)
    lengths = [0.0]
    for a, b in zip(line, line[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    return line, lengths


def _width_at(widths, t):
    u = t * (len(widths) - 1)
    j = min(int(u), len(widths) - 2)
    return widths[j] + (widths[j + 1] - widths[j]) * (u - j)


def strand_points(builder, lock, offset, start, end):
    """A strand along a lock, `offset` across it from -0.5 to 0.5, from
    `start` to `end` of its length."""
    line, lengths = _spine_samples(builder, lock)
    total = lengths[-1] or 1.0
    out = []
    for i, (x, y) in enumerate(line):
        t = lengths[i] / total
        if t < start or t > end:
            continue
        a = line[max(i - 1, 0)]
        b = line[min(i + 1, len(line) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        norm = math.hypot(dx, dy) or 1.0
        w = _width_at(lock.widths, t) * builder.head.scale
        # Strands gather towards the tip.
        k = offset * w
        out.append((x - dy / norm * k, y + dx / norm * k))
    return out


def taper(canvas, placed, colour, width, opacity):
    """A strand drawn as a stroke that swells and tapers to points at both
    ends, through points already placed on the sprite."""
    if len(placed) < 2:
        return
    canvas.fill(geometry.ribbon(geometry.Frame(False), placed, [0.1, width, width, 0.1]), colour, opacity=opacity)


def _draw_lines(canvas, geometry_lines, colour, width, opacity):
    if geometry_lines.is_empty:
        return
    lines = getattr(geometry_lines, "geoms", [geometry_lines])
    for line in lines:
        if isinstance(line, LineString) and line.length > 2:
            canvas.polyline(list(line.coords), colour, width, opacity)


def paint_back(canvas, builder, hair, colour):
    if hair.back.is_empty:
        return
    t = tones_of(colour)
    top = hair.back.bounds[1]
    bottom = hair.back.bounds[3]
    fill = canvas.linear((0, top), (0, bottom), [(0, t["shadow"]), (1, t["deep"])], framed=False)
    canvas.fill(hair.back, fill, outline=t["line"])
    for lock in hair.design.locks:
        if lock.back:
            _paint_lock_detail(canvas, builder, lock, hair.back, t, shaded=False)


def paint_cast_shadow(canvas, builder, hair, head_area, skin):
    """The shadow the hair throws on the forehead and temples, down and away
    from the light: soft at its lower edge."""
    if hair.front.is_empty:
        return
    dx = 3.5 if not builder.frame.mirrored else -3.5
    fallen = geometry.shift(hair.front, dx, 5).difference(hair.front).intersection(head_area)
    canvas.fill(fallen, skin[1], opacity=0.85)
    wider = geometry.shift(hair.front, dx * 1.8, 9).difference(hair.front).intersection(head_area)
    canvas.fill(wider, skin[1], opacity=0.3)


def _along(start, end, t0, t1):
    """The band of the sprite between the lines across start-to-end at
    fractions t0 and t1 of its length."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    nx, ny = -dy * 20, dx * 20
    a = (start[0] + dx * t0, start[1] + dy * t0)
    b = (start[0] + dx * t1, start[1] + dy * t1)
    return Polygon([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)])


def _paint_lock_detail(canvas, builder, lock, silhouette, t, shaded=True):
    shape = builder.lock_area(lock)
    slim = max(lock.widths) < 8
    if shaded and not slim:
        # The lock is lit along its length, from its root to its tip, and
        # grows out of the mass: its root comes in from nothing, and so does
        # a tip that ends inside the hair rather than at its edge, so that
        # no lock ends in a cut edge.
        spine, _ = _spine_samples(builder, lock)
        root, tip = spine[0], spine[-1]
        inner_tip = silhouette.buffer(-4).contains(Point(tip))
        lit = mix(t["base"], t["light"], 0.25)
        end = mix(t["base"], t["shadow"], 0.5)
        stops = [(0, lit, 0.0), (0.14, lit, 1.0), (0.55, t["base"], 1.0)]
        stops += [(0.84, end, 1.0), (1, end, 0.0)] if inner_tip else [(1, end, 1.0)]
        own = canvas.linear(root, tip, stops, framed=False)
        canvas.fill(shape.intersection(silhouette), own)
        grown = shape.intersection(silhouette).intersection(_along(root, tip, 0.14, 0.84 if inner_tip else 1.2))
        side = geometry.shaded_side(builder.frame, shape, 3.2, 1.2).intersection(grown)
        canvas.fill(side, t["shadow"], opacity=0.8)
        if lock.tone:
            canvas.fill(grown, t["light"] if lock.tone > 0 else t["deep"], opacity=min(0.6, abs(lock.tone)))
    if lock.parted and not slim:
        # The line that parts the lock from its neighbour: drawn from the
        # tip up its shaded edge, fading out towards the root.
        edge = strand_points(builder, lock, 0.5 if not builder.frame.mirrored else -0.5, 0.35, 1.0)
        inside = [p for p in edge if silhouette.buffer(-1.0).contains(Point(p))]
        if len(inside) > 2:
            canvas.fill(geometry.ribbon(geometry.Frame(False), inside, [0.1, 0.9, 1.3, 0.3]), t["line"], opacity=0.75)
    for k in range(lock.strands):
        offset = -0.25 + 0.5 * (k + 0.5) / lock.strands
        strand = strand_points(builder, lock, offset, 0.15 + 0.08 * k, 0.85 - 0.06 * k)
        taper(canvas, strand, t["deep"] if shaded else t["line"], 0.9, 0.4)


def paint_front(canvas, builder, hair, colour, grey=0.0, grey_at=None):
    """The hair over the head. `grey` (0 to 1) threads grey strands through
    it, everywhere or only where `grey_at` (head-relative areas) says."""
    if hair.front.is_empty:
        return
    t = tones_of(colour)
    design = hair.design
    front = hair.front
    top = front.bounds[1]
    bottom = front.bounds[3]
    # What lies under the locks is a step darker than the locks themselves.
    fill = canvas.linear(
        (0, top), (0, bottom), [(0, mix(t["base"], t["shadow"], 0.2)), (0.5, mix(t["base"], t["shadow"], 0.45)), (1, t["shadow"])], framed=False
    )
    canvas.fill(front, fill)
    if design.shaved is not None:
        canvas.fill(builder.area(design.shaved).intersection(front), mix(t["shadow"], "#8A91A2", 0.25))
    # The mass darkens towards its edge away from the light.
    canvas.fill(geometry.shaded_side(builder.frame, front, 5, 3), t["shadow"], opacity=0.8)
    for points in design.flow:
        _flow_strands(canvas, builder, points, t)
    if design.parting:
        canvas.line(design_points(builder, design.parting), colour=t["deep"], width=1.1, opacity=0.8)
    for piece, points in zip(design.pieces, design.piece_flow):
        for curve in points:
            canvas.line(design_points(builder, curve), colour=t["deep"], width=0.8, opacity=0.55)
    for points, radius in design.curls:
        _paint_curls(canvas, builder, points, radius, front, t)
    for lock in design.locks:
        if not lock.back:
            _paint_lock_detail(canvas, builder, lock, front, t)
    if design.coils:
        _paint_coils(canvas, builder, design.coils, front, t)
    _paint_shine(canvas, builder, design, front, t)
    if grey > 0:
        _paint_grey(canvas, builder, design, front, grey, grey_at)
    canvas.edge(front, t["line"])


def design_points(builder, points):
    """Head-relative points as a left-facing drawing's points (for canvas.line)."""
    return [builder.head.at(*pt) for pt in points]


def _flow_strands(canvas, builder, points, t):
    """A bundle of three strands along one curve of the mass."""
    placed = [builder.frame.point(*p[:2]) for p in builder.p(points)]
    line = geometry.sample_curve(placed, closed=False, steps=8)
    for k, (spread, colour, width, opacity) in enumerate(((0.0, t["deep"], 0.8, 0.5), (-3.0, t["light"], 0.6, 0.3))):
        shifted = []
        n = len(line)
        for i, (x, y) in enumerate(line):
            a = line[max(i - 1, 0)]
            b = line[min(i + 1, n - 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            norm = math.hypot(dx, dy) or 1.0
            # Each strand leaves the bundle a little way along.
            fade = math.sin(math.pi * i / max(n - 1, 1))
            shifted.append((x - dy / norm * spread * fade, y + dx / norm * spread * fade))
        lo = int(n * 0.08 * k)
        hi = n - int(n * 0.05 * k)
        taper(canvas, shifted[lo:hi], colour, width * 1.4, opacity)


def _paint_curls(canvas, builder, points, radius, front, t):
    """Each curl shaded underneath, with a small crescent of light on top."""
    r = radius * builder.head.scale
    for pt in builder.curl_centres(points, r):
        curl = Point(*pt).buffer(r, resolution=8)
        canvas.fill(curl.difference(geometry.shift(curl, -r * 0.35, -r * 0.45)).intersection(front), t["shadow"], opacity=0.8)
        crescent = Point(pt[0] - r * 0.2, pt[1] - r * 0.25).buffer(r * 0.55, resolution=6)
        crescent = crescent.difference(Point(pt[0] - r * 0.05, pt[1] - r * 0.05).buffer(r * 0.5, resolution=6))
        canvas.fill(crescent.intersection(front), t["light"], opacity=0.6)


def _paint_coils(canvas, builder, radius, front, t):
    """Tight curls as a scatter of small arcs, dark and light."""
    r = radius * builder.head.scale
    inside = front.buffer(-r * 0.8)
    bx0, by0, bx1, by1 = front.bounds
    count = int((bx1 - bx0) * (by1 - by0) / (r * r * 2.2))
    arcs = {True: [], False: []}
    for k in range(count):
        x = bx0 + geometry.scatter(k) * (bx1 - bx0)
        y = by0 + geometry.scatter(k + 7919) * (by1 - by0)
        if not inside.contains(Point(x, y)):
            continue
        turn = geometry.scatter(k + 31) * 6.28
        arc = [(x + r * math.cos(turn + a), y + r * 0.8 * math.sin(turn + a)) for a in (0.0, 1.2, 2.4, 3.4)]
        arcs[k % 3 == 0].append(arc)
    for light in (False, True):
        for arc in arcs[light]:
            canvas.polyline(arc, t["light"] if light else t["deep"], 0.8, 0.45 if light else 0.5)


def _paint_shine(canvas, builder, design, front, t):
    """The light across the crown: a soft sheen where the hair turns to the
    light, and over it glints broken where the locks part, each tapering at
    both ends, its lower edge running down into points with the hair."""
    if not design.shine:
        return
    f = builder.frame
    scale = builder.head.scale
    w = design.shine_width * scale
    placed = [f.point(*p[:2]) for p in builder.p(design.shine)]
    line = geometry.sample_curve(placed, closed=False, steps=12)
    lengths = [0.0]
    for a, b in zip(line, line[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1] or 1.0

    # The sheen: a broad, faint light over the middle of the curve.
    cx, cy = line[len(line) // 2]
    sheen = canvas.radial((cx, cy + w * 0.4), total * 0.5, [(0, t["shine"], 0.22), (0.6, t["shine"], 0.08), (1, t["shine"], 0.0)],
                          squash=0.32, framed=False)
    canvas.fill(front.buffer(-1.4), sheen)

    if design.coils:
        # Tight curls catch the light curl by curl, never in one glint.
        return

    def part(start, stop):
        return [p for p, length in zip(line, lengths) if start * total <= length <= stop * total]

    # The glints: three lengths of the curve with gaps between, the middle
    # one the longest and brightest.
    glints = []
    for k, (start, stop, strength) in enumerate(((0.04, 0.3, 0.75), (0.36, 0.66, 1.0), (0.72, 0.93, 0.7))):
        jitter = (geometry.scatter(k + 3) - 0.5) * 0.04
        piece = part(start + jitter, stop + jitter)
        if len(piece) < 3:
            continue
        band = geometry.ribbon(geometry.Frame(False), piece, [0.3, w * 0.5 * strength, w * 0.62 * strength, w * 0.45 * strength, 0.3], steps=2)
        piece_lengths = [0.0]
        for a, b in zip(piece, piece[1:]):
            piece_lengths.append(piece_lengths[-1] + math.dist(a, b))
        piece_total = piece_lengths[-1] or 1.0
        teeth = []
        along, n = 1.5 * scale, 0
        while along < piece_total - 1.5 * scale:
            j = max(i for i, length in enumerate(piece_lengths) if length <= along)
            x, y = piece[j]
            a, b = piece[max(j - 1, 0)], piece[min(j + 1, len(piece) - 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            norm = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / norm, dx / norm
            if ny < 0:
                nx, ny = -nx, -ny
            middle = math.sin(math.pi * along / piece_total)
            half = (0.7 + 0.8 * geometry.scatter(k * 31 + n)) * scale
            reach = w * (0.15 + 0.9 * geometry.scatter(k * 31 + n + 17)) * middle * strength
            base = w * 0.2 * strength
            tx, ty = dx / norm, dy / norm
            teeth.append(Polygon([
                (x - tx * half + nx * base, y - ty * half + ny * base),
                (x + tx * half + nx * base, y + ty * half + ny * base),
                (x + nx * (base + reach), y + ny * (base + reach)),
            ]))
            along += (3.0 + 5.0 * geometry.scatter(k * 31 + n + 11)) * scale
            n += 1
        glint = geometry.union(band, *teeth).intersection(front.buffer(-1.4))
        canvas.fill(glint, t["shine"], opacity=0.5 * strength)
        core = geometry.ribbon(geometry.Frame(False), piece, [0.1, w * 0.14 * strength, w * 0.18 * strength, w * 0.12 * strength, 0.1], steps=2)
        glints.append((core.intersection(glint), strength))
    for core, strength in glints:
        canvas.fill(core, mix(t["shine"], "#FFFFFF", 0.4), opacity=0.45 * strength)


def _paint_grey(canvas, builder, design, front, amount, grey_at):
    """Grey as single hairs through the hair's own colour: many fine strands
    of different lengths, thickest where the grey has got furthest."""
    grey = HAIR["grey"]
    region = front
    if grey_at:
        region = geometry.union(*[builder.area(points) for points in grey_at]).intersection(front)
    region = region.buffer(-0.8)
    if region.is_empty:
        return
    strands = {grey[2]: [], grey[0]: []}
    k = 0
    for lock in design.locks:
        if lock.back:
            continue
        for _ in range(int(6 + 10 * amount)):
            offset = geometry.scatter(k) - 0.5
            start = 0.05 + 0.5 * geometry.scatter(k + 101)
            end = min(1.0, start + 0.25 + 0.5 * geometry.scatter(k + 202))
            points = strand_points(builder, lock, offset * 0.9, start, end)
            k += 1
            if len(points) < 2:
                continue
            piece = LineString(points).intersection(region)
            for line in getattr(piece, "geoms", [piece]):
                if isinstance(line, LineString) and line.length > 2:
                    strands[grey[2] if k % 3 else grey[0]].append(list(line.coords))
    for colour, lines in strands.items():
        for line in lines:
            taper(canvas, line, colour, 0.9, 0.22 + 0.3 * amount)
